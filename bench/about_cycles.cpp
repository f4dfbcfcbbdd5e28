/*
 * Tracks how resident memory moves as the About window is opened and closed again and again. The
 * parent, aboutCycles, starts its own executable once for each way of closing, and the child
 * process runs aboutCyclesChild, which shows the real main window, repeats visit and prints one
 * line. Clicks are made directly, and waitUntil then turns the event loop until the windows reach
 * the wanted state. A wait that times out makes visit return false, the child exit with 1 and the
 * parent return 1.
 */
#include "about_cycles.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "ui/form1.h"
#include "ui/produkt.h"
#include "ui/program_start.h"

namespace {

// Resident memory in kB, from the second field of /proc/self/statm.
long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // The second field counts pages: 2560 pages of 4096 bytes give 2560 * 4 = 10240 kB. A file
    // that can't be read gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs events until done() holds; false after ten seconds without it.
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    QTimer tick;  // wakes the wait when no other event comes
    tick.start(20);
    while (!done()) {
        if (t.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // With no exec() loop running, processEvents leaves DeferredDelete events queued, so an
        // object released by deleteLater() goes only through this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool exposed(QWidget* w) {
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

// One visit: "О программе", the window is up, then it goes the chosen way.
bool visit(Form1& form, bool closeBox) {
    qobject_cast<QPushButton*>(form.control(QStringLiteral("Command4")))->click();
    // Turns null when the window is destroyed, so the waits below can go on testing it.
    QPointer<Produkt> about = form.about();
    if (!waitUntil([&] { return exposed(about); })) return false;
    if (closeBox) {
        about->close();  // what the close box sends: a close event, and the window goes
        return waitUntil([&] { return about.isNull(); });
    }
    about->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Holds whether the About window was hidden or destroyed; the main window must be up again
    // before the next visit clicks on it.
    return waitUntil([&] { return !exposed(about) && exposed(&form); });
}

}  // namespace

int aboutCyclesChild(int argc, char** argv, const char* way, int cycles) {
    const bool closeBox = std::strcmp(way, "close-box") == 0;
    QApplication app(argc, argv);
    setUpApplication();
    Form1 form;
    form.show();
    if (!waitUntil([&] { return exposed(&form); })) {
        std::fputs("kabset_probe: the main window did not come up\n", stderr);
        return 1;
    }
    const long at0 = residentKb();
    // Keeps the starting value if the run ends before cycle 100.
    long at100 = at0;
    for (int i = 1; i <= cycles; ++i) {
        if (!visit(form, closeBox)) {
            std::fprintf(stderr, "kabset_probe: cycle %d did not finish\n", i);
            return 1;
        }
        if (i == 100) at100 = residentKb();
    }
    const long atN = residentKb();
    std::printf(
        "About closed by %s: cycle 0 %.1f MB, cycle 100 %.1f MB, cycle %d %.1f MB; "
        "from cycle 100 to %d %+ld kB\n",
        closeBox ? "its close box" : "\"Возврат\"", at0 / 1024.0, at100 / 1024.0, cycles,
        atN / 1024.0, cycles, atN - at100);
    std::fflush(stdout);
    return 0;
}

int aboutCycles(char** argv, int cycles) {
    int rc = 0;
    for (const char* way : {"close-box", "return"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string n = std::to_string(cycles);
            execl("/proc/self/exe", argv[0], "child-about-cycles", way, n.c_str(), nullptr);
            // Reached only if execl fails; _exit leaves the parent's exit handlers and buffered
            // output alone, and 127 counts as a failure below.
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) rc = 1;
    }
    return rc;
}
