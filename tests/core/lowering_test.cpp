// The top floor's lowering in small tap tables made for it, where the moments a
// lowering can meet are plain to see: several rows coming into the window with one
// lowering, a row jumping across a window no wider than a step, rows coming into a
// window that an earlier narrowing left. Each case is held to its worked result and
// to the plain algorithm, write for write.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/messages.h"
#include "form_fixture.h"
#include "reference_calc.h"

namespace {

// One cabled floor, 2 channels (the network level is the amplifier level), no shift
// mode: the top floor alone, with the first rows of the table given.
struct LoweringCase {
    const char* name;
    std::vector<TapRow> rows;
    int amplifier;
    int target;
    int spread;
    double precision;
    double tap;    // the tap chosen, 0 when the run ends with the tap-brand message
    double level;  // its outlet level
    std::size_t ustaWrites;
    std::string lastUsta;
    long lowerings;
    // The moments the case is about, as the plain algorithm meets them.
    bool severalCameIn;
    bool jumpedAcross;
    bool narrowedThenLowered;
};

void PrintTo(const LoweringCase& c, std::ostream* os) {
    *os << c.name;
}

class Lowering : public ::testing::TestWithParam<LoweringCase>, public FormFixture {
  protected:
    Lowering() : FormFixture(ControlView::Mode::Immediate) {
        const LoweringCase& c = GetParam();
        NetworkParams& p = form.params;
        p.etazhi = 1;
        p.vysota = 3;
        p.markaKab = 2;
        p.tipKab = 3;
        p.poteriL = 11.64;
        p.poteriU = 20.08;
        p.urovenUs = c.amplifier;
        p.kanaly = 2;
        p.urovenAb = c.target;
        p.razbros = c.spread;
        p.markaOtv = 0;
        p.tochnost = c.precision;
        p.diapazon = 0;
        p.terDel = kTerDelOff;
        for (std::size_t k = 0; k < c.rows.size(); ++k)
            form.taps[k] = c.rows[k];
    }
};

TEST_P(Lowering, EndsAsWorkedOutAndAsThePlainAlgorithmDoes) {
    const LoweringCase& c = GetParam();
    NetworkParams refParams = form.params;
    FloorTable refFloors{};
    RecordingToolkit refTk;
    reference::Moments moments;
    const RunStats expected = reference::raschet(refParams, form.taps, refFloors, &refTk, &moments);
    form.send(Ev::ld);

    if (c.tap == 0) {
        EXPECT_EQ(tk.messages, std::vector<std::string>{std::string(msg::kTapBrandMissing)});
    } else {
        EXPECT_TRUE(tk.messages.empty());
    }
    EXPECT_EQ(form.floors[1].otv, c.tap);
    EXPECT_EQ(form.floors[1].otvod, c.level);
    ASSERT_EQ(tk.ustaTexts.size(), c.ustaWrites);
    EXPECT_EQ(tk.ustaTexts.back(), c.lastUsta);
    EXPECT_EQ(form.lastRun().lowerings, c.lowerings);

    EXPECT_EQ(form.lastRun(), expected);
    EXPECT_EQ(form.floors, refFloors);
    EXPECT_EQ(form.params, refParams);
    EXPECT_EQ(tk.ustaTexts, refTk.ustaTexts);
    EXPECT_EQ(tk.messages, refTk.messages);
    EXPECT_TRUE(tk.state() == refTk.state());

    EXPECT_EQ(moments.severalCameIn > 0, c.severalCameIn);
    EXPECT_EQ(moments.jumpedAcross > 0, c.jumpedAcross);
    EXPECT_EQ(moments.narrowedThenLowered > 0, c.narrowedThenLowered);
}

INSTANTIATE_TEST_SUITE_P(
    SmallTables, Lowering,
    ::testing::Values(
        // Window 78.5..81.5. At 91 the 9.5 dB row gives 81.5, on the bound; at 90 both
        // rows come in (80.5 and 81.4), the window narrows to 79.5..80.5 and loses
        // both; at 89, in that window, 79.5 lies on the bound and 80.4 is chosen.
        LoweringCase{"SeveralRowsComeInWithOneLowering",
                     {{9.5, 1}, {8.6, 1}},
                     91,
                     80,
                     3,
                     1,
                     8.6,
                     89 - 8.6,
                     3,
                     "89",
                     2,
                     true,
                     false,
                     true},
        // Window 78.5..79.5, one step wide. The 11.5 dB row goes from 79.5, on the
        // upper bound, to 78.5, on the lower one; the 9.5 dB row does the same a
        // lowering later, and then the 8.6 dB row gives 79.4.
        LoweringCase{"RowJumpsAcrossAWindowOneStepWide",
                     {{11.5, 1}, {9.5, 1}, {8.6, 1}},
                     91,
                     79,
                     1,
                     1,
                     8.6,
                     88 - 8.6,
                     4,
                     "88",
                     3,
                     false,
                     true,
                     false},
        // Window 78.5..81.5: 79 and 81 fit, the window narrows to 79.5..80.5 and loses
        // both; at 90, 78 stays out and the 10 dB row comes into the narrowed window.
        LoweringCase{"RowComesIntoANarrowedWindow",
                     {{12, 1}, {10, 1}, {9.1, 1}},
                     91,
                     80,
                     3,
                     1,
                     10,
                     80,
                     2,
                     "90",
                     1,
                     false,
                     false,
                     true},
        // Window 79..81: at 90 both rows come in (80 and 80.9), the window narrows to
        // 80..80 and is closed; every row above it then jumps across it, down to 70.
        LoweringCase{"RowsJumpAcrossAClosedWindowDownToSeventy",
                     {{10, 1}, {9.1, 1}},
                     91,
                     80,
                     2,
                     1,
                     0,
                     0,
                     22,
                     "70",
                     21,
                     true,
                     true,
                     true},
        // Steps of 0.01 with rows 0.005 dB apart: they come in together at every
        // lowering and leave together at the next narrowing, until the window is
        // narrower than a step and they jump across it; the first level not above 70
        // is 69.99999999998926 after 2,100 subtractions.
        LoweringCase{"RowsHalfAStepApartNarrowTheWindowBelowAStep",
                     {{10, 1}, {9.995, 1}},
                     91,
                     79,
                     4,
                     0.01,
                     0,
                     0,
                     2101,
                     "69.9999999999893",
                     2100,
                     true,
                     true,
                     true}),
    [](const ::testing::TestParamInfo<LoweringCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
