// The window by keyboard alone: Tab and Shift+Tab walk the inputs in their order and
// type nothing; the output boxes are no tab stops, but the mouse still selects and
// copies their text; the keys move the scroll bars as their arrows do; a list entry
// chosen by the keys runs the handler a mouse choice runs; Space presses the focused
// button.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "model/number_text.h"
#include "ui/choice_combo_box.h"
#include "ui_test_support.h"

using namespace uitest;

namespace {

// The walk a keyboard user meets in a window that has just opened; a type list
// stands after "kabel" once a cable brand shows it.
QStringList tabStops(const QString& typeList = {}) {
    QStringList stops{"zep", "meg", "kabel"};
    if (!typeList.isEmpty()) stops << typeList;
    // clang-format off
    stops << "uroven"
          << "OTV" << "АО_1" << "Command10" << "Command11" << "Command12"
          << "T1" << "T001" << "OKRUG"
          << "MAX_1" << "MAX_0" << "UR_1" << "UR_0" << "MIN_1" << "MIN_0"
          << "ld"
          << "VHF_L" << "UHF" << "TERDEL" << "Para"
          << "Textout"
          << "Command3" << "Command4" << "Command7";
    // clang-format on
    return stops;
}

// The control of the window that holds the keyboard focus, by name; a combo box's
// text field counts as its box.
QString focused(Form1& f) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (f.control(w->objectName()) == w) return w->objectName();
    }
    return QStringLiteral("(none)");
}

// One key pressed and let go, as the keyboard delivers it: to the widget with the
// focus, which may be an open list.
bool press(QKeyCombination key) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return false;
    QTest::keyClick(w, key.key(), key.keyboardModifiers());
    return true;
}

// Keys written as a user reads them: "Alt+Down Down Return".
bool pressAll(const QString& keys) {
    for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence seq = QKeySequence::fromString(k);
        if (seq.isEmpty() || !press(seq[0])) return false;
    }
    return true;
}

// Shift+Tab as the keyboard sends it.
const QKeyCombination kBacktab(Qt::ShiftModifier, Qt::Key_Backtab);
const QKeyCombination kTab(Qt::Key_Tab);

QStringList walk(Form1& f, QKeyCombination key, qsizetype steps) {
    QStringList seen;
    for (qsizetype i = 0; i < steps; ++i) {
        if (!press(key)) break;
        seen << focused(f);
    }
    return seen;
}

bool focusOn(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([&] { return w->hasFocus(); });
}

// Everything a handler can change: the fields, the tables, and every control's
// text, visibility and colours.
struct WindowState {
    NetworkParams params;
    TapTable taps;
    FloorTable floors;
    QStringList controls;
};

WindowState stateOf(Form1& f) {
    WindowState s{f.model().params, f.model().taps, f.model().floors, {}};
    for (int i = 0; i < kCtlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        s.controls << QStringLiteral("%1 \"%2\" %3 %4 %5")
                          .arg(qs(ctlName(c)), shownText(f, c),
                               f.toolkit().widget(c)->isVisible() ? "shown" : "hidden",
                               backColour(f, c).name(), textColour(f, c).name());
    }
    return s;
}

#define COMPARE_STATES(actual, expected)                \
    do {                                                \
        const WindowState a_ = (actual);                \
        const WindowState e_ = (expected);              \
        QCOMPARE(a_.controls, e_.controls);             \
        QVERIFY2(a_.params == e_.params, "the fields"); \
        QCOMPARE(a_.taps, e_.taps);                     \
        QCOMPARE(a_.floors, e_.floors);                 \
    } while (false)

// The window made the active one again, as the system does when a message box
// closes; the focus goes back to the control that had it.
bool activate(Form1& f) {
    f.activateWindow();
    return QTest::qWaitForWindowActive(&f);
}

