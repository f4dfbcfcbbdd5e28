// Which platforms and which X display the program checks before it starts: the same
// that Qt will try, read from the environment and the command line as Qt reads them.
// The checks themselves, on the real program, are in no_display_test.sh.
#include <QStringList>
#include <QTest>
#include <iterator>

#include "ui/display_request.h"

namespace {

// One row: its label in the test output, the settings put in, and the platforms, plugin folder and
// X display that must come out.
struct Case {
    const char* name;
    DisplaySettings given;
    DisplayRequest tried;
};

// Defined before the table, which copies both lists while it is being initialised; within one
// source file that order is guaranteed.
const std::vector<std::string> kX{"xcb"};
const std::vector<std::string> kWaylandThenX{"wayland", "xcb"};

// Fields left out of a row keep their defaults. A platform entry is cut at its colon and put in
// lower case: "foo;Wayland:x=1;xcb" gives foo, wayland, xcb. Without a named platform, either a
// Wayland display or a Wayland session puts wayland ahead of xcb. The X display is reported
// whichever platform is named. In the last two rows an option name is swallowed as a value by one
// reader and still obeyed by the other.
const Case kCases[] = {
    {"nothing given", {}, {kX, "", ""}},
    {"DISPLAY", {.display = ":77"}, {kX, "", ":77"}},
    {"Wayland display: Wayland first, then X",
     {.display = ":0", .waylandDisplay = "wayland-0"},
     {kWaylandThenX, "", ":0"}},
    {"Wayland session", {.display = ":0", .sessionType = "wayland"}, {kWaylandThenX, "", ":0"}},
    {"X session", {.display = ":0", .sessionType = "x11"}, {kX, "", ":0"}},
    {"platform named",
     {.platform = "offscreen", .display = ":0", .waylandDisplay = "w", .sessionType = "wayland"},
     {{"offscreen"}, "", ":0"}},
    {"options after a colon, any case",
     {.platform = "XCB:nograb", .display = ":1"},
     {kX, "", ":1"}},
    {"several, in turn",
     {.platform = "foo;Wayland:x=1;xcb", .display = ":1"},
     {{"foo", "wayland", "xcb"}, "", ":1"}},
    {"an empty entry is tried as named", {.platform = ";xcb"}, {{"", "xcb"}, "", ""}},
    {"-platform wins over the environment",
     {.platform = "foo", .display = ":1", .args = {"-platform", "xcb"}},
     {kX, "", ":1"}},
    {"--platform, the last one counts",
     {.args = {"--platform", "foo", "file", "-platform", "minimal"}},
     {{"minimal"}, "", ""}},
    {"-platform without a value is ignored",
     {.platform = "offscreen", .args = {"-platform"}},
     {{"offscreen"}, "", ""}},
    {"-display wins over DISPLAY", {.display = ":77", .args = {"-display", ":1"}}, {kX, "", ":1"}},
    {"an empty -display leaves DISPLAY",
     {.display = ":77", .args = {"--display", ""}},
     {kX, "", ":77"}},
    {"plugin folder from the environment", {.pluginPath = "/opt/qpa"}, {kX, "/opt/qpa", ""}},
    {"plugin folder from the command line",
     {.pluginPath = "/opt/qpa", .args = {"-platformpluginpath", "/usr/local/qpa"}},
     {kX, "/usr/local/qpa", ""}},
    // The application object and the X platform each read their own options and
    // pass over the other's, values and all.
    {"-display's value is an option of the application's",
     {.args = {"-display", "-platform", "minimal"}},
     {{"minimal"}, "", "-platform"}},
    {"-platform's value is an option of the X platform's",
     {.args = {"-platform", "-display", ":5"}},
     {{"-display"}, "", ":5"}},
};

// QCOMPARE on string lists reports the first entry that differs, which a plain vector comparison
// would not.
QStringList list(const std::vector<std::string>& v) {
    QStringList out;
    for (const std::string& e : v)
        out << QString::fromStdString(e);
    return out;
}

}  // namespace

class DisplayRequestTest : public QObject {
    Q_OBJECT
  private slots:
    void readAsQtReadsIt_data();
    void readAsQtReadsIt();
};

// Qt Test calls this before the test of the same name and runs that test once per row. Rows carry
// only an index, so the settings types need no registration with Qt's meta-type system.
void DisplayRequestTest::readAsQtReadsIt_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i)
        QTest::newRow(kCases[i].name) << i;
}

void DisplayRequestTest::readAsQtReadsIt() {
    QFETCH(int, index);
    const Case& c = kCases[index];
    // The settings go in as an argument, so no case has to change the environment of the test
    // process.
    const DisplayRequest r = displayRequest(c.given);
    QCOMPARE(list(r.platforms), list(c.tried.platforms));
    QCOMPARE(QString::fromStdString(r.pluginPath), QString::fromStdString(c.tried.pluginPath));
    QCOMPARE(QString::fromStdString(r.xDisplay), QString::fromStdString(c.tried.xDisplay));
}

// Runs without an application object, so the test itself needs neither a display nor a platform
// plugin.
QTEST_APPLESS_MAIN(DisplayRequestTest)
#include "display_request_test.moc"
