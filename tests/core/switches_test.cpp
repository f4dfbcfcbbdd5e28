// Precision, whole-number display, band, terminating divider and shift mode.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "model/colors.h"
#include "texts.h"

namespace {

using colors::kLampOff;
using colors::kLampOn;

const std::string kRestart(texts::kRestartNotice);
const std::string kRound(texts::kRoundNotice);

class Switches : public ::testing::Test, public FormFixture {};

TEST_F(Switches, NoticesAreWordForWord) {
    // Counted in characters, not bytes.
    auto chars = [](const std::string& s) {
        // A UTF-8 continuation byte has the form 10xxxxxx, so the mask skips it and only the other
        // bytes are counted. A two-byte letter such as D0 9E adds 1, not 2.
        return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
    };
    EXPECT_EQ(chars(kRestart), 51);
    EXPECT_EQ(chars(kRound), 74);
}

// Three of the lamps start in a colour constant other than kLampOff, so a lamp never switched can
// be told from one switched off.
TEST_F(Switches, LampsStartInTheirDesignColours) {
    EXPECT_EQ(tk[Ctl::ini_1].backColor, kLampOff);
    EXPECT_EQ(tk[Ctl::ini_001].backColor, kLampOff);
    EXPECT_EQ(tk[Ctl::OKRINI].backColor, colors::kMenu);
    EXPECT_EQ(tk[Ctl::KN_L].backColor, colors::kInactiveBorder);
    EXPECT_EQ(tk[Ctl::KN_U].backColor, kLampOff);
    EXPECT_EQ(tk[Ctl::TERIND].backColor, colors::kMenu);
    EXPECT_EQ(tk[Ctl::Parain].backColor, kLampOff);
}

TEST_F(Switches, PrecisionButtonsSetTheirValueAndBothLamps) {
    form.send(Ev::T1);
    // Pressing the same button again leaves the value at 1 but still shows the notice, hence three
    // notices for three presses below.
    form.send(Ev::T1);
    EXPECT_EQ(form.params.tochnost, 1);
    EXPECT_EQ(tk[Ctl::ini_1].backColor, kLampOn);
    EXPECT_EQ(tk[Ctl::ini_001].backColor, kLampOff);
    form.send(Ev::T001);
    EXPECT_EQ(form.params.tochnost, 0.01);
    EXPECT_EQ(tk[Ctl::ini_1].backColor, kLampOff);
    EXPECT_EQ(tk[Ctl::ini_001].backColor, kLampOn);
    EXPECT_EQ(tk.messages, (std::vector<std::string>{kRestart, kRestart, kRestart}));
    // The lamps stand as they end under the notice.
    EXPECT_EQ(tk.statesAtMessages.back()[Ctl::ini_001].backColor, kLampOn);
}

TEST_F(Switches, BandButtonsSetTheirValueAndBothLamps) {
    form.send(Ev::VHF_L);
    EXPECT_EQ(form.params.diapazon, 0);
    EXPECT_EQ(tk[Ctl::KN_L].backColor, kLampOn);
    EXPECT_EQ(tk[Ctl::KN_U].backColor, kLampOff);
    form.send(Ev::UHF);
    EXPECT_EQ(form.params.diapazon, 1);
    EXPECT_EQ(tk[Ctl::KN_L].backColor, kLampOff);
    EXPECT_EQ(tk[Ctl::KN_U].backColor, kLampOn);
    EXPECT_EQ(tk.messages, (std::vector<std::string>{kRestart, kRestart}));
}

TEST_F(Switches, WholeNumberSwitchNoticesOnlyWhenSwitchedOn) {
    form.send(Ev::OKRUG);
    EXPECT_EQ(form.params.okrugl, 1);
    EXPECT_EQ(tk[Ctl::OKRINI].backColor, kLampOn);
    form.send(Ev::OKRUG);
    EXPECT_EQ(form.params.okrugl, 0);
    EXPECT_EQ(tk[Ctl::OKRINI].backColor, kLampOff);
    // Presses one and three switch the display on and press two switches it off, so three presses
    // give two notices.
    form.send(Ev::OKRUG);
    EXPECT_EQ(form.params.okrugl, 1);
    EXPECT_EQ(tk.messages, (std::vector<std::string>{kRound, kRound}));
}

TEST_F(Switches, DividerTogglesWhateverTheShiftMode) {
    form.send(Ev::TERDEL);
    // The value is also the highest tap-table row that a selection may use: 7 admits row 7, 6
    // stops before it.
    EXPECT_EQ(form.params.terDel, 7);
    EXPECT_EQ(tk[Ctl::TERIND].backColor, kLampOn);
    form.send(Ev::TERDEL);
    EXPECT_EQ(form.params.terDel, 6);
    EXPECT_EQ(tk[Ctl::TERIND].backColor, kLampOff);
    EXPECT_EQ(tk.messages, (std::vector<std::string>{kRestart, kRestart}));
}

TEST_F(Switches, ShiftModeOnKeepsTheDividerAndOffSwitchesItOff) {
    form.send(Ev::TERDEL);
    form.send(Ev::Para);
    EXPECT_EQ(form.params.sdvig, 1);
    EXPECT_EQ(form.params.terDel, 7);
    EXPECT_EQ(tk[Ctl::Parain].backColor, kLampOn);
    EXPECT_EQ(tk[Ctl::TERIND].backColor, kLampOn);
    form.send(Ev::Para);
    EXPECT_EQ(form.params.sdvig, 0);
    EXPECT_EQ(form.params.terDel, 6);
    EXPECT_EQ(tk[Ctl::Parain].backColor, kLampOff);
    EXPECT_EQ(tk[Ctl::TERIND].backColor, kLampOff);
    // One notice for the divider and one for each press of the shift mode; the divider going off
    // along with the mode adds none.
    EXPECT_EQ(tk.messages, (std::vector<std::string>{kRestart, kRestart, kRestart}));
}

TEST_F(Switches, ShiftModeOffDimsTheDividerLampEvenFromItsStartColour) {
    form.send(Ev::Para);
    EXPECT_EQ(tk[Ctl::TERIND].backColor, colors::kMenu);
    // The divider is already off at 6, so its lamp must be written even though terDel does not
    // change.
    form.send(Ev::Para);
    EXPECT_EQ(tk[Ctl::TERIND].backColor, kLampOff);
    EXPECT_EQ(form.params.terDel, 6);
}

TEST_F(Switches, LeaveTheResultsPanelAsItWas) {
    enterFiveFloorNetwork();
    form.send(Ev::ld);
    // A copy, because state() returns a reference that would follow the later writes and compare
    // equal to itself.
    const MemoryToolkit::State before = tk.state();
    const FloorTable floors = form.floors;
    form.send(Ev::OKRUG);
    form.send(Ev::TERDEL);
    form.send(Ev::Para);
    form.send(Ev::T001);
    form.send(Ev::UHF);
    for (Ctl c : {Ctl::USTA, Ctl::Textout, Ctl::PROZ})
        EXPECT_EQ(tk[c], before[c]);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(tk[etBox(n)], before[etBox(n)]);
    EXPECT_EQ(tk.state().progress, before.progress);
    // Whole-number display switched on after a calculation must leave the levels already computed
    // uncut.
    EXPECT_EQ(form.floors, floors);
}

}  // namespace
