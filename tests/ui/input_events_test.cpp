// What reaches a handler and what does not: typing in the combo boxes, the locked
// type list, dragging a scroll bar's thumb, Enter and Esc.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ui_test_support.h"

using namespace uitest;

// Sends synthetic key, mouse and wheel events to the controls of a shown Form1, then checks the
// model's fields, the toolkit's list index and what is visible. Each test, and each data row,
// starts from a fresh window, because init() builds one and cleanup() destroys it. Tests that
// expect no effect compare against a snapshot or a starting value, such as list index -1 or a
// field still at 0. Focus is set and waited for before keys are sent where the outcome depends on
// it.
class InputEventsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { form_ = shownForm(); }
    void cleanup() { form_.reset(); }

    void typingIntoAComboChangesOnlyItsText_data();
    void typingIntoAComboChangesOnlyItsText();
    void arrowKeysChooseFromTheList();
    void lockedListTakesNeitherTextNorChoice();
    void draggedThumbCountsOnceWhenReleased();
    void enterAndEscPressNoButton();

  private:
    std::unique_ptr<Form1> form_;
};

void InputEventsTest::typingIntoAComboChangesOnlyItsText_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("typed");
    // The texts of list entries: a plain combo box would choose them on Enter.
    QTest::newRow("brand") << "kabel"
                           << "Commscop";
    QTest::newRow("cable type") << "CommScope"
                                << "F59SSV";
    QTest::newRow("tap brand") << "OTV"
                               << "LANS";
    QTest::newRow("not an entry") << "OTV"
                                  << "ЛАНС 2";
}

void InputEventsTest::typingIntoAComboChangesOnlyItsText() {
    QFETCH(QString, combo);
    QFETCH(QString, typed);
    Form1& f = *form_;
    // The type list is visible only after its brand is chosen. This has to come before the
    // snapshots below, or the brand choice itself would count as a change.
    if (combo == QStringLiteral("CommScope")) QVERIFY(chooseEntry(f, "kabel", 2));
    MessageWatcher noBoxes;  // a tap brand chosen would show its message
    const NetworkParams before = f.model().params;
    const TapTable tapsBefore = f.model().taps;

    auto* box = find<QComboBox>(f, combo);
    const int entries = box->count();
    box->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return box->hasFocus(); }));
    // With everything selected, the typed text replaces what the field showed instead of being
    // added to it.
    box->lineEdit()->selectAll();
    typeText(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    f.control("Textout")->setFocus();  // the field loses the focus
    QVERIFY(QTest::qWaitFor([&] { return !box->hasFocus(); }));

    QCOMPARE(box->currentText(), typed);
    // An editable QComboBox by default adds unknown text as a new entry on Enter; the "ЛАНС 2" row
    // would then raise the count.
    QCOMPARE(box->count(), entries);
    QVERIFY(f.model().params == before);
    QCOMPARE(f.model().taps, tapsBefore);
    // Only the "kabel" row is tested here: choosing "Commscop" there would show this list. In the
    // "CommScope" row the setup has already shown it.
    QVERIFY(!f.toolkit().widget(Ctl::CommScope)->isVisible() || combo != "kabel");
    UITEST_VERIFY_MESSAGES(noBoxes);
    const Ctl c = combo == "OTV" ? Ctl::OTV : combo == "kabel" ? Ctl::kabel : Ctl::CommScope;
    QCOMPARE(f.toolkit().listIndex(c), -1);
}

void InputEventsTest::arrowKeysChooseFromTheList() {
    Form1& f = *form_;
    auto* kabel = find<QComboBox>(f, "kabel");
    kabel->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return kabel->hasFocus(); }));
    // With nothing chosen the index is -1, so three presses step through 0 and 1 to 2.
    QTest::keyClick(kabel, Qt::Key_Down);  // "Belden"
    QTest::keyClick(kabel, Qt::Key_Down);  // "Cavel "
    QTest::keyClick(kabel, Qt::Key_Down);  // "Commscop"
    QCOMPARE(f.toolkit().listIndex(Ctl::kabel), 2);
    QCOMPARE(f.model().params.markaKab, 2);
    QVERIFY(f.toolkit().widget(Ctl::CommScope)->isVisible());
    // The second press passed through "Cavel ", whose type list must be hidden again once the
    // brand moves on.
    QVERIFY(!f.toolkit().widget(Ctl::Cavel)->isVisible());
    // The wheel over the box chooses nothing.
    QWheelEvent wheel(QPointF(10, 10), kabel->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A delta of -120 is one notch down, which would move an ordinary combo box from entry 2 to
    // entry 3.
    QApplication::sendEvent(kabel, &wheel);
    QCOMPARE(f.toolkit().listIndex(Ctl::kabel), 2);
}

