// The cable and tap catalogues, and the handlers that choose from them.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "model/cable_catalogue.h"
#include "model/colors.h"
#include "model/tap_catalogue.h"
#include "texts.h"

namespace {

// ---- Cable ----------------------------------------------------------------------

class Cable : public ::testing::Test, public FormFixture {
  protected:
    bool shown(Ctl c) const { return tk[c].visible; }
};

TEST_F(Cable, StartsWithNoCableAndEveryTypeListHidden) {
    for (Ctl c : {Ctl::CommScope, Ctl::Cavel, Ctl::Belden, Ctl::Medialink})
        EXPECT_FALSE(shown(c));
    // 255 marks the cable brand or type as not entered.
    EXPECT_EQ(form.params.markaKab, 255);
    EXPECT_EQ(form.params.tipKab, 255);
}

// The brand alone brings no losses: poteriL stays 0 until a type is chosen from the list it
// reveals.
TEST_F(Cable, CommscopShowsItsTypeListAndSetsTheBrandOnly) {
    choose(Ctl::kabel, kBrandCommscop);
    EXPECT_EQ(form.params.markaKab, 2);
    EXPECT_EQ(form.params.tipKab, 255);
    EXPECT_EQ(form.params.poteriL, 0);
    EXPECT_TRUE(shown(Ctl::CommScope));
    for (Ctl c : {Ctl::Cavel, Ctl::Belden, Ctl::Medialink})
        EXPECT_FALSE(shown(c));
}

// tipKab becomes 3 for all eight rows, so it records that a type was chosen and not which one. The
// choice shows in the losses alone: F59SSV has its own pair, and the other seven share 11.64 and
// 20.08.
TEST_F(Cable, EveryTypeSetsItsLosses) {
    choose(Ctl::kabel, kBrandCommscop);
    for (int r = 0; r < 8; ++r) {
        choose(Ctl::CommScope, r);
        const bool own = katalogKab[r].nazvanie == "F59SSV";
        EXPECT_EQ(form.params.poteriL, own ? 14.6 : 11.64) << r;
        EXPECT_EQ(form.params.poteriU, own ? 24.8 : 20.08) << r;
        EXPECT_EQ(form.params.tipKab, 3);
    }
    EXPECT_EQ(katalogKab[3].nazvanie, "F59SSV");
}

// Losses are held per 100 m and divided for the walk: 14.6 / 100 = 0.146. The band picks which
// loss is used, so after UHF the next run takes 24.8 and gives 0.248.
TEST_F(Cable, F59SSVGivesItsLossPerMetreToTheWalk) {
    enterFiveFloorNetwork();
    choose(Ctl::CommScope, 3);
    form.send(Ev::ld);
    EXPECT_EQ(form.params.poteriM, 0.146);
    form.send(Ev::UHF);
    form.send(Ev::ld);
    EXPECT_EQ(form.params.poteriM, 0.248);
}

// Choosing the brand again leaves the type and its losses alone, so the row marked in the list and
// the parameters still agree.
TEST_F(Cable, CommscopAgainKeepsTheTypeChosen) {
    choose(Ctl::kabel, kBrandCommscop);
    choose(Ctl::CommScope, 3);
    choose(Ctl::kabel, kBrandCommscop);
    EXPECT_EQ(form.params.tipKab, 3);
    EXPECT_EQ(form.params.poteriL, 14.6);
    EXPECT_EQ(tk.listIndex(Ctl::CommScope), 3);
}

// A brand without cable data shows its own list and leaves the cable not entered, so
// that a calculation cannot use the losses of a cable no longer shown.
struct OtherBrand {
    int index;
    Ctl list;
};

void PrintTo(const OtherBrand& c, std::ostream* os) {
    *os << kabelBrands[c.index];
}

class CableWithoutData : public Cable, public ::testing::WithParamInterface<OtherBrand> {};

// Only markaKab goes back to its marker; tipKab keeps 3. That is why returning to Commscop is
// enough for the second run to pass without choosing a type again.
TEST_P(CableWithoutData, ShowsItsListAndStopsTheNextCalculationAtTheBrand) {
    enterFiveFloorNetwork();
    choose(Ctl::kabel, GetParam().index);
    EXPECT_EQ(form.params.markaKab, 255);
    for (Ctl c : {Ctl::CommScope, Ctl::Cavel, Ctl::Belden, Ctl::Medialink}) {
        EXPECT_EQ(shown(c), c == GetParam().list);
    }
    form.send(Ev::ld);
    EXPECT_EQ(tk.messages, std::vector<std::string>{std::string(texts::kNoCableBrand)});

    choose(Ctl::kabel, kBrandCommscop);
    EXPECT_EQ(form.params.markaKab, 2);
    EXPECT_EQ(form.params.tipKab, 3);
    EXPECT_TRUE(shown(Ctl::CommScope));
    tk.messages.clear();
    form.send(Ev::ld);
    EXPECT_TRUE(tk.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Brands, CableWithoutData,
                         ::testing::Values(OtherBrand{kBrandBelden, Ctl::Belden},
                                           OtherBrand{kBrandCavel, Ctl::Cavel},
                                           OtherBrand{kBrandMediaLinr, Ctl::Medialink}));

TEST(CableLists, AreWordForWord) {
    // The blank after the name is part of the list text.
    EXPECT_EQ(kabelBrands[1], "Cavel ");
    EXPECT_EQ(kabelBrands[2], "Commscop");
    EXPECT_EQ(cavelTypes.back(), "SAT 602 DF2");
    EXPECT_EQ(medialinkTypes.front(), "M5967BV");
}

// ---- Tap catalogue --------------------------------------------------------------

struct TableCase {
    int brand;
    int outlets;
    // In each row the first number is the tap and the second the loss it adds for the floors
    // below, such as 1.2 dB behind the 24 dB tap of the 2-outlet LANS table.
    TapTable rows;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << tapBrands[c.brand] << " with " << c.outlets << " outlets";
}

class TapTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(TapTables, HoldTheirRowsExactly) {
    const TableCase& c = GetParam();
    EXPECT_EQ(katalogOtv(c.brand, c.outlets), c.rows);
}

// Row 7 is exempt from the rule that nothing follows an empty row, since the divider sits there:
// the 3-outlet LANS table ends 10, 0, 0, 8.1. It must still be smaller than the last tap before
// it.
TEST_P(TapTables, FallStrictlyWithTheTapsBeforeTheEmptyRows) {
    const TapTable& t = katalogOtv(GetParam().brand, GetParam().outlets);
    EXPECT_NE(t[0].otv, 0);
    // Larger than any tap in the tables, so row 0 passes the first comparison.
    double last = 1e9;
    bool emptySeen = false;
    for (int k = 0; k < 8; ++k) {
        if (t[k].otv == 0) {
            emptySeen = true;
            continue;
        }
        if (k < 7) {
            EXPECT_FALSE(emptySeen) << "tap after an empty row at " << k;
        }
        EXPECT_LT(t[k].otv, last) << k;
        last = t[k].otv;
    }
}

// With 2 to 4 outlets row 7 is the divider and holds the same number twice, such as 5.1 and 5.1.
// With one outlet it is an empty row for LANS and a 6 dB tap for RTM.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, TapTables,
    ::testing::Values(
        TableCase{kTapBrandLans,
                  1,
                  {{{24, 1}, {20, 1}, {16, 1}, {12, 1.2}, {10, 2}, {8, 2.5}, {6, 3}, {0, 0}}}},
        TableCase{
            kTapBrandLans,
            2,
            {{{24, 1.2}, {20, 1.2}, {16, 1.5}, {12, 2}, {10, 2.5}, {8, 4.3}, {0, 0}, {5.1, 5.1}}}},
        TableCase{
            kTapBrandLans,
            3,
            {{{24, 2}, {20, 2.5}, {16, 2.5}, {12, 3.8}, {10, 5.5}, {0, 0}, {0, 0}, {8.1, 8.1}}}},
        TableCase{
            kTapBrandLans,
            4,
            {{{24, 1}, {20, 1.5}, {16, 2.5}, {12, 4.8}, {10, 6.5}, {0, 0}, {0, 0}, {9.1, 9.1}}}},
        TableCase{
            kTapBrandRtm,
            1,
            {{{32, 1.2}, {28, 1.2}, {24, 1.2}, {20, 1.2}, {16, 1.2}, {12, 1.8}, {8, 2}, {6, 3.2}}}},
        TableCase{kTapBrandRtm,
                  2,
                  {{{32, 2}, {28, 2}, {24, 2}, {20, 2}, {16, 2}, {12, 2.5}, {8, 4.5}, {5.1, 5.1}}}},
        TableCase{
            kTapBrandRtm,
            3,
            {{{30, 1}, {27, 1}, {24, 1}, {20, 2.5}, {16, 4.2}, {12, 4.4}, {0, 0}, {8.1, 8.1}}}},
        TableCase{
            kTapBrandRtm,
            4,
            {{{30, 1}, {27, 1}, {24, 1}, {20, 2.5}, {16, 4.2}, {12, 4.4}, {0, 0}, {9.1, 9.1}}}}));

// ---- Tap choice -----------------------------------------------------------------

const std::string kChooseType(texts::kTapTypeNotice);

class TapChoice : public ::testing::Test, public FormFixture {
  protected:
    std::vector<Color> lamps() const {
        std::vector<Color> v;
        for (int k = 1; k <= 4; ++k)
            v.push_back(tk[tapLamp(k)].backColor);
        return v;
    }
    // Outlet counts start at 1, hence the k - 1; lit(0) means all four lamps off.
    static std::vector<Color> lit(int k) {
        std::vector<Color> v(4, colors::kLampOff);
        if (k > 0) v[k - 1] = colors::kLampOn;
        return v;
    }
};

// The table needs both choices: the brand alone gives the notice and leaves the table empty, and
// the outlet count then loads it without another message.
TEST_F(TapChoice, BrandThenOutletsLoadsTheTable) {
    choose(Ctl::OTV, kTapBrandLans);
    EXPECT_EQ(tk.messages, std::vector<std::string>{kChooseType});
    EXPECT_EQ(form.params.markaOtv, 0);
    EXPECT_EQ(form.taps, TapTable{});
    pressOutlets(2);
    EXPECT_EQ(lamps(), lit(2));
    EXPECT_EQ(form.taps, katalogOtv(kTapBrandLans, 2));
    EXPECT_EQ(tk.messages.size(), 1u);
}

TEST_F(TapChoice, AnotherOutletCountReplacesTheWholeTable) {
    choose(Ctl::OTV, kTapBrandRtm);
    pressOutlets(3);
    pressOutlets(4);
    EXPECT_EQ(form.taps, katalogOtv(kTapBrandRtm, 4));
    // The RTM tables for 3 and 4 outlets differ in this row alone, 8.1 against 9.1, so it is the
    // row that proves the reload.
    EXPECT_EQ(form.taps[7], (TapRow{9.1, 9.1}));
    EXPECT_EQ(lamps(), lit(4));
    // Pressing the count already chosen must not switch the choice off.
    pressOutlets(4);
    EXPECT_EQ(form.taps, katalogOtv(kTapBrandRtm, 4));
}

// Without a brand there is no table to pick from, so the press leaves the taps empty and passes
// without a message.
TEST_F(TapChoice, OutletsBeforeAnyBrandOnlyLightTheLamp) {
    pressOutlets(1);
    EXPECT_EQ(lamps(), lit(1));
    EXPECT_EQ(form.taps, TapTable{});
    EXPECT_EQ(form.params.markaOtv, 255);
    EXPECT_TRUE(tk.messages.empty());
}

// The old taps and the results built on them no longer belong to the chosen brand, so both tables
// are cleared, while the boxes and the report go on showing the last results.
TEST_F(TapChoice, BrandChangeEmptiesBothTablesButNotTheBoxes) {
    enterFiveFloorNetwork();
    form.send(Ev::ld);
    const MemoryToolkit::State shown = tk.state();
    choose(Ctl::OTV, kTapBrandRtm);
    EXPECT_EQ(lamps(), lit(0));
    EXPECT_EQ(form.taps, TapTable{});
    EXPECT_EQ(form.floors, FloorTable{});
    EXPECT_EQ(form.params.markaOtv, 1);
    // The lamps are already off under the message.
    ASSERT_EQ(tk.statesAtMessages.size(), 1u);
    EXPECT_EQ(tk.statesAtMessages[0][Ctl::IND_2].backColor, colors::kLampOff);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(tk[otvodBox(n)], shown[otvodBox(n)]);
    EXPECT_EQ(tk[Ctl::Textout], shown[Ctl::Textout]);
}

TEST_F(TapChoice, BrandsWithoutDataLeaveTheBrandNotEntered) {
    for (int brand = 2; brand < 8; ++brand) {
        // Each round starts from a loaded LANS table, so an empty one afterwards shows that the
        // brand without data cleared it.
        choose(Ctl::OTV, kTapBrandLans);
        pressOutlets(2);
        choose(Ctl::OTV, brand);
        EXPECT_EQ(form.params.markaOtv, 255) << tapBrands[brand];
        EXPECT_EQ(form.taps, TapTable{});
        // With the brand at 255 an outlet count still lights its lamp but loads nothing, just as
        // before any brand was chosen.
        pressOutlets(2);
        EXPECT_EQ(lamps(), lit(2));
        EXPECT_EQ(form.taps, TapTable{}) << tapBrands[brand];
    }
    EXPECT_EQ(tapBrands[7], "JEBSEE'");
    EXPECT_EQ(tapBrands[5], "МАКРОТЕЛ");
}

// Unlike the cable brand, a tap brand chosen twice starts over: table and lamps are cleared and
// the notice comes a second time.
TEST_F(TapChoice, SameBrandAgainAsksForTheOutletsAgain) {
    choose(Ctl::OTV, kTapBrandLans);
    pressOutlets(2);
    choose(Ctl::OTV, kTapBrandLans);
    EXPECT_EQ(form.taps, TapTable{});
    EXPECT_EQ(lamps(), lit(0));
    EXPECT_EQ(tk.messages, (std::vector<std::string>{kChooseType, kChooseType}));
}

// Neither the run nor Command3 touches the tap table, the lamps or the brand, so the outlets need
// not be chosen again.
TEST_F(TapChoice, ResetAndCalculationKeepTheTapChoice) {
    enterFiveFloorNetwork();
    form.send(Ev::ld);
    form.send(Ev::Command3);
    EXPECT_EQ(form.taps, katalogOtv(kTapBrandLans, 2));
    EXPECT_EQ(lamps(), lit(2));
    EXPECT_EQ(form.params.markaOtv, 0);
}

}  // namespace
