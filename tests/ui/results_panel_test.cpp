// "Очистка" and the blinking recommended level, on the real widgets.
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include "model/colors.h"
#include "model/number_text.h"
#include "ui/system_colors.h"
#include "ui_test_support.h"

using namespace uitest;

// Drives the real main window through shown widgets and compares what they display with the state
// of the model behind them. Two tests run a five-floor calculation, one completed and one stopped
// part way, then clear the panel and check what goes and what stays. The third follows the level
// text as timer ticks switch its colour. Each test builds its own form, so no entered values carry
// over between them.
class ResultsPanelTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the tests, so that calculated numbers are shown with a point, as in the
    // expected text "68.5609790675675".
    void initTestCase() { setRegionalDecimalSeparator("."); }
    void clearEmptiesTheResultsAndNothingElse();
    void clearAfterAStoppedRunKeepsTheProgress();
    void timerBlinksTheRecommendedLevel();
};

void ResultsPanelTest::clearEmptiesTheResultsAndNothingElse() {
    auto form = shownForm();
    Form1& f = *form;
    MessageWatcher boxes;
    QVERIFY(enterFiveFloorExample(f, boxes));
    QVERIFY(click(f, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);
    QCOMPARE(backColour(f, etBox(3)), toQColor(colors::kResults));
    // Taken after the run and before the clear, so the later comparisons are with what the run
    // really left.
    const NetworkParams params = f.model().params;
    const QString level = shownText(f, Ctl::USTA);
    const int progress = find<QProgressBar>(f, "PROZ")->value();

    QVERIFY(click(f, "Command3"));
    UITEST_VERIFY_MESSAGES(boxes);
    QCOMPARE(shownText(f, Ctl::Textout), QString());
    for (int n = 1; n <= 15; ++n) {
        for (Ctl c : {etBox(n), otvodBox(n)}) {
            QCOMPARE(shownText(f, c), QString());
            QCOMPARE(backColour(f, c), QColor(128, 128, 255));
        }
        // Clearing empties all 15 rows but leaves their visibility alone: rows 1 to 5 stay on
        // screen, 6 to 15 stay hidden.
        QCOMPARE(f.toolkit().widget(etBox(n))->isVisible(), n <= 5);
    }
    QCOMPARE(shownText(f, Ctl::USTA), level);
    QCOMPARE(find<QProgressBar>(f, "PROZ")->value(), progress);
    QVERIFY(f.model().params == params);
    QCOMPARE(backColour(f, Ctl::IND_2), toQColor(colors::kLampOn));

    // Text typed into the report box stays until "Очистка" empties it.
    auto* report = find<QPlainTextEdit>(f, "Textout");
    report->setFocus();
    QTest::keyClicks(report, "note");
    QCOMPARE(report->toPlainText(), QStringLiteral("note"));
    QVERIFY(click(f, "Command3"));
    QCOMPARE(report->toPlainText(), QString());

    // The unchanged parameters fill the panel again exactly as before.
    QVERIFY(click(f, "ld"));
    QCOMPARE(shownText(f, otvodBox(1)), QStringLiteral("68.5609790675675"));
    QCOMPARE(shownText(f, Ctl::USTA), level);
}

void ResultsPanelTest::clearAfterAStoppedRunKeepsTheProgress() {
    auto form = shownForm();
    Form1& f = *form;
    MessageWatcher boxes;
    QVERIFY(enterFiveFloorExample(f, boxes));
    // A spread of 1 dB: below the top floor no tap fits, and the run stops there.
    for (int i = 0; i < 9; ++i)
        QVERIFY(click(f, "MIN_0"));
    // Must come before the click, since the modal box comes up while the click is still being
    // handled.
    boxes.expect(asInBox(texts::kSpread));
    QVERIFY(click(f, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);
    const int progress = find<QProgressBar>(f, "PROZ")->value();
    // Without a progress above zero and a filled top row, the checks after the clear could pass
    // without proving anything.
    QVERIFY(progress > 0);
    QVERIFY(!shownText(f, etBox(5)).isEmpty());

    QVERIFY(click(f, "Command3"));
    QCOMPARE(find<QProgressBar>(f, "PROZ")->value(), progress);
    QCOMPARE(shownText(f, etBox(5)), QString());
}

void ResultsPanelTest::timerBlinksTheRecommendedLevel() {
    auto form = shownForm();
    Form1& f = *form;
    const QColor orange(255, 128, 0);
    // The text is hidden by drawing it in the box's own background colour; the text itself stays,
    // as the last check shows.
    const QColor hidden = backColour(f, Ctl::USTA);
    QCOMPARE(textColour(f, Ctl::USTA), orange);
    // The real timer: the first tick hides the text, the next one shows it.
    QTRY_COMPARE_WITH_TIMEOUT(textColour(f, Ctl::USTA), hidden, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(textColour(f, Ctl::USTA), orange, 2000);

    // With the real timer stopped while the text is orange, only the two ticks sent by hand change
    // it: the first hides, the second shows.
    f.timer()->stop();
    f.model().send(Ev::Timer1);
    QCOMPARE(textColour(f, Ctl::USTA), hidden);
    QCOMPARE(f.model().view().textColor(Ctl::USTA), colors::kDesktop);
    f.model().send(Ev::Timer1);
    QCOMPARE(textColour(f, Ctl::USTA), orange);
    QCOMPARE(shownText(f, Ctl::USTA), QStringLiteral("--------"));
}

QTEST_MAIN(ResultsPanelTest)
#include "results_panel_test.moc"
