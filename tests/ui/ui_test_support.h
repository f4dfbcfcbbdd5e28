#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "form_events.h"
#include "model/controls.h"
#include "model/network_params.h"
#include "texts.h"
#include "ui/form1.h"
#include "worked_cases.h"

class QComboBox;
class QMessageBox;
class QPushButton;
class QScrollBar;

// Driving the main window as a user does, for the Qt tests. The functions return
// false, with a warning that says why, when the window does not let them act.
namespace uitest {

// A main window that has been shown and is exposed.
std::unique_ptr<Form1> shownForm();

template <class W>
W* find(Form1& form, const QString& name) {
    return qobject_cast<W*>(form.control(name));
}

// A mouse click on the button with that name; it must be shown and enabled.
bool click(Form1& form, const QString& name);
// Chooses entry row of a combo box's list with the mouse, through its drop-down list.
bool chooseEntry(Form1& form, const QString& combo, int row);
// Clicks the right arrow (steps > 0) or the left arrow of a scroll bar, steps times.
bool clickArrow(Form1& form, const QString& scrollBar, int steps);
// Clicks in the track right of the thumb (page step).
bool clickTrackRight(Form1& form, const QString& scrollBar);
// The centre of the thumb, in the scroll bar's coordinates.
QPoint thumbCentre(QScrollBar* bar);

// Types the text into the widget with the focus there, one key at a time; any
// characters, Cyrillic ones too.
void typeText(QWidget* w, const QString& text);

// What a control shows and its colours.
QString shownText(Form1& form, Ctl c);
QColor backColour(Form1& form, Ctl c);
QColor textColour(Form1& form, Ctl c);

// How an event reaches its widget: with the mouse, as a user sends it (arrow
// clicks and a click in the track, the list's drop-down, a click on the button),
// or directly on the widget (the bar's value set, the entry chosen, the button's
// click()), which takes no time, for the benchmarks.
enum class Input { Mouse, Direct };

// Sends one event of the event table to its widget.
bool sendToWindow(Form1& form, const FormEvent& e, Input how = Input::Mouse);

class MessageWatcher;
// Enters a worked case into the window; the watcher expects and answers the
// notices that come up on the way.
bool enterInWindow(Form1& form, const cases::Entry& entry, MessageWatcher& boxes,
                   Input how = Input::Mouse);
// The five-floor example: 5 floors of 3 m, "Commscop" "F5967BV", VHF, amplifier 100,
// precision 1, "LANS" "О-2".
bool enterFiveFloorExample(Form1& form, MessageWatcher& boxes);

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// A message as its box shows it: each CR LF is a line break.
inline QString asInBox(std::string_view s) {
    return qs(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
inline const QString kRestartNotice = qs(texts::kRestartNotice);
inline const QString kTapTypeNotice = qs(texts::kTapTypeNotice);

// Answers the message boxes that come up while it exists: each must be a modal
// information box titled "Кабельная сеть" with OK only, showing the next expected
// text; it is closed with a click on OK. Any other box is closed at once and
// counted as a fault.
class MessageWatcher : public QObject {
    Q_OBJECT
  public:
    explicit MessageWatcher(QStringList expected = {});
    void expect(const QString& text) { expected_ << text; }
    // Every expected box came, and nothing else; otherwise why not.
    bool allSeen(QString* why) const;
    const QStringList& shown() const { return shown_; }
    // Runs while each box is up, before it is answered.
    void whileShown(std::function<void(QMessageBox*)> f) { whileShown_ = std::move(f); }

  private:
    void poll();

    QTimer timer_;
    QStringList expected_;
    QStringList shown_;
    QStringList faults_;
    std::function<void(QMessageBox*)> whileShown_;
};

}  // namespace uitest

// Fails the test with the watcher's account when the boxes were not the expected ones.
#define UITEST_VERIFY_MESSAGES(watcher)                       \
    do {                                                      \
        QString why_;                                         \
        QVERIFY2((watcher).allSeen(&why_), qPrintable(why_)); \
    } while (false)
