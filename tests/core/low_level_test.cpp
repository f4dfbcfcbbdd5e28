// A floor is low only when its outlet level lies strictly below 50 dBuV: both of its
// boxes then change ground, the tap value box included.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form_fixture.h"
#include "model/tap_catalogue.h"

namespace {

// The two grounds of a floor's boxes after a run, as stored: the system colours
// tooltip background and inactive caption text.
constexpr Color kResultsGround = 0x80000018;
constexpr Color kLowLevelGround = 0x80000013;

class LowLevel : public ::testing::Test, public FormFixture {
  protected:
    void expectFloorOneOn(Color ground) const {
        EXPECT_EQ(tk[Ctl::et_1].backColor, ground);
        EXPECT_EQ(tk[Ctl::OTVOD_1].backColor, ground);
    }
};

TEST_F(LowLevel, RealNetworkWhoseFloorOneGetsFiftyKeepsTheResultsGround) {
    cases::replay(form, tk, cases::entry(cases::kFiftyAtFloorOne));
    tk.messages.clear();
    form.send(Ev::ld);
    ASSERT_TRUE(tk.messages.empty());
    ASSERT_EQ(form.floors[1].otvod, 50);
    EXPECT_EQ(tk.text(Ctl::OTVOD_1), "50");
    expectFloorOneOn(kResultsGround);
}

// Floor 1 alone, reached at 100 dBuV (2 channels), with a one-row tap table and a
// target of 55 +- 10 that no input gives, so that its level lands on the threshold
// or just below it.
struct ThresholdCase {
    const char* name;
    double tap;
    const char* shown;
    Color ground;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.name;
}

class Threshold : public LowLevel, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Threshold, DecidesTheGroundOfBothBoxes) {
    NetworkParams& p = form.params;
    p.etazhi = 1;
    p.vysota = 3;
    p.markaKab = 2;
    p.tipKab = kTipKabChosen;
    p.poteriL = 11.64;
    p.urovenUs = 100;
    p.kanaly = 2;
    p.urovenAb = 55;
    p.razbros = 20;
    p.markaOtv = kTapBrandLans;
    p.tochnost = 1;
    p.diapazon = 0;
    form.taps = TapTable{TapRow{GetParam().tap, 1}};
    form.send(Ev::ld);
    ASSERT_TRUE(tk.messages.empty());
    EXPECT_EQ(form.floors[1].otv, GetParam().tap);
    EXPECT_EQ(tk.text(Ctl::OTVOD_1), GetParam().shown);
    expectFloorOneOn(GetParam().ground);
}

INSTANTIATE_TEST_SUITE_P(Levels, Threshold,
                         ::testing::Values(ThresholdCase{"Fifty", 50, "50", kResultsGround},
                                           ThresholdCase{"JustBelow", 50.01, "49.99",
                                                         kLowLevelGround}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
