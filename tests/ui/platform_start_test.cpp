// What the program prints while its platform starts, each case in a child process of
// its own: a fatal message from Qt while the start is covered becomes the program's
// one line and exit status 1, with nothing before it; one from the program's own
// making of its window goes out as Qt sends it, after what was held back; the other
// messages are held back and passed on once the start has gone well.
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <csignal>
#include <cstdio>
#include <string>

#include "ui/platform_start.h"

namespace {

enum class Step { WarnThenFatal, WarnUncoverThenFatal, WarnThenEnd };

struct Outcome {
    bool exited = false;  // else killed by a signal
    int code = 0;         // exit status or signal
    QString err;
};

void act(Step step) {
    PlatformStart starting("test");
    qWarning("held back");
    switch (step) {
        case Step::WarnThenFatal:
            qFatal("the platform failed");
        case Step::WarnUncoverThenFatal:
            starting.cover(false);
            qFatal("kabset: a stop of the program's own");
        case Step::WarnThenEnd:
            std::fputs("while starting\n", stderr);
            break;
    }
}

Outcome inChild(Step step) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        // As in the program: Qt's own message handler, and no test harness on abort.
        qInstallMessageHandler(nullptr);
        std::signal(SIGABRT, SIG_DFL);
        act(step);
        std::fflush(stderr);
        _exit(0);
    }
    close(fds[1]);
    std::string err;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        err.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome o;
    o.exited = WIFEXITED(status);
    o.code = o.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    o.err = QString::fromStdString(err);
    return o;
}

}  // namespace

class PlatformStartTest : public QObject {
    Q_OBJECT
  private slots:
    void whatComesOut_data();
    void whatComesOut();
};

void PlatformStartTest::whatComesOut_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("exited");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    QTest::newRow("Qt's fatal message while covered")
        << int(Step::WarnThenFatal) << true << 1
        << "kabset: display platform \"test\" could not be started\n";
    QTest::newRow("the program's own, not covered")
        << int(Step::WarnUncoverThenFatal) << false << int(SIGABRT)
        << "held back\nkabset: a stop of the program's own\n";
    QTest::newRow("a start that goes well")
        << int(Step::WarnThenEnd) << true << 0 << "while starting\nheld back\n";
}

void PlatformStartTest::whatComesOut() {
    QFETCH(int, step);
    QFETCH(bool, exited);
    QFETCH(int, code);
    QFETCH(QString, err);
    const Outcome o = inChild(static_cast<Step>(step));
    QCOMPARE(o.err, err);
    QCOMPARE(o.exited, exited);
    QCOMPARE(o.code, code);
}

QTEST_APPLESS_MAIN(PlatformStartTest)
#include "platform_start_test.moc"
