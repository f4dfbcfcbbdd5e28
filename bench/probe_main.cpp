// Start-up time and memory of the program, measured from outside the benchmark:
//   kabset_probe first-frame [runs]   time from process start to the first frame of
//                                     the main window, each run a fresh process
//   kabset_probe w1                   starts, enters W1, runs it, reports peak memory
//   kabset_probe about-cycles [N]     resident memory over N visits to the About window,
//                                     closed by its close box and by "Возврат"
// The window starts as the program's main() starts it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "about_cycles.h"
#include "handlers/main_form.h"
#include "networks.h"
#include "ui/form1.h"
#include "ui/program_start.h"
#include "window_entry.h"

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Ends the event loop once the first frame of the window has been painted and handed
// to the window system (both happen in the same pass of the loop), and notes when.
class FirstFrame : public QObject {
  public:
    long long at = 0;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                at = monotonicNs();
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

  private:
    bool seen_ = false;
};

// One start of the window, as main() does it, until its first frame.
int childFirstFrame(int argc, char** argv, int out) {
    FirstFrame filter;
    const int rc = runProgram(argc, argv, [&](Form1& form) { form.installEventFilter(&filter); });
    if (rc != 0 || filter.at == 0) return rc != 0 ? rc : 1;
    if (write(out, &filter.at, sizeof filter.at) != static_cast<ssize_t>(sizeof filter.at))
        return 1;
    return 0;
}

int firstFrame(char** argv, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const long long t0 = monotonicNs();
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // A fresh process image, so that loading the libraries counts.
            const std::string fd = std::to_string(fds[1]);
            execl("/proc/self/exe", argv[0], "child-first-frame", fd.c_str(), nullptr);
            _exit(127);
        }
        close(fds[1]);
        long long t1 = 0;
        const bool got = read(fds[0], &t1, sizeof t1) == static_cast<ssize_t>(sizeof t1);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "kabset_probe: run %d failed\n", i + 1);
            return 1;
        }
        ms.push_back((t1 - t0) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf(
        "start to first frame over %d runs (%s): min %.1f ms, median %.1f ms, max %.1f ms\n", runs,
        platform.isEmpty() ? "default platform" : platform.constData(), ms.front(),
        ms[ms.size() / 2], ms.back());
    return 0;
}

int runW1(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication();
    Form1 form;
    form.show();
    bench::BoxAnswerer boxes;
    int rc = 1;
    QTimer::singleShot(0, [&] {
        bench::enterInWindow(form, cases::kW1);
        qobject_cast<QPushButton*>(form.control(QStringLiteral("ld")))->click();
        form.repaint();
        rc = form.model().lastRun() == cases::kW1Stats ? 0 : 1;
        QApplication::exit(0);
    });
    app.exec();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("W1 %s; peak resident memory %.1f MB\n", rc == 0 ? "ran as expected" : "FAILED",
                ru.ru_maxrss / 1024.0);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "child-first-frame") == 0 && argc > 2) {
        int qargc = 1;
        return childFirstFrame(qargc, argv, std::atoi(argv[2]));
    }
    if (std::strcmp(mode, "first-frame") == 0) {
        return firstFrame(argv, argc > 2 ? std::max(1, std::atoi(argv[2])) : 10);
    }
    if (std::strcmp(mode, "w1") == 0) {
        int qargc = 1;
        return runW1(qargc, argv);
    }
    if (std::strcmp(mode, "child-about-cycles") == 0 && argc > 3) {
        int qargc = 1;
        return aboutCyclesChild(qargc, argv, argv[2], std::max(100, std::atoi(argv[3])));
    }
    if (std::strcmp(mode, "about-cycles") == 0) {
        return aboutCycles(argv, argc > 2 ? std::max(100, std::atoi(argv[2])) : 10000);
    }
    std::fputs("usage: kabset_probe first-frame [runs] | w1 | about-cycles [N]\n", stderr);
    return 2;
}