// A window that has the keyboard. Its timer is stopped: the blinking level would
// otherwise change between two looks at the window.
std::unique_ptr<Form1> activeForm() {
    auto form = shownForm();
    form->timer()->stop();
    if (!activate(*form)) qWarning("window not active");
    return form;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setRegionalDecimalSeparator(","); }

    void theWindowOpensOnTheFirstInput();
    void tabWalksTheInputsInOrder_data();
    void tabWalksTheInputsInOrder();
    void tabLeavesTheReportAsItIs();
    void outputBoxesAreCopiedNotTabbed_data();
    void outputBoxesAreCopiedNotTabbed();
    void keysMoveTheScrollBars_data();
    void keysMoveTheScrollBars();
    void keysChooseFromTheLists_data();
    void keysChooseFromTheLists();
    void typedTextLeftByTabChoosesNothing_data();
    void typedTextLeftByTabChoosesNothing();
    void spacePressesTheFocusedButton_data();
    void spacePressesTheFocusedButton();
};

void KeyboardTest::theWindowOpensOnTheFirstInput() {
    auto form = activeForm();
    QCOMPARE(focused(*form), QStringLiteral("zep"));
}

void KeyboardTest::tabWalksTheInputsInOrder_data() {
    QTest::addColumn<int>("brand");  // the entry chosen in "kabel", -1 for none
    QTest::addColumn<QString>("typeList");
    QTest::newRow("no cable brand") << -1 << QString();
    QTest::newRow("Belden") << 0 << "Belden";
    // The locked list cannot be changed, but it is reached, as every list shown is.
    QTest::newRow("Cavel") << 1 << "Cavel";
    QTest::newRow("Commscop") << 2 << "CommScope";
    QTest::newRow("MediaLinr") << 3 << "Medialink";
}

void KeyboardTest::tabWalksTheInputsInOrder() {
    QFETCH(int, brand);
    QFETCH(QString, typeList);
    auto form = activeForm();
    Form1& f = *form;
    if (brand >= 0) QVERIFY(chooseEntry(f, "kabel", brand));
    const WindowState before = stateOf(f);

    // From the last stop, round the window once each way.
    const QStringList stops = tabStops(typeList);
    QVERIFY(focusOn(f.control("Command7")));
    QCOMPARE(walk(f, kTab, stops.size()), stops);
    QStringList back(stops.rbegin() + 1, stops.rend());
    back << stops.last();
    QCOMPARE(walk(f, kBacktab, stops.size()), back);

    // Passing by runs no handler and types nothing, not even into the lists' fields.
    COMPARE_STATES(stateOf(f), before);
}

void KeyboardTest::tabLeavesTheReportAsItIs() {
    auto form = activeForm();
    Form1& f = *form;
    MessageWatcher boxes;
    QVERIFY(enterFiveFloorExample(f, boxes));
    QVERIFY(click(f, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);
    auto* report = find<QPlainTextEdit>(f, "Textout");
    const QString text = report->toPlainText();
    QVERIFY(text.contains(QLatin1Char('\t')));  // the program's own TABs line it up
    const WindowState before = stateOf(f);
    QVERIFY(activate(f));

    QVERIFY(focusOn(report));
    QVERIFY(press(kTab));
    QCOMPARE(focused(f), QStringLiteral("Command3"));
    QVERIFY(press(kBacktab));
    QCOMPARE(focused(f), QStringLiteral("Textout"));
    QVERIFY(press(kBacktab));
    QCOMPARE(focused(f), QStringLiteral("Para"));
    const qsizetype round = tabStops("CommScope").size();
    walk(f, kTab, 2 * round);
    walk(f, kBacktab, round);

    QCOMPARE(report->toPlainText(), text);
    COMPARE_STATES(stateOf(f), before);
}

void KeyboardTest::outputBoxesAreCopiedNotTabbed_data() {
    QTest::addColumn<QString>("box");
    // Tab from a box clicked into goes on from the input laid out before it.
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");  // where Shift+Tab goes
    QTest::newRow("floors echo") << "zeptxt"
                                 << "zep"
                                 << "Command7";
    QTest::newRow("height echo") << "megtxt"
                                 << "meg"
                                 << "zep";
    QTest::newRow("amplifier echo") << "urovtxt"
                                    << "uroven"
                                    << "CommScope";
    QTest::newRow("channels") << "NOM_1"
                              << "MAX_0"
                              << "MAX_1";
    QTest::newRow("recommended level") << "USTA"
                                       << "T1"
                                       << "Command12";
    QTest::newRow("floor 1 level") << "OTVOD_1"
                                   << "Textout"
                                   << "Para";
}

void KeyboardTest::outputBoxesAreCopiedNotTabbed() {
    QFETCH(QString, box);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    auto form = activeForm();
    Form1& f = *form;
    MessageWatcher boxes;
    QVERIFY(enterFiveFloorExample(f, boxes));
    QVERIFY(click(f, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);
    QVERIFY(activate(f));

    auto* e = find<QLineEdit>(f, box);
    QVERIFY(e && e->isVisible());
    const QString text = e->text();
    QVERIFY(!text.isEmpty());
    const WindowState before = stateOf(f);

    // The mouse drags over what the box shows, and the keys copy it; or all of it.
    const int y = e->height() / 2;
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(e, QPoint(e->width() - 2, y));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(e->width() - 2, y));
    QVERIFY(e->hasFocus());
    const QString dragged = e->selectedText();
    QVERIFY(!dragged.isEmpty());
    QVERIFY(text.startsWith(dragged));
    QApplication::clipboard()->clear();
    QVERIFY(press(QKeySequence(QKeySequence::Copy)[0]));
    QCOMPARE(QApplication::clipboard()->text(), dragged);
    QVERIFY(press(QKeySequence(QKeySequence::SelectAll)[0]));
    QVERIFY(press(QKeySequence(QKeySequence::Copy)[0]));
    QCOMPARE(QApplication::clipboard()->text(), text);

    // Tab and Shift+Tab go on to an input and type nothing into the box.
    QVERIFY(press(kTab));
    QCOMPARE(focused(f), next);
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(1, y));
    QCOMPARE(focused(f), box);
    QVERIFY(press(kBacktab));
    QCOMPARE(focused(f), previous);
    COMPARE_STATES(stateOf(f), before);
}

