// The heaviest calculation known, entered with the mouse and run in the real window:
// it runs to its end without taking events, while its progress is drawn.
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include "model/number_text.h"
#include "ui_test_support.h"

using namespace uitest;

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class LongRunTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setRegionalDecimalSeparator("."); }
    void runsToItsEndWithoutTakingEvents();
};

void LongRunTest::runsToItsEndWithoutTakingEvents() {
    auto form = shownForm();
    Form1& f = *form;
    MessageWatcher boxes;
    // 15 floors 0.5 m apart, "Commscop" "F5967BV" at VHF, amplifier 129, 2 channels,
    // target 60, spread 20, "RTM" "О-1", precision 0.01, shift mode, terminating divider.
    QVERIFY(enterInWindow(f, cases::entry(cases::kW1), boxes));
    UITEST_VERIFY_MESSAGES(boxes);
    QCOMPARE(f.model().params.vysota, 0.5);
    QCOMPARE(f.model().params.urovenUs, 129);

    PaintCounter usta;
    f.toolkit().widget(Ctl::USTA)->installEventFilter(&usta);
    bool eventTaken = false;
    QTimer::singleShot(0, &f, [&] { eventTaken = true; });
    const QColor colourBefore = textColour(f, Ctl::USTA);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(click(f, "ld"));
    const qint64 ms = clock.elapsed();

    // No event was taken while the run went on, the timer's included; a run that
    // lasts longer than a redraw interval still drew its progress as it went.
    QVERIFY(!eventTaken);
    QCOMPARE(textColour(f, Ctl::USTA), colourBefore);
    if (ms > 150) QVERIFY2(usta.paints > 0, qPrintable(QString::number(ms)));
    UITEST_VERIFY_MESSAGES(boxes);
    QCOMPARE(shownText(f, Ctl::USTA), QString::fromLatin1(cases::kW1Usta));
    QCOMPARE(shownText(f, etBox(1)), QStringLiteral("6"));
    QTRY_VERIFY(eventTaken);
}

QTEST_MAIN(LongRunTest)
#include "long_run_test.moc"
