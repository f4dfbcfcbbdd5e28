// A whole calculation entered with the mouse only, as a user enters it.
#include <QProgressBar>
#include <QTest>

#include "model/colors.h"
#include "model/number_text.h"
#include "ui/system_colors.h"
#include "ui_test_support.h"

using namespace uitest;

class CalculationFlowTest : public QObject {
    Q_OBJECT
  private slots:
    // Fixes the separator, so the expected texts do not depend on the regional settings of the
    // machine.
    void initTestCase() { setRegionalDecimalSeparator("."); }
    void fiveFloorExample();
};

// The expected figures follow by hand: 6 channels take 7.5 * lg 5 = 5.2422 off 100, which leaves
// 94.7578, and tap 24 brings floor 5 to 70.7578. Each floor down loses another 1.5492, so floor 4
// has 93.2086 at its input and 69.2086 at its outlet.
void CalculationFlowTest::fiveFloorExample() {
    auto form = shownForm();
    Form1& f = *form;
    MessageWatcher boxes;

    // 5 floors of 3 m, "Commscop" "F5967BV" (11.64 dB per 100 m), VHF, amplifier 100,
    // precision 1, "LANS" "О-2": arrow clicks, clicks in the track and list choices.
    QVERIFY(enterFiveFloorExample(f, boxes));
    UITEST_VERIFY_MESSAGES(boxes);

    // What the inputs show before the run.
    QCOMPARE(shownText(f, Ctl::zeptxt), QStringLiteral("5"));
    // The bar counts half-metres: 6 steps read as 3.
    QCOMPARE(shownText(f, Ctl::megtxt), QStringLiteral("3"));
    QCOMPARE(shownText(f, Ctl::urovtxt), QStringLiteral("100"));
    QCOMPARE(shownText(f, Ctl::kabel), QStringLiteral("Commscop"));
    QCOMPARE(shownText(f, Ctl::CommScope), QStringLiteral("F5967BV"));
    QCOMPARE(shownText(f, Ctl::OTV), QStringLiteral("LANS"));
    QCOMPARE(backColour(f, Ctl::IND_2), toQColor(colors::kLampOn));
    QCOMPARE(backColour(f, Ctl::KN_L), toQColor(colors::kLampOn));
    QCOMPARE(backColour(f, Ctl::ini_1), toQColor(colors::kLampOn));
    QCOMPARE(f.model().params.poteriL, 11.64);

    QVERIFY(click(f, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);

    // Levels are kept as text, so every digit shown is compared and no tolerance hides a small
    // drift.
    struct Floor {
        int n;
        const char* tap;
        const char* level;
    };
    const Floor expected[] = {
        {5, "24", "70.7577790675675"}, {4, "24", "69.2085790675675"}, {3, "20", "71.6593790675675"},
        {2, "20", "70.1101790675675"}, {1, "20", "68.5609790675675"},
    };
    for (const Floor& e : expected) {
        QCOMPARE(shownText(f, etBox(e.n)), QString::fromLatin1(e.tap));
        QCOMPARE(shownText(f, otvodBox(e.n)), QString::fromLatin1(e.level));
        QVERIFY(f.toolkit().widget(etBox(e.n))->isVisible());
        // All five levels lie above 50, so none may carry the low-level colour.
        QCOMPARE(backColour(f, otvodBox(e.n)), toQColor(colors::kResults));
    }
    // The first floor beyond the network: its box is hidden, not just empty.
    QVERIFY(!f.toolkit().widget(etBox(6))->isVisible());
    // Rounding is off, so the box keeps the fraction while the report below gives 94.
    QCOMPARE(shownText(f, Ctl::USTA), QStringLiteral("94.7577790675675"));
    // The bar counts down with the floors and ends at 0 after floor 1.
    QCOMPARE(find<QProgressBar>(f, "PROZ")->value(), 0);

    // Cable length is 5 * 3 = 15 m and its loss 15 * 0.1164 = 1.746 dB. Lines are compared with a
    // bare \n, although the reference calculation builds its report with \r\n.
    const QString report = QStringLiteral(
        "\tПАРАМЕТРЫ СЕТИ\n"
        "Объект\t\t 5 этажей\n"
        "Кабель\t\t 15 метра(ов)\n"
        "Усилитель\t 100Дбмкв\n"
        "Уровень сети\t 94Дбмкв\n"
        "Абонент отвод\t 70Дбмкв\n"
        "Разброс уровня\t от 65 до 75Дб\n"
        "Трансляция\t 6 каналов\n"
        "Потери кабеля\t 1.746Дб\n");
    QCOMPARE(shownText(f, Ctl::Textout), report);

    // The same run again gives the same panel and asks nothing.
    QVERIFY(click(f, "ld"));
    UITEST_VERIFY_MESSAGES(boxes);
    // Floor 1 depends on every floor above it, so anything left over from the first run would show
    // here.
    QCOMPARE(shownText(f, otvodBox(1)), QStringLiteral("68.5609790675675"));
    QCOMPARE(shownText(f, Ctl::Textout), report);
}

QTEST_MAIN(CalculationFlowTest)
#include "calculation_flow_test.moc"