void KeyboardTest::keysMoveTheScrollBars_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("clicks");  // on the right arrow first, with the mouse
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");  // the bar's, after the key
    QTest::addColumn<double>("field");
    QTest::addColumn<QString>("echo");  // what its echo box shows

    struct Row {
        const char* bar;
        int clicks;
        const char* key;
        int value;
        double field;
        const char* echo;
    };
    const Row rows[] = {
        {"zep", 2, "Left", 2, 2, "2"},
        {"zep", 2, "Up", 2, 2, "2"},
        {"zep", 2, "PgUp", 2, 2, "2"},
        {"zep", 2, "Right", 4, 4, "4"},
        {"zep", 2, "Down", 4, 4, "4"},
        {"zep", 2, "PgDown", 4, 4, "4"},
        {"zep", 2, "Home", 1, 1, "1"},
        {"zep", 2, "End", 15, 15, "15"},
        // At its end a key moves nothing, as a click on the arrow there does:
        // the floors stay not entered.
        {"zep", 0, "Left", 1, 0, "Каблированных этажей-?"},
        {"zep", 0, "Home", 1, 0, "Каблированных этажей-?"},
        {"meg", 2, "Left", 2, 1, "1"},
        {"meg", 2, "Up", 2, 1, "1"},
        {"meg", 2, "PgUp", 2, 1, "1"},
        {"meg", 2, "Right", 4, 2, "2"},
        {"meg", 2, "Down", 4, 2, "2"},
        {"meg", 2, "PgDown", 4, 2, "2"},
        {"meg", 2, "Home", 1, 0.5, "0,5"},
        {"meg", 2, "End", 20, 10, "10"},
        {"meg", 0, "PgUp", 1, 255, "Межэтажная высота-?"},
        {"uroven", 2, "Left", 91, 91, "91"},
        {"uroven", 2, "Up", 91, 91, "91"},
        {"uroven", 2, "PgUp", 91, 91, "91"},
        {"uroven", 2, "Right", 93, 93, "93"},
        {"uroven", 2, "Down", 93, 93, "93"},
        {"uroven", 2, "PgDown", 93, 93, "93"},
        {"uroven", 2, "Home", 90, 90, "90"},
        {"uroven", 2, "End", 129, 129, "129"},
        {"uroven", 0, "Up", 90, 90, "Выходной уровень Дб/мкв"},
    };
    for (const Row& r : rows) {
        QTest::addRow("%s %s%s", r.bar, r.key, r.clicks ? "" : " at the start")
            << r.bar << r.clicks << r.key << r.value << r.field << QString::fromUtf8(r.echo);
    }
}

