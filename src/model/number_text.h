#pragma once

#include <string>
#include <string_view>

// The text a box shows for a number: at most 15 significant digits, trailing zeros
// dropped, a whole number without a separator, a minus sign before a negative number.
// The decimal separator is the user's regional one (see setRegionalDecimalSeparator).
// Formed without the C locale, which Qt changes at start-up.
std::string toDisplayText(double value);
std::string toDisplayText(double value, std::string_view decimalSeparator);

// The text of a number in the report: one blank before a number that is not negative,
// then the digits of toDisplayText, always with "." ("0.5" keeps its leading zero).
std::string toReportText(double value);

// The separator of the user's regional settings; "." until the program sets it.
void setRegionalDecimalSeparator(std::string_view separator);
const std::string& regionalDecimalSeparator();
