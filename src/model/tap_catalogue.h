#pragma once

#include <array>
#include <string_view>

#include "model/network_params.h"

// The tap brands of the list OTV; only the first two have tap data.
extern const std::array<std::string_view, 8> tapBrands;

inline constexpr int kTapBrandLans = 0;
inline constexpr int kTapBrandRtm = 1;

// The table of a brand with tap data (kTapBrandLans or kTapBrandRtm) for 1 to 4
// outlets. Row 7 of the 2-, 3- and 4-outlet tables is the terminating divider.
const TapTable& katalogOtv(int brand, int outlets);

// Whether a tap value is that of a terminating divider: 5.1, 8.1 and 9.1 dB occur in
// the divider rows of the 2-, 3- and 4-outlet tables and nowhere else.
constexpr bool isTerminatingDivider(double otv) {
    return otv == 5.1 || otv == 8.1 || otv == 9.1;
}
