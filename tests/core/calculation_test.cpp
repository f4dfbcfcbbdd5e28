// The calculation against the worked examples of the riser walk, the tap selection,
// the display and the report. Levels are compared exactly: the algorithm fixes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "model/colors.h"
#include "model/tap_catalogue.h"
#include "texts.h"

namespace {

// A parameter set entered directly, everything checked already entered: the riser of
// the worked examples (3 m floors, 11.64 dB per 100 m at VHF, 6 channels, target 70,
// spread 10, precision 1) with the 2-outlet "LANS" table.
class Calculation : public ::testing::Test, public FormFixture {
  protected:
    // Writes straight into the parameters instead of going through the controls, so a test starts
    // from a complete network and changes only what it is about. The tap table is set by hand
    // because assigning markaOtv loads none.
    explicit Calculation(ControlView::Mode mode = ControlView::Mode::Deferred) : FormFixture(mode) {
        NetworkParams& p = form.params;
        p.etazhi = 5;
        p.vysota = 3;
        p.markaKab = 2;
        p.tipKab = 3;
        p.poteriL = 11.64;
        p.poteriU = 20.08;
        p.urovenUs = 100;
        p.markaOtv = kTapBrandLans;
        p.tochnost = 1;
        p.diapazon = 0;
        form.taps = katalogOtv(kTapBrandLans, 2);
    }

    void run() { form.send(Ev::ld); }

