// Broken layout and event tables: the wiring check names each fault, and a main
// window built from them stops the program at once with one line that says why. A
// write to a control without a widget stops the program too.
//
// The stops are seen from outside: the test starts itself again as a child that
// opens such a window (or writes to a bare toolkit) and watches it end.
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "ui/form1.h"
#include "ui/layout_table.h"
#include "ui/qt_toolkit.h"
#include "ui/wiring_check.h"

namespace {

// The program's own tables, to be broken.
struct Tables {
    // Each Tables starts from fresh copies of the program's three tables, so a breakage changes
    // only the instance it is applied to.
    std::vector<ControlSpec> layout = mainWindowLayout();
    std::vector<EventSpec> events{eventTable().begin(), eventTable().end()};
    std::vector<std::string_view> tabOrder{mainWindowTabOrder().begin(),
                                           mainWindowTabOrder().end()};

    // The name must be in the layout, since the search result is dereferenced unchecked. The
    // reference lasts only until rows are added to or erased from the layout.
    ControlSpec& row(std::string_view name) {
        return *std::find_if(layout.begin(), layout.end(),
                             [&](const ControlSpec& r) { return r.name == name; });
    }
    // Finds the row by the enumerator's value, which relies on the event table being in the order
    // of Ev.
    EventSpec& event(Ev e) { return events[static_cast<std::size_t>(e)]; }
    void erase(std::string_view name) {
        std::erase_if(layout, [&](const ControlSpec& r) { return r.name == name; });
    }
    // Returns the entry itself, so a breakage can rename a stop without changing its place or the
    // number of stops. The name must be in the order.
    std::string_view& tabStop(std::string_view name) {
        return *std::find(tabOrder.begin(), tabOrder.end(), name);
    }
};

// One way to break the tables and the complete list of faults it must lead to.
struct Breakage {
    // Serves as test row name, lookup key and the child's command-line argument, so it must be
    // unique: a lookup returns the first match.
    const char* tag;
    void (*apply)(Tables&);
    std::vector<const char*> faults;  // in the order the check names them
};

const std::vector<Breakage>& breakages() {
    // Built once and kept until the program ends, so the pointers breakageTagged returns into it
    // stay valid.
    static const std::vector<Breakage> list = {
        {"event of a control the window lacks",
         [](Tables& t) { t.event(Ev::zep).control = "zepp"; },
         {R"(event zep_Change: "zepp" is no control of the window)"}},
        {"click on a value box",
         [](Tables& t) { t.event(Ev::T1).control = "NOM_1"; },
         {R"(event T1_Click: "NOM_1" is not a button)"}},
        {"change of a button",
         [](Tables& t) { t.event(Ev::meg).control = "ld"; },
         {R"(event meg_Change: "ld" is not a scroll bar)"}},
        {"choice from the locked list",
         [](Tables& t) { t.event(Ev::kabel).control = "Cavel"; },
         {R"(event kabel_Click: "Cavel" is not a list that takes a choice)"}},
        {"choice from a list no handler reads",
         [](Tables& t) {
             // The new list gets a row and a tab stop as well, so that the event is the only thing
             // left to complain about.
             t.layout.push_back({.name = "Spare", .kind = Kind::Combo, .w = 80});
             t.tabOrder.push_back("Spare");
             t.event(Ev::OTV).control = "Spare";
         },
         {R"(event OTV_Click: "Spare" is no control the handlers read)"}},
        {"tick of another timer",
         [](Tables& t) { t.event(Ev::Timer1).control = "Timer2"; },
         {R"(event Timer1_Timer: "Timer2" is not the timer "Timer1")"}},
        {"load of a control",
         [](Tables& t) { t.event(Ev::Form_Load).control = "zep"; },
         {R"(event Form_Load: "zep" is not the window "Form1")"}},
        {"control without a row",
         [](Tables& t) { t.erase("OTVOD_7"); },
         {"control OTVOD_7 has no row in the layout"}},
        {"parent that does not exist",
         [](Tables& t) { t.row("zep").parent = "Frame55"; },
         {R"(row zep: its parent "Frame55" is no panel laid out before it)"}},
        {"parent laid out after its child",
         [](Tables& t) { t.row("Label3").parent = "Frame8"; },
         {R"(row Label3: its parent "Frame8" is no panel laid out before it)"}},
        {"parent that is no panel",
         [](Tables& t) { t.row("zep").parent = "zeptxt"; },
         {R"(row zep: its parent "zeptxt" is no panel laid out before it)"}},
        {"two rows of one name",
         [](Tables& t) { t.row("Label3").name = "Label5"; },
         {"two rows named Label5"}},
        {"scroll bar without a range",
         [](Tables& t) { t.row("meg").range.reset(); },
         {"row meg: no range"}},
        {"tab stop the window lacks",
         [](Tables& t) { t.tabStop("ld") = "ldd"; },
         {R"(tab order: "ldd" is no control of the window)",
          "row ld takes the focus by Tab but has no place in the tab order"}},
        {"tab stop that takes no focus by Tab",
         [](Tables& t) { t.tabStop("meg") = "megtxt"; },
         {R"(tab order: "megtxt" takes no focus by Tab)",
          "row meg takes the focus by Tab but has no place in the tab order"}},
        {"tab stop twice",
         [](Tables& t) { t.tabOrder.push_back("zep"); },
         {R"(tab order: "zep" comes twice)"}},
        {"control left out of the tab order",
         [](Tables& t) { std::erase(t.tabOrder, "Command4"); },
         {"row Command4 takes the focus by Tab but has no place in the tab order"}},
        // The disabled buttons have no place: they are passed over while disabled.
        {"inert button enabled without a place in the tab order",
         [](Tables& t) { t.row("Command5").enabled = true; },
         {"row Command5 takes the focus by Tab but has no place in the tab order"}},
        {"faults in every table at once",
         [](Tables& t) {
             // Two changes give three faults: the erased Textout is named once for its missing row
             // and again as a tab stop. The faults come in the check's order, layout, events, tab
             // order, not in the order of the changes.
             t.event(Ev::UR_1).control = "URTXT";
             t.erase("Textout");
         },
         {"control Textout has no row in the layout",
          R"(event UR_1_Click: "URTXT" is not a button)",
          R"(tab order: "Textout" is no control of the window)"}},
    };
    return list;
}

// Compares the characters, not the pointers, so a tag read from the command line is found too.
// Null when no breakage has the tag.
const Breakage* breakageTagged(std::string_view tag) {
    for (const Breakage& b : breakages())
        if (tag == b.tag) return &b;
    return nullptr;
}

QStringList expectedFaults(const Breakage& b) {
    QStringList r;
    for (const char* f : b.faults)
        r << QString::fromUtf8(f);
    return r;
}

// Runs the check directly on the tables, without building a window; an empty list means they are
// sound.
QStringList faultsOf(const Tables& t) {
    QStringList r;
    for (const std::string& f : wiringFaults(t.layout, t.events, t.tabOrder))
        r << QString::fromStdString(f);
    return r;
}

// What the child does, named on its command line after kChild.
constexpr std::string_view kChild = "--child";
// Shares the child's argument with the breakage tags and is tested before them, so no breakage may
// have this tag.
constexpr std::string_view kBareToolkitWrite = "bare toolkit write";

// Returning 0 means the expected stop did not happen. An unknown tag gives 2, which counts as
// stopped, but without the expected line on stderr the test still fails.
int runChild(int argc, char** argv, std::string_view what) {
    QApplication app(argc, argv);
    if (what == kBareToolkitWrite) {
        QtToolkit toolkit;
        // No window has given this toolkit any widgets, so the write itself has to end the
        // process.
        toolkit.setText(Ctl::USTA, "100");
        return 0;
    }
    const Breakage* b = breakageTagged(what);
    if (!b) return 2;
    Tables t;
    b->apply(t);
    Form1 form(t.layout, t.events, t.tabOrder);
    return 0;  // the window was built after all
}

struct ChildEnd {
    bool stopped;       // ended by a crash or with a non-zero code
    QStringList lines;  // what it wrote on stderr that names the program
};

// Starts this same executable with two arguments, the form main recognises as a child. The
// arguments go as a list, without a shell, so a tag with spaces arrives as one argument.
ChildEnd runAsChild(const QString& what) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(kChild.data()), what});
    // A child that hangs is killed after 30 seconds, so it cannot block the run. The second wait
    // lets it end before its output and status are read.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
    QStringList lines;
    // Keeps only the program's own messages; other output on stderr, such as Qt's warnings, would
    // upset the exact comparison in the tests.
    for (const QString& l : QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("kabset:"))) lines << l;
    // An abort shows up as a crash exit and not as an exit code, so both are looked at.
    return {p.exitStatus() == QProcess::CrashExit || p.exitCode() != 0, lines};
}

}  // namespace

