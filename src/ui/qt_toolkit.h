#pragma once

#include <QPointer>
#include <array>

#include "model/toolkit.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QScrollBar;
class QWidget;

// The handlers' toolkit over the widgets of the main window. The ControlView hands on
// only values that changed, so each call here writes its widget.
class QtToolkit : public Toolkit {
  public:
    QtToolkit();

    // The widget that shows control c; the window registers each one as it builds it.
    // From then on, a list remembers here the entry the user chose last.
    void attach(Ctl c, QWidget* w);
    QWidget* widget(Ctl c) const { return slots_[ctlIndex(c)].widget; }
    // Stops the program, naming the control, unless every control has its widget.
    void requireEveryWidget() const;
    // The window that message boxes belong to.
    void setWindow(QWidget* window) { window_ = window; }

    // Once the program is ending, message boxes are no longer shown.
    void setEnding(bool ending) { ending_ = ending; }

    void setText(Ctl c, std::string_view text) override;
    void setBackColor(Ctl c, Color color) override;
    void setTextColor(Ctl c, Color color) override;
    void setVisible(Ctl c, bool visible) override;
    void setProgress(float value) override;
    int listIndex(Ctl c) const override { return listIndex_[ctlIndex(c)]; }
    int scrollValue(Ctl c) const override;
    void showMessage(std::string_view text) override;
    void paintNow() override;

  private:
    struct Slot {
        QWidget* widget = nullptr;
        QLineEdit* edit = nullptr;
        QComboBox* combo = nullptr;
        QPlainTextEdit* report = nullptr;
        QScrollBar* scroll = nullptr;
        QProgressBar* bar = nullptr;
    };

    // Control c's slot; once the window is built every control has its widget, so a
    // call for one without is a programming error and stops the program.
    const Slot& slot(Ctl c) const;

    std::array<Slot, kCtlCount> slots_{};
    std::array<int, kCtlCount> listIndex_{};
    QPointer<QWidget> window_;
    bool ending_ = false;
};

// The text as the widgets show it: CR LF, or a lone CR, becomes a line break.
QString toWidgetText(std::string_view text);
