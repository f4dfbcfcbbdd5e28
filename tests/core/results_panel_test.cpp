// A whole calculation entered through the handlers, the reset and the blink.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "model/colors.h"

namespace {

// Enters a complete network through the handlers, calculates it and follows the results through
// reset, recalculation and blinking. The expected texts are written out in full, and the toolkit's
// state after a run serves as the yardstick for what a reset may change. Blinking is tested from
// given colours by a table of cases and from the loaded window by a separate test.
class ResultsPanel : public ::testing::Test, public FormFixture {};

TEST_F(ResultsPanel, HandlersAloneEnterTheFiveFloorNetwork) {
    enterFiveFloorNetwork();
    form.send(Ev::ld);
    EXPECT_TRUE(tk.messages.empty());
    const char* taps[] = {"20", "20", "20", "24", "24"};
    // With equal taps the level rises by 1.5492 per floor. From floor 3 to 4 the tap goes from 20
    // to 24, so it changes by 1.5492 − 4: 71.6594 becomes 69.2086.
    const char* levels[] = {"68.5609790675675", "70.1101790675675", "71.6593790675675",
                            "69.2085790675675", "70.7577790675675"};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(tk.text(etBox(n)), taps[n - 1]) << n;
        EXPECT_EQ(tk.text(otvodBox(n)), levels[n - 1]) << n;
        EXPECT_TRUE(tk[etBox(n)].visible);
    }
    EXPECT_FALSE(tk[etBox(6)].visible);
    // The top floor's level plus its tap: 70.7577790675675 + 24.
    EXPECT_EQ(tk.text(Ctl::USTA), "94.7577790675675");
    EXPECT_EQ(tk.state().progress, 0.0f);
    EXPECT_NE(tk.text(Ctl::Textout).find("Кабель\t\t 15 метра(ов)"), std::string::npos);
}

TEST_F(ResultsPanel, ResetEmptiesTheResultsOnly) {
    enterFiveFloorNetwork();
    form.send(Ev::ld);
    const MemoryToolkit::State calculated = tk.state();
    const FloorTable floors = form.floors;
    const NetworkParams params = form.params;

    form.send(Ev::Command3);
    EXPECT_EQ(tk.text(Ctl::Textout), "");
    for (int n = 1; n <= 15; ++n) {
        for (Ctl c : {etBox(n), otvodBox(n)}) {
            EXPECT_EQ(tk[c].text, "") << n;
            EXPECT_EQ(tk[c].backColor, colors::kBox) << n;
            EXPECT_EQ(tk[c].visible, calculated[c].visible) << n;
            // Visibility and text colour are compared with the calculated state, while text and
            // back colour must be back at their empty values.
            EXPECT_EQ(tk[c].textColor, calculated[c].textColor) << n;
        }
    }
    EXPECT_EQ(tk[Ctl::USTA], calculated[Ctl::USTA]);
    EXPECT_EQ(tk.state().progress, calculated.progress);
    EXPECT_EQ(form.floors, floors);
    EXPECT_EQ(form.params.etazhi, params.etazhi);

    form.send(Ev::ld);
    // The reset leaves the inputs alone, so running again must rebuild the whole state, including
    // the colours and the report.
    EXPECT_EQ(tk.state(), calculated);
}

TEST_F(ResultsPanel, ResetEmptiesTheDividerLabelToo) {
    enterFiveFloorNetwork();
    moveScroll(Ctl::zep, 9);
    moveScroll(Ctl::uroven, 110);
    form.send(Ev::Para);
    form.send(Ev::TERDEL);
    form.send(Ev::ld);
    // An assertion that ends the test: if the divider label never appeared, finding the box empty
    // after the reset would prove nothing.
    ASSERT_EQ(tk.text(Ctl::et_1), "Т.Д.");
    form.send(Ev::Command3);
    EXPECT_EQ(tk.text(Ctl::et_1), "");
}

TEST_F(ResultsPanel, ResetBeforeAnyCalculationOnlyEmptiesTypedText) {
    // Goes straight to the toolkit, past the window, as typing does.
    tk.setText(Ctl::Textout, "typed by the user");
    form.send(Ev::Command3);
    EXPECT_EQ(tk.text(Ctl::Textout), "");
    EXPECT_EQ(tk.text(Ctl::USTA), "--------");
}

TEST_F(ResultsPanel, ReportRewritesTextTypedOverAnIdenticalReport) {
    enterFiveFloorNetwork();
    form.send(Ev::ld);
    const std::string report = tk.text(Ctl::Textout);
    tk.setText(Ctl::Textout, "typed by the user");
    // The second report equals the first, so a write skipped as unchanged would leave the typed
    // text standing.
    form.send(Ev::ld);
    EXPECT_EQ(tk.text(Ctl::Textout), report);
}

// Each tick turns the text colour of the recommended level over: orange becomes the
// box's own back colour (invisible), anything else becomes orange.
struct TickCase {
    Color before;
    Color after;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << std::hex << "0x" << c.before << " -> 0x" << c.after;
}

class Blink : public ResultsPanel, public ::testing::WithParamInterface<TickCase> {};

TEST_P(Blink, TurnsTheTextColourOver) {
    form.view().setTextColor(Ctl::USTA, GetParam().before);
    form.send(Ev::Timer1);
    // Read from the view and from the toolkit, so a colour that reaches only one of them fails.
    EXPECT_EQ(form.view().textColor(Ctl::USTA), GetParam().after);
    EXPECT_EQ(tk[Ctl::USTA].textColor, GetParam().after);
}

// The third case starts from a colour that is neither of the two blinking ones and must still turn
// orange.
INSTANTIATE_TEST_SUITE_P(Colours, Blink,
                         ::testing::Values(TickCase{colors::kUstaOrange, colors::kDesktop},
                                           TickCase{colors::kDesktop, colors::kUstaOrange},
                                           TickCase{colors::kLampOff, colors::kUstaOrange}));

TEST_F(ResultsPanel, FirstTickHidesTheLevel) {
    EXPECT_EQ(form.view().textColor(Ctl::USTA), colors::kUstaOrange);
    form.send(Ev::Timer1);
    // The level is hidden by matching its back colour, not by its visible flag; the second tick
    // brings it back.
    EXPECT_EQ(tk[Ctl::USTA].textColor, tk[Ctl::USTA].backColor);
    form.send(Ev::Timer1);
    EXPECT_EQ(tk[Ctl::USTA].textColor, colors::kUstaOrange);
}

}  // namespace
