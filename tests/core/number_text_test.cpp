/*
 * Checks how a double becomes text in two forms: display text, rounded to fifteen significant
 * digits with a separator that is passed in or else the regional one, and report text, which keeps
 * the point even when the regional separator is a comma. The regional separator and the C locale
 * both outlast a single call, so the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "model/number_text.h"

namespace {

struct TextCase {
    double value;
    const char* display;  // with "." as the separator
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.display;
}

class DisplayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayText, HasAtMostFifteenSignificantDigits) {
    // The separator is passed explicitly, so these cases do not depend on the regional setting.
    EXPECT_EQ(toDisplayText(GetParam().value, "."), GetParam().display);
}

// The sixteen digits of 94.75777906756745 round to 94.7577790675675. The exponent form begins
// where a whole number needs a sixteenth digit, so 123456789012345 stays plain and 1e15 does not;
// at the small end 0.0001 is plain and 0.00001 becomes 1E-05.
INSTANTIATE_TEST_SUITE_P(Numbers, DisplayText,
                         ::testing::Values(TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{5, "5"},
                                           TextCase{-3, "-3"}, TextCase{2.5, "2.5"},
                                           TextCase{0.5, "0.5"}, TextCase{-0.25, "-0.25"},
                                           TextCase{94.75777906756745, "94.7577790675675"},
                                           TextCase{104.75777906756745, "104.757779067567"},
                                           TextCase{86.6099999999797, "86.6099999999797"},
                                           // Accumulated error of repeated subtraction below the
                                           // 15th digit does not show.
                                           TextCase{70.00000000000001, "70"},
                                           TextCase{69.99999999999999, "70"},
                                           TextCase{0.1 + 0.2, "0.3"}, TextCase{1.455, "1.455"},
                                           TextCase{123456789012345, "123456789012345"},
                                           TextCase{1e15, "1E+15"}, TextCase{-2.5e20, "-2.5E+20"},
                                           TextCase{0.0001, "0.0001"}, TextCase{0.00001, "1E-05"},
                                           TextCase{1.5e-7, "1.5E-07"}, TextCase{255, "255"}));

TEST(DisplayTextSeparator, IsTheRegionalOne) {
    EXPECT_EQ(toDisplayText(2.5, ","), "2,5");
    EXPECT_EQ(toDisplayText(0.01, ","), "0,01");
    EXPECT_EQ(toDisplayText(1e-5, ","), "1E-05");
    EXPECT_EQ(toDisplayText(1.5e15, ","), "1,5E+15");
    setRegionalDecimalSeparator(",");
    EXPECT_EQ(toDisplayText(94.75777906756745), "94,7577790675675");
    EXPECT_EQ(toDisplayText(70), "70");
    setRegionalDecimalSeparator(".");
    EXPECT_EQ(toDisplayText(2.5), "2.5");
}

TEST(ReportText, PutsOneBlankBeforeANumberThatIsNotNegative) {
    // A comma is set so that the point expected in " 66.5" shows the setting being ignored.
    setRegionalDecimalSeparator(",");
    EXPECT_EQ(toReportText(5), " 5");
    EXPECT_EQ(toReportText(0), " 0");
    EXPECT_EQ(toReportText(-0.0), " 0");
    EXPECT_EQ(toReportText(66.5), " 66.5");
    EXPECT_EQ(toReportText(0.3492), " 0.3492");
    EXPECT_EQ(toReportText(-2.5), "-2.5");
    setRegionalDecimalSeparator(".");
}

// Qt sets the C locale from the environment at start-up; neither text may follow it.
TEST(NumberText, DoesNotFollowTheCLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer it returns.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // A null result means the locale is not installed and leaves the current one unchanged.
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    }
    if (!switched) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // These are EXPECT rather than ASSERT, so a failure still reaches the line that restores the
    // locale.
    EXPECT_EQ(toDisplayText(2.5, "."), "2.5");
    EXPECT_EQ(toReportText(66.5), " 66.5");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
