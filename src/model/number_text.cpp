/*
 * Turns numbers into text for the boxes and the report. significantDigits reduces the magnitude to
 * bare digits and a decimal exponent, and toDisplayText places sign, separator and padding zeros
 * around them; toReportText reuses that layout with a fixed separator. The regional separator is
 * one string shared by the whole program, so changing it affects only text formed afterwards.
 */
#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Held inside the function so that it exists at first use, even when another file's static
// initialisation asks for it.
std::string& separatorStorage() {
    static std::string separator = ".";
    return separator;
}

// Digits of |value| rounded to 15 significant digits, trailing zeros dropped, and the
// decimal exponent of the first digit.
void significantDigits(double value, std::string& digits, int& exponent) {
    char buf[64];
    // d.dddddddddddddde+XX: 15 significant digits, correctly rounded.
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = s.find('e');
    digits.clear();
    for (char ch : s.substr(0, e)) {
        if (ch != '.') digits.push_back(ch);
    }
    // One digit must stay, since toDisplayText reads digits[0]. 1500 arrives as
    // 1.50000000000000e+03 and leaves as "15" with exponent 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
}

}  // namespace

void setRegionalDecimalSeparator(std::string_view separator) {
    separatorStorage().assign(separator);
}

const std::string& regionalDecimalSeparator() {
    return separatorStorage();
}

std::string toDisplayText(double value) {
    return toDisplayText(value, separatorStorage());
}

std::string toDisplayText(double value, std::string_view sep) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0) return "0";  // also -0

    std::string digits;
    int exp = 0;
    significantDigits(value, digits, exp);

    std::string out;
    if (value < 0) out.push_back('-');
    const int n = static_cast<int>(digits.size());
    if (exp >= 15 || exp < -4) {
        // Too large or too small to write out: 1.5E+15, 2E-05.
        out.push_back(digits[0]);
        if (n > 1) {
            out.append(sep);
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exp < 0 ? '-' : '+');
        const int a = std::abs(exp);
        if (a < 10) out.push_back('0');
        out.append(std::to_string(a));
    } else if (exp < 0) {
        // 0.05 has digits "5" and exponent -2, so one zero follows the separator.
        out.append("0");
        out.append(sep);
        out.append(static_cast<std::size_t>(-exp - 1), '0');
        out.append(digits);
    } else if (n <= exp + 1) {
        // A whole number: "15" with exponent 3 is padded with two zeros to 1500.
        out.append(digits);
        out.append(static_cast<std::size_t>(exp + 1 - n), '0');
    } else {
        // "125" with exponent 1 splits after two digits: 12.5.
        out.append(digits, 0, static_cast<std::size_t>(exp + 1));
        out.append(sep);
        out.append(digits, static_cast<std::size_t>(exp + 1));
    }
    return out;
}

std::string toReportText(double value) {
    std::string text = toDisplayText(value, ".");
    // Written as a negated test so that NaN gets the blank too.
    if (!(value < 0)) text.insert(text.begin(), ' ');
    return text;
}
