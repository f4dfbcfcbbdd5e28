// The floors, height and amplifier scroll bars, and the three steppers.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace {

// Moves the scroll bars and presses the steppers as a user would, then compares the field in
// form.params with what the toolkit shows for it. The two may differ on purpose: a field still at
// its not-entered marker can stand beside a prompt or beside an ordinary number. The test on the
// order of writes uses a second fixture whose view hands them on immediately, and the stepper
// tests run one body over a table of cases.
class NumericInputs : public ::testing::Test, public FormFixture {};

// Every write handed on at once, for the order of the writes.
class NumericInputWrites : public ::testing::Test, public FormFixture {
  protected:
    NumericInputWrites() : FormFixture(ControlView::Mode::Immediate) {}
};

TEST_F(NumericInputs, StartShowsPromptsWhileTheBarsStandAtTheirLowest) {
    EXPECT_EQ(tk.text(Ctl::zeptxt), "Каблированных этажей-?");
    EXPECT_EQ(tk.text(Ctl::megtxt), "Межэтажная высота-?");
    EXPECT_EQ(tk.text(Ctl::urovtxt), "Выходной уровень Дб/мкв");
    EXPECT_EQ(tk.scrollValue(Ctl::zep), 1);
    EXPECT_EQ(tk.scrollValue(Ctl::uroven), 90);
    // These are markers for "not entered". Floors use 0, below the bar's lowest value of 1, but
    // the amplifier's marker is 90, the lowest position of its own bar.
    EXPECT_EQ(form.params.etazhi, 0);
    EXPECT_EQ(form.params.vysota, 255);
    EXPECT_EQ(tk.text(Ctl::NOM_1), "6");
    EXPECT_EQ(tk.text(Ctl::URTXT), "70");
    EXPECT_EQ(tk.text(Ctl::MIN), "10");
}

TEST_F(NumericInputs, FloorsBarShowsTheRowsOfItsFloorsOnly) {
    // The order goes down and up by turns, so rows shown by one move must be hidden by the next:
    // after 15 floors, the move to 3 has to hide rows 4 to 15 again.
    for (int floors : {5, 1, 15, 3}) {
        moveScroll(Ctl::zep, floors);
        EXPECT_EQ(form.params.etazhi, floors);
        EXPECT_EQ(tk.text(Ctl::zeptxt), std::to_string(floors));
        for (int n = 1; n <= 15; ++n) {
            EXPECT_EQ(tk[etBox(n)].visible, n <= floors) << floors << " floors, row " << n;
            EXPECT_EQ(tk[otvodBox(n)].visible, n <= floors) << floors << " floors, row " << n;
        }
    }
}

TEST_F(NumericInputWrites, FloorsBarHidesEveryRowTopDownThenShowsFromFloorOne) {
    moveScroll(Ctl::zep, 2);
    // For two floors this makes 15 + 15 hiding writes and then 2 × 2 showing ones, 34 in all. The
    // whole vectors are compared, so an extra, missing or swapped write fails.
    std::vector<std::pair<Ctl, bool>> expected;
    for (int n = 15; n >= 1; --n)
        expected.emplace_back(otvodBox(n), false);
    for (int n = 15; n >= 1; --n)
        expected.emplace_back(etBox(n), false);
    for (int n = 1; n <= 2; ++n) {
        expected.emplace_back(otvodBox(n), true);
        expected.emplace_back(etBox(n), true);
    }
    EXPECT_EQ(tk.visibility, expected);
}

TEST_F(NumericInputs, RowsShownAgainKeepTheirTextsAndColours) {
    moveScroll(Ctl::zep, 5);
    moveScroll(Ctl::meg, 6);
    // Together with the bars, these lines replace the marker in every field the checks look at;
    // with one left, the run would be refused and row 5 would hold no result.
    form.params.markaKab = 2;
    form.params.tipKab = 3;
    form.params.poteriL = 11.64;
    moveScroll(Ctl::uroven, 100);
    form.params.markaOtv = 0;
    pressOutlets(2);
    form.params.tochnost = 1;
    form.params.diapazon = 0;
    form.send(Ev::ld);
    // A copy, not a reference: the control itself is hidden and shown again before the comparison,
    // which covers its text and colours together.
    const MemoryToolkit::Control floor5 = tk[etBox(5)];
    moveScroll(Ctl::zep, 1);
    moveScroll(Ctl::zep, 15);
    EXPECT_EQ(tk[etBox(5)], floor5);
    // Row 9 lies above the five calculated floors and still holds "0" when it comes into view.
    EXPECT_EQ(tk[etBox(9)].text, "0");
}