void InputEventsTest::lockedListTakesNeitherTextNorChoice() {
    Form1& f = *form_;
    QVERIFY(chooseEntry(f, "kabel", 1));  // "Cavel "
    auto* cavel = find<QComboBox>(f, "Cavel");
    QVERIFY(cavel->isVisible());
    const NetworkParams before = f.model().params;

    cavel->setFocus();
    QTest::keyClicks(cavel, "SAT");
    QTest::keyClick(cavel, Qt::Key_Down);
    QTest::keyClick(cavel, Qt::Key_Return);
    QCOMPARE(cavel->currentText(), QStringLiteral("Тип"));
    QCOMPARE(cavel->currentIndex(), -1);
    // A click on its arrow opens no list.
    QTest::mouseClick(cavel, Qt::LeftButton, {}, QPoint(cavel->width() - 6, cavel->height() / 2));
    // Gives a list time to open, so that the check below does not pass merely by being early.
    QTest::qWait(50);
    QVERIFY(!cavel->view()->isVisible());
    QCOMPARE(f.toolkit().listIndex(Ctl::Cavel), -1);
    QVERIFY(f.model().params == before);
}

void InputEventsTest::draggedThumbCountsOnceWhenReleased() {
    Form1& f = *form_;
    auto* zep = find<QScrollBar>(f, "zep");
    // Taken once before the press, since the thumb moves with the drag; all later points are
    // offsets from it.
    const QPoint from = thumbCentre(zep);
    QTest::mousePress(zep, Qt::LeftButton, {}, from);
    for (int dx = 10; dx <= 120; dx += 10)
        QTest::mouseMove(zep, from + QPoint(dx, 0));
    QVERIFY(zep->sliderPosition() > 5);
    // Nothing follows the thumb while it is held.
    QCOMPARE(f.model().params.etazhi, 0);
    QCOMPARE(shownText(f, Ctl::zeptxt), QStringLiteral("Каблированных этажей-?"));
    QVERIFY(!f.toolkit().widget(etBox(1))->isVisible());

    QTest::mouseRelease(zep, Qt::LeftButton, {}, from + QPoint(120, 0));
    // The value reached depends on the bar's width in pixels, so it is read back rather than fixed
    // in the test.
    const int value = zep->value();
    QVERIFY(value > 5);
    QCOMPARE(f.model().params.etazhi, value);
    QCOMPARE(shownText(f, Ctl::zeptxt), QString::number(value));
    QVERIFY(f.toolkit().widget(etBox(value))->isVisible());
    // Row 15 is the last, so there is no next box to look up when the drag reaches the end.
    QVERIFY(value == 15 || !f.toolkit().widget(etBox(value + 1))->isVisible());

    // Each arrow click and each click in the track is one step of 1.
    QVERIFY(clickArrow(f, "meg", 3));
    // The bar starts at 1 and each step is half a unit: three clicks give 4, so 2.0; the track
    // click gives 5, so 2.5.
    QCOMPARE(f.model().params.vysota, 2.0);
    QVERIFY(clickTrackRight(f, "meg"));
    QCOMPARE(f.model().params.vysota, 2.5);
    QVERIFY(clickArrow(f, "meg", -1));
    QCOMPARE(f.model().params.vysota, 2.0);
}

void InputEventsTest::enterAndEscPressNoButton() {
    Form1& f = *form_;
    MessageWatcher noBoxes;  // "ld" or "T1" pressed would show a message
    for (const char* name : {"ld", "T1", "Command7"}) {
        QWidget* b = f.control(name);
        b->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return b->hasFocus(); }));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(f.windowHandle(), key);
        }
    }
    // A message box that opens late would still be caught by the watcher.
    QTest::qWait(50);
    UITEST_VERIFY_MESSAGES(noBoxes);
    QVERIFY(f.isVisible());
    // "T1" sets this field to 1 when pressed, so 0 shows that its handler did not run.
    QCOMPARE(f.model().params.tochnost, 0.0);
}

QTEST_MAIN(InputEventsTest)
#include "input_events_test.moc"
