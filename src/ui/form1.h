#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <span>
#include <string_view>

#include "handlers/events.h"
#include "handlers/main_form.h"
#include "ui/layout_table.h"
#include "ui/qt_toolkit.h"

class QTimer;
class Produkt;

// The main window "Кабельная сеть": builds its controls from the layout table,
// chains them in the tab order, connects each row of the event table to
// MainForm::send, and shows what the handlers set through the toolkit. Closing it
// ends the program. Tables it cannot be built or wired from stop the program at
// once, naming every fault.
class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);
    Form1(std::span<const ControlSpec> layout, std::span<const EventSpec> events,
          std::span<const std::string_view> tabOrder, QWidget* parent = nullptr);
    ~Form1() override;

    MainForm& model() { return model_; }
    const MainForm& model() const { return model_; }
    QtToolkit& toolkit() { return toolkit_; }
    // The control with that name: "zep", "et_7", "АО_1", "Frame5", ...
    QWidget* control(const QString& name) const;
    // The About window while it exists.
    Produkt* about() const;
    QTimer* timer() const { return timer_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void build(std::span<const ControlSpec> layout);
    void chainFocus(std::span<const ControlSpec> layout, std::span<const std::string_view> order);
    void connectEvents(std::span<const EventSpec> events);
    // The control of that name as a W; stops the program when there is none.
    template <class W>
    W* require(std::string_view name) const;
    void openAbout();
    void returnFromAbout();

    QtToolkit toolkit_;
    MainForm model_;
    // Every control of the window by name; the About window's own are not among them.
    QHash<QString, QWidget*> controls_;
    QTimer* timer_ = nullptr;
    QPointer<Produkt> about_;
};