void KeyboardTest::keysMoveTheScrollBars() {
    QFETCH(QString, bar);
    QFETCH(int, clicks);
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(double, field);
    QFETCH(QString, echo);
    auto form = activeForm();
    Form1& f = *form;
    auto* scroll = find<QScrollBar>(f, bar);
    QVERIFY(clickArrow(f, bar, clicks));
    QVERIFY(focusOn(scroll));
    QSignalSpy changes(scroll, &QAbstractSlider::valueChanged);

    QVERIFY(pressAll(key));
    QCOMPARE(scroll->value(), value);
    // One key, one run of the handler; none where the bar did not move.
    QCOMPARE(changes.size(), scroll->value() == scroll->minimum() && clicks == 0 ? 0 : 1);

    const NetworkParams& p = f.model().params;
    const Ctl echoBox = bar == "zep" ? Ctl::zeptxt : bar == "meg" ? Ctl::megtxt : Ctl::urovtxt;
    const double shown = bar == "zep"   ? p.etazhi
                         : bar == "meg" ? p.vysota
                                        : static_cast<double>(p.urovenUs);
    QCOMPARE(shown, field);
    QCOMPARE(shownText(f, echoBox), echo);
    if (bar == "zep" && clicks > 0) {
        // The rows of the floors entered, and no more.
        for (int n = 1; n <= 15; ++n)
            QCOMPARE(f.toolkit().widget(etBox(n))->isVisible(), n <= value);
    }
    QCOMPARE(focused(f), bar);
}

void KeyboardTest::keysChooseFromTheLists_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("entry");    // the entry the keys choose at last, -1 for none
    QTest::addColumn<int>("choices");  // how often the list reports a choice on the way
    QTest::addColumn<bool>("tapNotice");

    // In the closed list each arrow key is a choice, as each pick with the mouse is;
    // in the open list only Enter chooses.
    QTest::newRow("brand, closed list") << "kabel"
                                        << "Down Down" << 1 << 2 << false;
    QTest::newRow("brand, closed list, back up") << "kabel"
                                                 << "Down Down Down Up" << 1 << 4 << false;
    QTest::newRow("brand, open list, Enter") << "kabel"
                                             << "Alt+Down Down Down Return" << 2 << 1 << false;
    QTest::newRow("brand, list opened by F4") << "kabel"
                                              << "F4 Down Enter" << 1 << 1 << false;
    QTest::newRow("brand, open list, Escape") << "kabel"
                                              << "Alt+Down Down Escape" << -1 << 0 << false;
    QTest::newRow("cable type, closed list") << "CommScope"
                                             << "Down Down Down" << 2 << 3 << false;
    QTest::newRow("cable type, open list") << "CommScope"
                                           << "Alt+Down End Return" << 7 << 1 << false;
    // A type list whose choice no handler takes, and the locked one.
    QTest::newRow("Medialink type, closed list") << "Medialink"
                                                 << "Down" << 0 << 1 << false;
    QTest::newRow("locked type list") << "Cavel"
                                      << "Alt+Down F4 Down Up End Return" << -1 << 0 << false;
    QTest::newRow("tap brand, closed list") << "OTV"
                                            << "Down" << 0 << 1 << true;
    QTest::newRow("tap brand, open list") << "OTV"
                                          << "Alt+Down Down Down Down Return" << 3 << 1 << true;
}

void KeyboardTest::keysChooseFromTheLists() {
    QFETCH(QString, combo);
    QFETCH(QString, keys);
    QFETCH(int, entry);
    QFETCH(int, choices);
    QFETCH(bool, tapNotice);
    // A type list is shown by its cable brand, chosen with the mouse.
    const int brand = combo == "CommScope"   ? 2
                      : combo == "Cavel"     ? 1
                      : combo == "Medialink" ? 3
                                             : -1;

    // The same entry chosen with the mouse, in a window of its own.
    WindowState byMouse;
    {
        auto form = activeForm();
        MessageWatcher boxes;
        if (brand >= 0) QVERIFY(chooseEntry(*form, "kabel", brand));
        if (tapNotice) boxes.expect(kTapTypeNotice);
        if (entry >= 0) QVERIFY(chooseEntry(*form, combo, entry));
        UITEST_VERIFY_MESSAGES(boxes);
        byMouse = stateOf(*form);
    }

    auto form = activeForm();
    Form1& f = *form;
    MessageWatcher boxes;
    if (brand >= 0) QVERIFY(chooseEntry(f, "kabel", brand));
    auto* box = find<ChoiceComboBox>(f, combo);
    QVERIFY(focusOn(box));
    QSignalSpy chosen(box, &ChoiceComboBox::chosen);
    for (int i = 0; tapNotice && i < choices; ++i)
        boxes.expect(kTapTypeNotice);
    QVERIFY(pressAll(keys));
    QVERIFY(QTest::qWaitFor([&] { return !box->view()->isVisible(); }));
    UITEST_VERIFY_MESSAGES(boxes);

    QCOMPARE(chosen.size(), choices);
    COMPARE_STATES(stateOf(f), byMouse);
    QVERIFY(activate(f));  // the message box had the focus
    QCOMPARE(focused(f), combo);
}