class WiringCheckTest : public QObject {
    Q_OBJECT
  private slots:
    void theProgramsTablesAreSound();
    void eachFaultIsNamed_data();
    void eachFaultIsNamed();
    // Qt Test finds a test's rows by the _data suffix; forwarding runs both tests over the same
    // breakages.
    void brokenTablesStopTheWindow_data() { eachFaultIsNamed_data(); }
    void brokenTablesStopTheWindow();
    void aWriteWithoutWidgetStops();
};

void WiringCheckTest::theProgramsTablesAreSound() {
    // The baseline for the other tests: with no faults here, whatever they find comes from the
    // breakage.
    QCOMPARE(faultsOf(Tables{}), QStringList{});
}

void WiringCheckTest::eachFaultIsNamed_data() {
    QTest::addColumn<QString>("tag");
    for (const Breakage& b : breakages())
        QTest::newRow(b.tag) << QString::fromUtf8(b.tag);
}

void WiringCheckTest::eachFaultIsNamed() {
    QFETCH(QString, tag);
    const Breakage& b = *breakageTagged(tag.toStdString());
    Tables t;
    b.apply(t);
    // Whole lists are compared, so a missing, additional or misplaced fault fails the test.
    QCOMPARE(faultsOf(t), expectedFaults(b));
}

void WiringCheckTest::brokenTablesStopTheWindow() {
    QFETCH(QString, tag);
    const ChildEnd end = runAsChild(tag);
    QVERIFY(end.stopped);
    // All faults share one line. For the tag "tab stop the window lacks" it ends in: tab order:
    // "ldd" is no control of the window; row ld takes the focus by Tab but has no place in the tab
    // order.
    const QString line =
        QStringLiteral("kabset: the main window cannot be wired: ") +
        expectedFaults(*breakageTagged(tag.toStdString())).join(QLatin1String("; "));
    QCOMPARE(end.lines, QStringList{line});
}

void WiringCheckTest::aWriteWithoutWidgetStops() {
    const ChildEnd end = runAsChild(QString::fromUtf8(kBareToolkitWrite.data()));
    QVERIFY(end.stopped);
    QCOMPARE(end.lines, QStringList{QStringLiteral("kabset: control USTA has no widget")});
}

int main(int argc, char** argv) {
    // Must come before the QApplication below, because runChild creates its own and a process may
    // have only one. Other arguments go to Qt Test.
    if (argc == 3 && argv[1] == kChild) return runChild(argc, argv, argv[2]);
    QApplication app(argc, argv);
    WiringCheckTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wiring_check_test.moc"
