// W1 and W2 end to end through the real main window on the offscreen platform: from
// the click of "Расчет сети Вывод данных" until the last results are painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <memory>

#include "expected.h"
#include "networks.h"
#include "ui/form1.h"
#include "ui_test_support.h"
#include "window_entry.h"

namespace {

QApplication& app() {
    // QApplication keeps references to argc and argv, so both must last as long as it does.
    static int argc = 1;
    static char name[] = "kabset_bench";
    static char* argv[] = {name, nullptr};
    // Has to come before the QApplication is built, which is when the platform is chosen. A value
    // already set is kept.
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

void BM_Window(benchmark::State& state, const cases::Network& n) {
    app();
    // Must exist before the entry starts, since its notices wait for an answer.
    bench::BoxAnswerer boxes;
    auto form = std::make_unique<Form1>();
    form->show();
    // A repaint draws nothing until the window is exposed, so timing must not start earlier.
    while (!form->windowHandle()->isExposed())
        QApplication::processEvents();
    bench::enterInWindow(*form, n);
    QApplication::processEvents();
    // Boxes so far belong to the entry and must match its notices; a higher count after the loop
    // means a calculation raised one.
    const int setupBoxes = boxes.answered;

    auto* ld = qobject_cast<QPushButton*>(form->control(QStringLiteral("ld")));
    const bench::Expected& want = bench::expected(n);
    const std::size_t expectedBoxes = cases::entry(n).notices.size();
    bool same = true;
    for (auto _ : state) {
        ld->click();
        // The frame that shows the last results.
        form->repaint();
        // Checking the results is not part of the measured time.
        state.PauseTiming();
        same = same && form->model().lastRun() == want.stats && form->model().floors == want.floors;
        auto shows = [&](Ctl c) {
            return uitest::shownText(*form, c).toStdString() == want.controls[c].text;
        };
        same = same && shows(Ctl::USTA);
        // Goes through every floor box, not just those of the entered floors, so text left in an
        // unused one counts as a difference too.
        for (int f = 1; f <= kMaxFloors; ++f)
            same = same && shows(etBox(f)) && shows(otvodBox(f));
        // Events still queued are handled while the clock is stopped, so they are not charged to
        // the next iteration.
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (setupBoxes != static_cast<int>(expectedBoxes) || boxes.answered != setupBoxes) {
        state.SkipWithError("unexpected message boxes");
    } else if (!same) {
        state.SkipWithError("the window does not end as the plain algorithm does");
    }
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Window, W1, cases::kW1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Window, W2, bench::kW2)->Unit(benchmark::kMillisecond);
