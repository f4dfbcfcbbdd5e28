// W1 end to end through the real main window on the offscreen platform: from the
// click of "Расчет сети Вывод данных" until the last results are painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <memory>

#include "bare_walk.h"
#include "ui/form1.h"
#include "w1_case.h"
#include "w1_window.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "kabset_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns about every window's size hints.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && !msg.contains(QLatin1String("propagateSizeHints"))) {
            fprintf(stderr, "%s\n", qPrintable(msg));
        }
    });
    static QApplication a(argc, argv);
    return a;
}

void BM_Window(benchmark::State& state) {
    app();
    w1::BoxAnswerer boxes;
    auto form = std::make_unique<Form1>();
    form->show();
    while (!form->windowHandle()->isExposed())
        QApplication::processEvents();
    w1::enterInWindow(*form);
    QApplication::processEvents();
    const int setupBoxes = boxes.answered;

    auto* ld = qobject_cast<QPushButton*>(form->control(QStringLiteral("ld")));
    auto* usta = qobject_cast<QLineEdit*>(form->control(QStringLiteral("USTA")));
    const BareResult bare = bareWalk(w1::bareInput());
    bool same = true;
    for (auto _ : state) {
        ld->click();
        // The frame that shows the last results.
        form->repaint();
        state.PauseTiming();
        same = same && form->model().lastRun() == bare.stats &&
               form->model().floors == bare.floors &&
               usta->text() == QString::fromLatin1(cases::kW1Usta);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (setupBoxes != 5 || boxes.answered != setupBoxes) {
        state.SkipWithError("unexpected message boxes");
    } else if (!same) {
        state.SkipWithError("the window does not end as the bare loop does");
    }
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

}  // namespace

BENCHMARK(BM_Window)->Unit(benchmark::kMillisecond);