    // Listed from the top because the walk goes down from there: the first value belongs to the
    // floor fed with the full network level.
    std::vector<double> tapsFromTop() const {
        std::vector<double> v;
        for (int n = form.params.etazhi; n >= 1; --n)
            v.push_back(form.floors[n].otv);
        return v;
    }
    std::vector<double> levelsFromTop() const {
        std::vector<double> v;
        for (int n = form.params.etazhi; n >= 1; --n)
            v.push_back(form.floors[n].otvod);
        return v;
    }
};

// The same, with every write handed to the toolkit at once, for the tests that read
// the recorded sequence of USTA texts, reports or progress values.
class CalculationWrites : public Calculation {
  protected:
    CalculationWrites() : Calculation(ControlView::Mode::Immediate) {}
};

using Levels = std::vector<double>;

// The expected numbers fit 7.5 * 0.43429 * ln(n - 1). For 6 channels that is 3.257175 * 1.609438 =
// 5.24222, where an unrounded log10 would give 5.24228, so the exact comparison also pins the
// rounded factor. Two channels give ln 1 = 0, which later tests use to make the network level
// equal the amplifier level.
TEST(ChannelCorrection, IsSevenAndAHalfDbPerDecadeWithTheShortFactor) {
    EXPECT_EQ(kanPopravka(6), 5.242220932432541);
    EXPECT_EQ(kanPopravka(2), 0.0);
    EXPECT_NEAR(kanPopravka(99), 14.9340, 5e-5);
    EXPECT_EQ(100 - kanPopravka(6), 94.75777906756745);
}

// The network level is 100 - 5.2422 = 94.7578. At floor 5 the 24 dB tap gives 70.7578 and the 20
// dB tap 74.7578; the window narrows from 65..75 to 66..74 and drops the second. Each floor down
// then loses 3 m * 0.1164 = 0.3492 dB of cable and the through loss of the tap above, 1.2 here, so
// floor 4 is fed 93.2086 and gets 69.2086.
TEST_F(CalculationWrites, FiveFloorsGetTheirTapsAndLevels) {
    run();
    EXPECT_EQ(tapsFromTop(), (Levels{24, 24, 20, 20, 20}));
    EXPECT_EQ(levelsFromTop(), (Levels{70.757779067567455, 69.208579067567456, 71.659379067567457,
                                       70.110179067567458, 68.560979067567459}));
    EXPECT_EQ(tk.text(Ctl::USTA), "94.7577790675675");
    // Progress counts the floors still to do, so a full pass ends at 0.
    EXPECT_EQ(tk.progress, (std::vector<float>{4, 3, 2, 1, 0}));
    EXPECT_EQ(form.params.poteriM, 0.1164);
    EXPECT_TRUE(tk.messages.empty());
    EXPECT_EQ(tk.text(etBox(5)), "24");
    EXPECT_EQ(tk.text(Ctl::OTVOD_1), "68.5609790675675");
    // Floors are numbered from 1; row 0 stays zero.
    EXPECT_EQ(form.floors[0], FloorRow{});
}

// If the cut level were carried down, floor 4 would be fed 94 - 1.5492 = 92.4508 and store 68. It
// stores 69 because 93.2086 is carried and only the result 69.2086 is cut.
TEST_F(Calculation, WholeNumberSwitchCutsStoredLevelsButNotTheLevelCarriedDown) {
    form.params.okrugl = 1;
    run();
    EXPECT_EQ(tapsFromTop(), (Levels{24, 24, 20, 20, 20}));
    EXPECT_EQ(levelsFromTop(), (Levels{70, 69, 71, 70, 68}));
    EXPECT_EQ(tk.text(Ctl::USTA), "94");
    EXPECT_EQ(tk.text(otvodBox(5)), "70");
}

// The start level 104.7578 leaves 80.7578 behind even the largest tap, above the bound of 75. Each
// lowering takes one precision step of 1 dB, and the sixth reaches 98.7578, where 24 dB gives
// 74.7578.
TEST_F(CalculationWrites, TopFloorLevelIsLoweredUntilOneTapFits) {
    form.params.etazhi = 9;
    form.params.urovenUs = 110;
    run();
    EXPECT_EQ(tapsFromTop(), (Levels{24, 24, 24, 24, 24, 20, 20, 16, 16}));
    EXPECT_EQ(form.floors[9].otvod, 74.757779067567455);
    EXPECT_EQ(form.floors[1].otvod, 70.064179067567466);
    // The pass starts at urSeti; then six lowerings, the last one kept.
    EXPECT_EQ(tk.ustaTexts,
              (std::vector<std::string>{"104.757779067567", "103.757779067567", "102.757779067567",
                                        "101.757779067567", "100.757779067567", "99.7577790675675",
                                        "98.7577790675675"}));
    EXPECT_EQ(form.lastRun().lowerings, 6);
    // The report shows the network level, never the lowered one.
    EXPECT_NE(tk.text(Ctl::Textout).find("Уровень сети\t 104Дбмкв\r\n"), std::string::npos);
}

// Each pass starts one precision step below the start of the one before, whatever lowering
// happened inside it: pass 13 starts at 104.7578 - 12 = 92.7578. The search ends when floor 1 gets
// 8, the smallest tap of this table apart from the 5.1 divider row.
TEST_F(Calculation, ShiftModeLowersTheNetworkLevelUntilFloorOneGetsTheSmallestTap) {
    form.params.etazhi = 9;
    form.params.urovenUs = 110;
    form.params.sdvig = 1;
    run();
    EXPECT_EQ(form.lastRun().passes, 13);
    EXPECT_EQ(tapsFromTop(), (Levels{24, 20, 20, 20, 16, 16, 12, 10, 8}));
    EXPECT_EQ(tk.text(Ctl::USTA), "92.7577790675675");
    EXPECT_EQ(tk.text(Ctl::et_1), "8");
    EXPECT_TRUE(tk.messages.empty());
}

// With terDel at 7 the 5.1 dB divider row counts as the smallest tap, which takes one more pass
// than without it: 104.7578 - 13 = 91.7578. The box shows the divider's letters in place of 5.1.
TEST_F(Calculation, WithTheDividerOnTheShiftSearchAimsAtTheDivider) {
    form.params.etazhi = 9;
    form.params.urovenUs = 110;
    form.params.sdvig = 1;
    form.params.terDel = 7;
    run();
    EXPECT_EQ(form.lastRun().passes, 14);
    EXPECT_EQ(form.floors[1].otv, 5.1);
    EXPECT_EQ(form.floors[1].otvod, 68.964179067567486);
    EXPECT_EQ(tk.text(Ctl::USTA), "91.7577790675675");
    EXPECT_EQ(tk.text(Ctl::et_1), "Т.Д.");
    EXPECT_EQ(tk.text(Ctl::OTVOD_1), "68.9641790675675");

    // The parameters still describe the same network, so the search ends at the same level and the
    // text is cut from 91.7578 to 91.
    form.params.okrugl = 1;
    run();
    EXPECT_EQ(tk.text(Ctl::USTA), "91");
}

// One redraw belongs to the preparation and one to the single pass. No floor lies below, so the
// only progress value is 0.
TEST_F(CalculationWrites, SingleFloorIsTheTopFloor) {
    form.params.etazhi = 1;
    run();
    EXPECT_EQ(form.lastRun().passes, 1);
    EXPECT_EQ(form.lastRun().redraws, 2);
    EXPECT_EQ(tk.progress, (std::vector<float>{0}));
    EXPECT_NE(form.floors[1].otv, 0);
}

// Shift mode is on to show that a failed selection ends the whole search: one message and no
// second pass.
TEST_F(CalculationWrites, EmptyTapTableLowersToSeventyThenStops) {
    form.taps = TapTable{};
    form.params.urovenUs = 91;
    form.params.kanaly = 99;
    form.params.sdvig = 1;
    run();
    ASSERT_EQ(tk.messages, std::vector<std::string>{std::string(texts::kTapBrandMissing)});
    // 76.0660 at the pass start, then one step at a time down to the first level not above 70.
    ASSERT_EQ(tk.ustaTexts.size(), 8u);
    // The prefix is cut, not rounded: 91 - 14.93404 = 76.06596 gives 76.0659.
    EXPECT_EQ(tk.ustaTexts.front().substr(0, 7), "76.0659");
    EXPECT_EQ(tk.ustaTexts[1].substr(0, 7), "75.0659");
    EXPECT_EQ(tk.ustaTexts.back().substr(0, 7), "69.0659");
    EXPECT_TRUE(tk.progress.empty());
    for (const FloorRow& f : form.floors)
        EXPECT_EQ(f, FloorRow{});
    // Only the redraw of the preparation ran, so its report still has level 0.
    EXPECT_NE(tk.text(Ctl::Textout).find("Уровень сети\t 0Дбмкв"), std::string::npos);
}

TEST_F(Calculation, LoweringWithFineStepsStopsAtTheFirstLevelNotAboveSeventy) {
    form.taps = TapTable{};
    form.params.urovenUs = 71;
    form.params.kanaly = 2;
    form.params.tochnost = 0.01;
    run();
    // 71 less 0.01 a hundred times, subtracted one at a time, is just above 70.
    double level = 71;
    // The expected count and text come from the same repeated subtraction in double, because the
    // rounding error of each step adds up. A closed form such as 71 - n * 0.01 could end on
    // another last digit.
    long steps = 0;
    while (level > 70) {
        level -= 0.01;
        ++steps;
    }
    EXPECT_EQ(form.lastRun().lowerings, steps);
    EXPECT_EQ(tk.text(Ctl::USTA), toDisplayText(level));
    EXPECT_EQ(tk.messages.size(), 1u);
}

// Whole numbers subtract exactly, so the level meets 70 itself. Lowering goes on only while the
// level is above 70.
TEST_F(CalculationWrites, LoweringThatReachesSeventyExactlyStopsWithoutAnotherStep) {
    form.taps = TapTable{};
    form.params.urovenUs = 72;
    form.params.kanaly = 2;
    run();
    EXPECT_EQ(tk.ustaTexts, (std::vector<std::string>{"72", "71", "70"}));
    EXPECT_EQ(tk.messages.size(), 1u);
}

// One floor's choice at the top floor, with 2 channels so that urSeti is the amplifier
// level: {amplifier, spread, precision, tap chosen, outlet level, USTA at the end}.
struct TopFloorCase {
    int amplifier;
    int spread;
    double precision;
    double tap;
    double level;
    std::string usta;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case
// instead of printing raw bytes.
void PrintTo(const TopFloorCase& c, std::ostream* os) {
    *os << "amplifier " << c.amplifier << ", spread " << c.spread << ", precision " << c.precision;
}

class TopFloor : public Calculation, public ::testing::WithParamInterface<TopFloorCase> {};

// The single floor is fed the amplifier level itself, with no cable or through loss before it.
TEST_P(TopFloor, ChoosesTheOneTapInsideTheWindow) {
    const TopFloorCase& c = GetParam();
    form.params.etazhi = 1;
    form.params.kanaly = 2;
    form.params.urovenUs = c.amplifier;
    form.params.razbros = c.spread;
    form.params.tochnost = c.precision;
    run();
    EXPECT_TRUE(tk.messages.empty());
    EXPECT_EQ(form.floors[1].otv, c.tap);
    EXPECT_EQ(form.floors[1].otvod, c.level);
    EXPECT_EQ(tk.text(Ctl::USTA), c.usta);
}

// Both window bounds are exclusive, and each narrowing moves them inward by the precision. For 93
// with spread 10, 69 and 73 both fit 65..75; at 67..73 the 73 lies on the bound and drops out,
// leaving 69. For 95 with spread 5, 95 - 24 = 71 is the one level inside 67.5..72.5, so nothing is
// lowered.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopFloor,
    ::testing::Values(
        // 99 - 24 = 75 lies on the bound: lowered once, then 74.
        TopFloorCase{99, 10, 1, 24, 74, "98"},
        // 68 and 72 both fit until the window narrows to 68..72 and loses both; the
        // level is then lowered within that narrowed window.
        TopFloorCase{92, 10, 1, 20, 71, "91"},
        // Spread 5: window 67.5..72.5; 72 - 24 = 48 no, 72 - 20 = 52 no, ..., lowered.
        TopFloorCase{95, 5, 1, 24, 71, "95"}, TopFloorCase{93, 10, 1, 24, 69, "93"}));

// Only the top floor answers an empty window by lowering the level. A lower floor that loses all
// its candidates ends the run with the message.
TEST_F(Calculation, NothingFittingBelowTheTopFloorShowsTheSpreadMessageOverTheResultsSoFar) {
    // Floor 2 at 94 takes the 24 dB tap; 0.8 dB of cable and 1.2 dB through loss leave
    // 92 at floor 1, where 68 and 72 both leave the window in the same narrowing.
    form.params.etazhi = 2;
    form.params.vysota = 1;
    form.params.poteriL = 80;
    form.params.kanaly = 2;
    form.params.urovenUs = 94;
    // A two-floor run never writes 7, so the 1 read below must come from floor 2 being done.
    tk.setProgress(7);
    run();
    ASSERT_EQ(tk.messages, std::vector<std::string>{std::string(texts::kSpread)});
    // Writes are deferred in this fixture, so the state recorded while the message was up shows
    // that the results reached the controls before it.
    const MemoryToolkit::State& under = tk.statesAtMessages[0];
    EXPECT_EQ(under[etBox(2)].text, "24");
    EXPECT_EQ(under[otvodBox(2)].text, "70");
    EXPECT_EQ(under[etBox(2)].backColor, colors::kResults);
    EXPECT_EQ(under[Ctl::et_1].text, "0");
    EXPECT_EQ(under[Ctl::et_1].backColor, colors::kLowLevel);
    EXPECT_EQ(under.progress, 1.0f);
    EXPECT_EQ(form.floors[1], FloorRow{});
}

TEST_F(Calculation, ShiftPassStoppedLowerDownLeavesThePreviousPassBelow) {
    // Pass 3 starts at 100.7578: floors 3 and 2 take 30 dB, floor 1 finds nothing and
    // still holds what pass 2 gave it.
    form.params.etazhi = 3;
    form.params.urovenUs = 108;
    form.params.sdvig = 1;
    form.params.markaOtv = kTapBrandRtm;
    form.taps = katalogOtv(kTapBrandRtm, 3);
    run();
    EXPECT_EQ(form.lastRun().passes, 3);
    ASSERT_EQ(tk.messages, std::vector<std::string>{std::string(texts::kSpread)});
    const MemoryToolkit::State& under = tk.statesAtMessages[0];
    EXPECT_EQ(under[otvodBox(3)].text, "70.7577790675675");
    EXPECT_EQ(under[otvodBox(2)].text, "69.4085790675675");
    // In pass 3 floor 1 is fed 98.0594, where the 30 and 27 dB taps give 68.0594 and 71.0594. Both
    // lie inside 68..72 and both fall outside 69..71, so nothing is chosen. The box keeps 99.0594
    // - 30 = 69.0594 from pass 2, which started 1 dB higher.
    EXPECT_EQ(under[Ctl::OTVOD_1].text, "69.0593790675675");
    EXPECT_EQ(under[Ctl::USTA].text, "100.757779067567");
}

TEST_F(Calculation, DividerRowIsACandidateAtEveryFloorOnlyWhenSwitchedOn) {
    // At 76 only the 8 dB tap fits (68); with the divider 70.9 fits too and is nearer
    // the target, so it outlasts 68 when the window narrows.
    form.params.etazhi = 1;
    form.params.kanaly = 2;
    form.params.urovenUs = 76;
    run();
    EXPECT_EQ(form.floors[1].otv, 8);
    EXPECT_EQ(tk.text(Ctl::et_1), "8");
    // Now 68 and 76 - 5.1 = 70.9 are both inside 67..73. At 68..72 the 68 lies on the bound and
    // drops out, which leaves the divider.
    form.params.terDel = 7;
    run();
    EXPECT_EQ(form.floors[1].otv, 5.1);
    EXPECT_EQ(tk.text(Ctl::et_1), "Т.Д.");
}

// All fifteen rows are redrawn whatever the floor count, so rows above the top of the network take
// the colour and the 0 of an empty row.
TEST_F(Calculation, DisplayColoursFloorsWithoutResultsAndLeavesVisibilityAlone) {
    run();
    for (int n = 1; n <= 15; ++n) {
        const bool done = n <= 5;
        EXPECT_EQ(tk[etBox(n)].backColor, done ? colors::kResults : colors::kLowLevel) << n;
        EXPECT_EQ(tk[otvodBox(n)].backColor, done ? colors::kResults : colors::kLowLevel) << n;
        if (!done) {
            EXPECT_EQ(tk[etBox(n)].text, "0");
        }
        EXPECT_FALSE(tk[etBox(n)].visible);  // only the floors scroll bar shows rows
    }
    EXPECT_TRUE(tk.visibility.empty());
}

// Ten floors fill rows that a five-floor run does not reach. Were the table not cleared, rows 6 to
// 10 would still hold taps of the first run.
TEST_F(Calculation, EveryRunStartsFromAZeroedFloorTable) {
    form.params.etazhi = 10;
    form.params.urovenUs = 120;
    run();
    EXPECT_NE(form.floors[8].otv, 0);
    form.params.etazhi = 5;
    form.params.urovenUs = 100;
    run();
    for (int n = 6; n <= 15; ++n)
        EXPECT_EQ(form.floors[n], FloorRow{}) << n;
}

// ---- The report ---------------------------------------------------------------

TEST_F(CalculationWrites, ReportListsTheNetwork) {
    // Five heights of 2.5 m make 12.5 m of cable, and 12.5 * 0.1164 = 1.455 dB. The spread of 10
    // is split evenly around 70, and the network level 94.7578 is cut to 94.
    form.params.vysota = 2.5;
    run();
    EXPECT_EQ(tk.text(Ctl::Textout),
              "\tПАРАМЕТРЫ СЕТИ\r\n"
              "Объект\t\t 5 этажей\r\n"
              "Кабель\t\t 12.5 метра(ов)\r\n"
              "Усилитель\t 100Дбмкв\r\n"
              "Уровень сети\t 94Дбмкв\r\n"
              "Абонент отвод\t 70Дбмкв\r\n"
              "Разброс уровня\t от 65 до 75Дб\r\n"
              "Трансляция\t 6 каналов\r\n"
              "Потери кабеля\t 1.455Дб\r\n");
    // The first report of the run, before the network level is known, shows 0.
    ASSERT_FALSE(tk.reports.empty());
    // The cable loss is right already in this first report, since it needs the parameters alone
    // and not the walk.
    EXPECT_NE(tk.reports.front().find("Уровень сети\t 0Дбмкв\r\n"), std::string::npos);
    EXPECT_NE(tk.reports.front().find("Потери кабеля\t 1.455Дб\r\n"), std::string::npos);
}

TEST_F(Calculation, ReportUsesAPointWhateverTheRegionalSeparator) {
    setRegionalDecimalSeparator(",");
    // An odd spread and a half-metre floor make the checked numbers fractional: 70 less and plus
    // 3.5, and 0.5 * 0.1164 = 0.0582.
    form.params.razbros = 7;
    form.params.etazhi = 1;
    form.params.vysota = 0.5;
    run();
    const std::string& r = tk.text(Ctl::Textout);
    EXPECT_NE(r.find("Разброс уровня\t от 66.5 до 73.5Дб\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("Кабель\t\t 0.5 метра(ов)\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("Потери кабеля\t 0.0582Дб\r\n"), std::string::npos) << r;
    // The boxes use the regional one.
    EXPECT_NE(tk.text(Ctl::OTVOD_1).find(','), std::string::npos);
}

// The report multiplies by all five floors, giving 15 m and 1.746 dB, while the walk subtracts
// cable only between floors, four times 3 m here. The two therefore differ by one floor height.
TEST_F(Calculation, ReportCountsEveryFloorHeightOfCable) {
    run();
    const std::string& r = tk.text(Ctl::Textout);
    EXPECT_NE(r.find("Кабель\t\t 15 метра(ов)\r\n"), std::string::npos);
    EXPECT_NE(r.find("Потери кабеля\t 1.746Дб\r\n"), std::string::npos);
}

// Pass 13 starts at 92.7578, which the report cuts to 92. The start of a pass is what gets
// reported; lowering inside a pass is not.
TEST_F(Calculation, ReportNetworkLevelFallsPassByPassInShiftMode) {
    form.params.etazhi = 9;
    form.params.urovenUs = 110;
    form.params.sdvig = 1;
    run();
    EXPECT_NE(tk.text(Ctl::Textout).find("Уровень сети\t 92Дбмкв"), std::string::npos);
}

// ---- The checks ----------------------------------------------------------------

TEST_F(Calculation, UntouchedParametersShowTheGuideThenTheFloorsMessage) {
    // Puts the parameters back to their not-entered markers, over the values set by the
    // constructor.
    loadStartValues(form.params);
    const MemoryToolkit::State before = tk.state();
    // The second click must show the guide again: it depends on the parameters, not on whether it
    // has been shown before.
    for (int click = 0; click < 2; ++click) {
        tk.messages.clear();
        run();
        EXPECT_EQ(tk.messages, (std::vector<std::string>{std::string(texts::kGuide),
                                                         std::string(texts::kNoFloors)}));
    }
    EXPECT_EQ(tk.state(), before);
    EXPECT_EQ(std::count(texts::kGuide.begin(), texts::kGuide.end(), '\n'), 11);
}

// The first parameter not entered, in the order of the checks, and its message.
struct CheckCase {
    const char* name;
    // Writes the not-entered marker into one or two fields. It is a plain function pointer, so the
    // lambdas below must capture nothing.
    void (*unset)(NetworkParams&);
    std::string_view message;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class Checks : public Calculation, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Checks, FirstMissingParameterStopsTheRunAndWritesNothing) {
    run();  // a successful run first: a refused one must leave its results standing
    const MemoryToolkit::State before = tk.state();
    // The stored table is compared as well as the screen: a run that goes ahead clears it first,
    // so a refusal has to come before that step.
    const FloorTable floorsBefore = form.floors;
    tk.messages.clear();

    GetParam().unset(form.params);
    const NetworkParams paramsBefore = form.params;
    run();
    EXPECT_EQ(tk.messages, std::vector<std::string>{std::string(GetParam().message)});
    EXPECT_EQ(tk.state(), before);
    EXPECT_EQ(form.floors, floorsBefore);
    EXPECT_EQ(form.params.poteriM, paramsBefore.poteriM);
}

// The markers differ by field: 0 for floors and precision, 90 for the amplifier level and 255 for
// the rest. Where a case also unsets a later field, only the earlier message may appear, which
// fixes the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    InOrder, Checks,
    ::testing::Values(
        CheckCase{"Floors",
                  [](NetworkParams& p) {
                      p.etazhi = 0;
                      p.tochnost = 0;
                  },
                  texts::kNoFloors},
        CheckCase{"Height",
                  [](NetworkParams& p) {
                      p.vysota = 255;
                      p.diapazon = 255;
                  },
                  texts::kNoHeight},
        CheckCase{"CableBrand",
                  [](NetworkParams& p) {
                      p.markaKab = 255;
                      p.tipKab = 255;
                  },
                  texts::kNoCableBrand},
        CheckCase{"CableType", [](NetworkParams& p) { p.tipKab = 255; }, texts::kNoCableType},
        CheckCase{"Amplifier", [](NetworkParams& p) { p.urovenUs = 90; }, texts::kNoAmplifier},
        CheckCase{"TapBrand",
                  [](NetworkParams& p) {
                      p.markaOtv = 255;
                      p.diapazon = 255;
                  },
                  texts::kNoTapBrand},
        CheckCase{"Precision", [](NetworkParams& p) { p.tochnost = 0; }, texts::kNoPrecision},
        CheckCase{"Band", [](NetworkParams& p) { p.diapazon = 255; }, texts::kNoBand}),
    [](const auto& info) { return std::string(info.param.name); });

// Two neighbours in the order of the checks, both not entered: the earlier one's
// message alone.
INSTANTIATE_TEST_SUITE_P(Neighbours, Checks,
                         ::testing::Values(CheckCase{"HeightBeforeCableBrand",
                                                     [](NetworkParams& p) {
                                                         // The two fields of each pair are checked one right
                                                         // after the other, so swapping those two checks
                                                         // would change the message.
                                                         p.vysota = 255;
                                                         p.markaKab = 255;
                                                     },
                                                     texts::kNoHeight},
                                           CheckCase{"CableTypeBeforeAmplifier",
                                                     [](NetworkParams& p) {
                                                         p.tipKab = 255;
                                                         p.urovenUs = 90;
                                                     },
                                                     texts::kNoCableType},
                                           CheckCase{"AmplifierBeforeTapBrand",
                                                     [](NetworkParams& p) {
                                                         p.urovenUs = 90;
                                                         p.markaOtv = 255;
                                                     },
                                                     texts::kNoAmplifier},
                                           CheckCase{"TapBrandBeforePrecision",
                                                     [](NetworkParams& p) {
                                                         p.markaOtv = 255;
                                                         p.tochnost = 0;
                                                     },
                                                     texts::kNoTapBrand},
                                           CheckCase{"PrecisionBeforeBand",
                                                     [](NetworkParams& p) {
                                                         p.tochnost = 0;
                                                         p.diapazon = 255;
                                                     },
                                                     texts::kNoPrecision}),
                         [](const auto& info) { return std::string(info.param.name); });

// 91 is one above the marker 90 and must count as entered. The 20 dB tap then gives 71, which
// survives the narrowing with either step, so both runs reach a result.
TEST_F(Calculation, AmplifierAtNinetyOneAndEitherPrecisionPassTheChecks) {
    form.params.urovenUs = 91;
    form.params.kanaly = 2;
    form.params.etazhi = 1;
    for (double precision : {1.0, 0.01}) {
        form.params.tochnost = precision;
        tk.messages.clear();
        run();
        EXPECT_TRUE(tk.messages.empty()) << precision;
        EXPECT_NE(form.floors[1].otv, 0);
    }
}

// The brand is entered, so the check of markaOtv passes. Only the selection finds that there is no
// row to choose from, and it has a message of its own.
TEST_F(Calculation, TapBrandWithoutOutletCountPassesTheChecksAndStopsInTheSelection) {
    form.taps = TapTable{};
    run();
    EXPECT_EQ(tk.messages, std::vector<std::string>{std::string(texts::kTapBrandMissing)});
}

// One field away from its marker is enough to suppress the guide, and putting 95 back to 90 brings
// it back, so no record of earlier input decides it.
TEST_F(Calculation, GuideReturnsWhenEveryFieldIsBackAtItsMarker) {
    loadStartValues(form.params);
    form.params.urovenUs = 95;
    run();
    EXPECT_EQ(tk.messages, std::vector<std::string>{std::string(texts::kNoFloors)});
    form.params.urovenUs = 90;
    tk.messages.clear();
    run();
    EXPECT_EQ(tk.messages.size(), 2u);
    EXPECT_EQ(tk.messages[0], texts::kGuide);
}

}  // namespace