TEST_F(NumericInputs, HeightBarCountsHalfMetres) {
    setRegionalDecimalSeparator(",");
    moveScroll(Ctl::meg, 5);
    EXPECT_EQ(form.params.vysota, 2.5);
    EXPECT_EQ(tk.text(Ctl::megtxt), "2,5");
    moveScroll(Ctl::meg, 2);
    EXPECT_EQ(form.params.vysota, 1.0);
    // A whole number of metres is shown without separator or decimals, while position 1 below
    // keeps its leading zero: 1 / 2 = 0.5 gives "0,5".
    EXPECT_EQ(tk.text(Ctl::megtxt), "1");
    moveScroll(Ctl::meg, 1);
    EXPECT_EQ(tk.text(Ctl::megtxt), "0,5");
}

TEST_F(NumericInputs, AmplifierBackAtNinetyIsNotEntered) {
    moveScroll(Ctl::uroven, 129);
    EXPECT_EQ(form.params.urovenUs, 129);
    EXPECT_EQ(tk.text(Ctl::urovtxt), "129");
    moveScroll(Ctl::uroven, 90);
    // Going back to 90 makes the field count as not entered again, yet the label reads "90" and
    // does not return to its prompt, so the text alone cannot tell the two states apart.
    EXPECT_EQ(form.params.urovenUs, kNotEnteredUrovenUs);
    EXPECT_EQ(tk.text(Ctl::urovtxt), "90");
}

// A stepper pressed a number of times from its start value, or from a value reached
// with the other button first.
struct StepCase {
    const char* name;
    Ev towards;  // pressed first, to reach the starting point
    int towardsTimes;
    Ev pressed;
    int times;
    // A pointer to member lets one test body read whichever field the case's stepper changes.
    int NetworkParams::*field;
    Ctl box;
    int expected;
};

// GoogleTest finds this overload through the namespace of StepCase, so it must stay beside the
// type; without it a failure would print the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class Steppers : public NumericInputs, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steppers, StepByOneAndStopAtTheirBounds) {
    const StepCase& c = GetParam();
    repeat(c.towards, c.towardsTimes);
    // Presses past a bound must leave the value there. Channels start at 6: 93 presses up give 99,
    // and two more still give 99.
    repeat(c.pressed, c.times);
    EXPECT_EQ(form.params.*c.field, c.expected);
    EXPECT_EQ(tk.text(c.box), std::to_string(c.expected));
}

// The start values behind the counts are 6 channels, target level 70 and spread 10. SpreadBackUp,
// for example, goes 10 − 9 = 1 and then 1 + 3 = 4, which shows that a stepper leaves its bound
// again. The names become parts of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bounds, Steppers,
                         ::testing::Values(StepCase{"ChannelsDownToTwo", Ev::MAX_0, 0, Ev::MAX_0, 4,
                                                    &NetworkParams::kanaly, Ctl::NOM_1, 2},
                                           StepCase{"ChannelsStayAtTwo", Ev::MAX_0, 4, Ev::MAX_0, 3,
                                                    &NetworkParams::kanaly, Ctl::NOM_1, 2},
                                           StepCase{"ChannelsStayAtNinetyNine", Ev::MAX_1, 93,
                                                    Ev::MAX_1, 2, &NetworkParams::kanaly,
                                                    Ctl::NOM_1, 99},
                                           StepCase{"ChannelsUpByOne", Ev::MAX_1, 0, Ev::MAX_1, 1,
                                                    &NetworkParams::kanaly, Ctl::NOM_1, 7},
                                           StepCase{"TargetStaysAtEighty", Ev::UR_1, 10, Ev::UR_1,
                                                    1, &NetworkParams::urovenAb, Ctl::URTXT, 80},
                                           StepCase{"TargetStaysAtSixty", Ev::UR_0, 10, Ev::UR_0, 2,
                                                    &NetworkParams::urovenAb, Ctl::URTXT, 60},
                                           StepCase{"SpreadStaysAtTwenty", Ev::MIN_1, 10, Ev::MIN_1,
                                                    1, &NetworkParams::razbros, Ctl::MIN, 20},
                                           StepCase{"SpreadStaysAtOne", Ev::MIN_0, 9, Ev::MIN_0, 1,
                                                    &NetworkParams::razbros, Ctl::MIN, 1},
                                           StepCase{"SpreadBackUp", Ev::MIN_0, 9, Ev::MIN_1, 3,
                                                    &NetworkParams::razbros, Ctl::MIN, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