void KeyboardTest::typedTextLeftByTabChoosesNothing_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("typed");  // an entry's text: a plain combo box would choose it
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("next");
    QTest::newRow("brand, Tab") << "kabel"
                                << "Commscop" << false << "uroven";
    QTest::newRow("brand, Shift+Tab") << "kabel"
                                      << "Belden" << true << "meg";
    QTest::newRow("tap brand, Tab") << "OTV"
                                    << "LANS" << false << "АО_1";
    QTest::newRow("cable type, Tab") << "CommScope"
                                     << "F59SSV" << false << "uroven";
}

void KeyboardTest::typedTextLeftByTabChoosesNothing() {
    QFETCH(QString, combo);
    QFETCH(QString, typed);
    QFETCH(bool, backwards);
    QFETCH(QString, next);
    auto form = activeForm();
    Form1& f = *form;
    if (combo == "CommScope") QVERIFY(chooseEntry(f, "kabel", 2));
    MessageWatcher noBoxes;  // a tap brand chosen would show its message
    auto* box = find<ChoiceComboBox>(f, combo);
    QVERIFY(focusOn(box));
    box->lineEdit()->selectAll();
    typeText(box, typed);
    WindowState before = stateOf(f);
    QSignalSpy chosen(box, &ChoiceComboBox::chosen);

    QVERIFY(press(backwards ? kBacktab : kTab));
    QCOMPARE(focused(f), next);
    QTest::qWait(20);
    UITEST_VERIFY_MESSAGES(noBoxes);
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(box->currentText(), typed);
    COMPARE_STATES(stateOf(f), before);
}

void KeyboardTest::spacePressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("notices");  // the messages it shows
    QTest::addColumn<int>("box");              // a box it writes (a Ctl), -1 for none
    QTest::addColumn<QString>("shown");
    QTest::newRow("more channels") << "MAX_1" << QStringList() << int(Ctl::NOM_1) << "7";
    QTest::newRow("less spread") << "MIN_0" << QStringList() << int(Ctl::MIN) << "9";
    QTest::newRow("precision 1") << "T1" << QStringList{kRestartNotice} << -1 << QString();
    QTest::newRow("calculation") << "ld"
                                 << QStringList{qs(texts::kGuide).replace("\r\n", "\n"),
                                                qs(texts::kNoFloors)}
                                 << -1 << QString();
}

void KeyboardTest::spacePressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(QStringList, notices);
    QFETCH(int, box);
    QFETCH(QString, shown);
    auto form = activeForm();
    Form1& f = *form;
    MessageWatcher boxes;

    // Reached by Tab alone, from the first input.
    QCOMPARE(focused(f), QStringLiteral("zep"));
    for (int i = 0; i < 40 && focused(f) != button; ++i)
        QVERIFY(press(kTab));
    QCOMPARE(focused(f), button);
    const WindowState before = stateOf(f);

    // Enter and Esc press nothing; Space does.
    QVERIFY(pressAll("Return Enter Escape"));
    QTest::qWait(20);
    COMPARE_STATES(stateOf(f), before);
    for (const QString& n : notices)
        boxes.expect(n);
    QVERIFY(pressAll("Space"));
    UITEST_VERIFY_MESSAGES(boxes);
    if (box >= 0) QCOMPARE(shownText(f, static_cast<Ctl>(box)), shown);
    if (button == "T1") QCOMPARE(f.model().params.tochnost, 1.0);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
