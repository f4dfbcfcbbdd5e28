/*
 * Drives a live main window the way a user would and reads back what it shows. Small helpers click
 * buttons, list entries and parts of scroll bars; sendToWindow picks one by the kind of event, and
 * enterInWindow replays a whole case through it. A MessageWatcher must exist before the input
 * starts, because it answers message boxes from a timer while the input that opened them may still
 * be waiting. The helpers report trouble as a warning and a false result and do not fail the test
 * themselves, so callers have to check what they return.
 */
#include "ui_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "ui/choice_combo_box.h"

namespace uitest {

namespace {

// Returns false in every case, so that a helper can warn and give up in one statement.
bool fail(const QString& why) {
    qWarning("%s", qPrintable(why));
    return false;
}

// Filled in by hand because QScrollBar's own initStyleOption is protected. The style computes the
// places of arrows, track and thumb from these values, so a wrong one would send clicks to the
// wrong spot.
QStyleOptionSlider sliderOption(QScrollBar* bar) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    // Position and value are separate: with tracking off they differ while the thumb is being
    // dragged.
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = false;
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return opt;
}

// The rectangle is in the bar's own coordinates, ready for QTest::mouseClick on the bar.
QRect subControl(QScrollBar* bar, QStyle::SubControl sc) {
    const QStyleOptionSlider opt = sliderOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, bar);
}

// Gives null for a missing or a hidden bar after warning about the cause, so callers need a single
// test.
QScrollBar* usableBar(Form1& form, const QString& name) {
    auto* bar = find<QScrollBar>(form, name);
    if (!bar) fail(QStringLiteral("no scroll bar ") + name);
    if (bar && !bar->isVisible()) fail(name + QStringLiteral(" is not shown"));
    return bar && bar->isVisible() ? bar : nullptr;
}

}  // namespace

// A window that is not exposed in time causes a warning, and the form is returned all the same;
// the result is never null.
std::unique_ptr<Form1> shownForm() {
    auto form = std::make_unique<Form1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) fail(QStringLiteral("window not exposed"));
    return form;
}

bool click(Form1& form, const QString& name) {
    auto* b = find<QPushButton>(form, name);
    if (!b) return fail(QStringLiteral("no button ") + name);
    // Checked beforehand because a simulated click on a disabled button has no effect and would
    // pass unnoticed.
    if (!b->isVisible() || !b->isEnabled()) return fail(name + QStringLiteral(" cannot be used"));
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

bool chooseEntry(Form1& form, const QString& name, int row) {
    auto* combo = find<QComboBox>(form, name);
    if (!combo) return fail(QStringLiteral("no combo box ") + name);
    if (!combo->isVisible()) return fail(name + QStringLiteral(" is not shown"));
    // Rows count from 0, so a list of four entries takes 0 to 3.
    if (row < 0 || row >= combo->count()) return fail(QStringLiteral("no such entry"));
    // Open the list with a click on the arrow, as a user does.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* view = combo->view();
    // The list may open with a delay; two seconds is the limit before the helper gives up.
    if (!QTest::qWaitFor([&] { return view->isVisible(); }, 2000)) {
        return fail(name + QStringLiteral(": the list did not open"));
    }
    const QModelIndex index = combo->model()->index(row, combo->modelColumn());
    // An entry outside the visible part has no usable place to click, so it is scrolled into view
    // before visualRect is asked.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // The list ignores a release until the pointer has moved over it. A pointer
    // already resting there from an earlier choice of the same entry would not move
    // at all, so it comes in from beside the entry.
    QTest::mouseMove(view->viewport(), at + QPoint(1, 0));
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // The closing of the list is taken as the sign that the click was accepted; which entry was
    // chosen is not compared here.
    if (!QTest::qWaitFor([&] { return !view->isVisible(); }, 2000)) {
        return fail(name + QStringLiteral(": the list did not close"));
    }
    return true;
}

// The sign gives the direction: 3 clicks the right arrow three times, -3 the left one. With 0
// nothing is clicked and the result is still true.
bool clickArrow(Form1& form, const QString& name, int steps) {
    QScrollBar* bar = usableBar(form, name);
    if (!bar) return false;
    const auto sc = steps > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
    for (int i = 0; i < std::abs(steps); ++i) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, subControl(bar, sc).center());
    }
    return true;
}

bool clickTrackRight(Form1& form, const QString& name) {
    QScrollBar* bar = usableBar(form, name);
    if (!bar) return false;
    const QRect page = subControl(bar, QStyle::SC_ScrollBarAddPage);
    // With the thumb at the upper end no track is left to its right, and there is nothing to
    // click.
    if (page.isEmpty()) return fail(name + QStringLiteral(": no track right of the thumb"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, page.center());
    return true;
}

QPoint thumbCentre(QScrollBar* bar) {
    return subControl(bar, QStyle::SC_ScrollBarSlider).center();
}

// Sends characters without key codes, so it suits plain text but not editing keys such as
// Backspace.
void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

QString shownText(Form1& form, Ctl c) {
    QWidget* w = form.toolkit().widget(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* r = qobject_cast<QPlainTextEdit*>(w)) return r->toPlainText();
    if (auto* b = qobject_cast<QComboBox*>(w)) return b->currentText();
    // Other kinds of widget yield an empty string, which cannot be told from an empty box.
    return {};
}

// Reads the colour set in the palette, not the painted pixels.
QColor backColour(Form1& form, Ctl c) {
    return form.toolkit().widget(c)->palette().color(QPalette::Base);
}

QColor textColour(Form1& form, Ctl c) {
    return form.toolkit().widget(c)->palette().color(QPalette::Text);
}

bool sendToWindow(Form1& form, const FormEvent& e, Input how) {
    const EventSpec& spec = eventSpec(e.ev);
    const QString name = qs(spec.control);
    switch (spec.kind) {
        case EventKind::Change: {
            QScrollBar* bar = usableBar(form, name);
            if (!bar) return false;
            if (how == Input::Direct) {
                bar->setValue(e.arg);
                // setValue clamps to the bar's range, so the comparison catches an impossible
                // value: 16 sent to zep stops at 15 and gives false.
                return bar->value() == e.arg;
            }
            // Arrow clicks, the last step to the right by a click in the track.
            const int steps = e.arg - bar->value();
            // From 1 to 5 is 4 steps: three arrow clicks and one track click, so both ways of
            // moving are exercised. This works because the page step is 1.
            if (steps > 0) return clickArrow(form, name, steps - 1) && clickTrackRight(form, name);
            // Moves to the left use arrows alone. If the bar already has the value, nothing is
            // clicked and the window sees no change.
            return clickArrow(form, name, steps);
        }
        case EventKind::Choice: {
            if (how == Input::Mouse) return chooseEntry(form, name, e.arg);
            auto* combo = find<ChoiceComboBox>(form, name);
            if (!combo || !combo->isVisible())
                return fail(name + QStringLiteral(" cannot be used"));
            // Raises the signal directly, without opening the list, so the window's reaction is
            // tested apart from the mouse handling.
            emit combo->chosen(e.arg);
            return true;
        }
        case EventKind::Click: {
            if (how == Input::Mouse) return click(form, name);
            auto* b = find<QPushButton>(form, name);
            if (!b || !b->isEnabled()) return fail(name + QStringLiteral(" cannot be used"));
            b->click();
            return true;
        }
        // Neither comes from a user's input, so both end in the failure below.
        case EventKind::Load:
        case EventKind::Tick:
            break;
    }
    return fail(QStringLiteral("no user sends ") + qs(spec.name));
}

// Notices are queued before the first event, since a box can appear during any of them and would
// otherwise count as unexpected. Sending stops at the first event that fails.
bool enterInWindow(Form1& form, const cases::Entry& entry, MessageWatcher& boxes, Input how) {
    for (const std::string& notice : entry.notices)
        boxes.expect(qs(notice));
    for (const FormEvent& e : entry.events) {
        if (!sendToWindow(form, e, how))
            return fail(QStringLiteral("could not send ") + QString::fromStdString(describe(e)));
    }
    return true;
}

bool enterFiveFloorExample(Form1& f, MessageWatcher& boxes) {
    return enterInWindow(f, cases::entry(cases::kFiveFloors), boxes);
}

// The timer also fires inside the event loop of a modal box, which is how a box can be closed
// while the code that opened it waits. expected holds the texts in the order they should appear.
MessageWatcher::MessageWatcher(QStringList expected) : expected_(std::move(expected)) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &MessageWatcher::poll);
    timer_.start();
}

// Handles at most one box per tick: checks it, compares it with the front of the queue, runs the
// hook and then closes it.
void MessageWatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        faults_ << QStringLiteral("a modal window that is no message box: ") + modal->objectName();
        // Closed as well as reported, so that the test does not hang behind it.
        modal->close();
        return;
    }
    const QString text = box->text();
    shown_ << text;
    if (box->windowTitle() != QStringLiteral("Кабельная сеть")) {
        faults_ << QStringLiteral("title ") + box->windowTitle();
    }
    if (box->icon() != QMessageBox::Information)
        faults_ << QStringLiteral("not an information icon");
    if (box->standardButtons() != QMessageBox::Ok)
        faults_ << QStringLiteral("buttons other than OK");
    if (box->windowModality() != Qt::ApplicationModal) faults_ << QStringLiteral("not modal");
    // Tested first, because front() may not be called on an empty list.
    if (expected_.isEmpty()) {
        faults_ << QStringLiteral("unexpected box: ") + text;
    } else if (expected_.front() != text) {
        faults_
            << QStringLiteral("box \"%1\" where \"%2\" was expected").arg(text, expected_.front());
        // A wrong box uses up its expectation too. With A and B expected and X and B shown, there
        // is one fault and B still matches.
        expected_.pop_front();
    } else {
        expected_.pop_front();
    }
    // Runs before the box is closed, so the hook can still examine it.
    if (whileShown_) whileShown_(box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->close();
    }
}

// Joins the faults so far with the expectations still queued, so call it after the input is done.
// It changes nothing and may be called again; why is set to an empty string on success.
bool MessageWatcher::allSeen(QString* why) const {
    QStringList problems = faults_;
    for (const QString& e : expected_)
        problems << QStringLiteral("never shown: ") + e;
    if (why) *why = problems.join(QStringLiteral("; "));
    return problems.isEmpty();
}

}  // namespace uitest
