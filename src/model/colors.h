#pragma once

#include <cstdint>

// A colour value: a fixed colour is 0x00BBGGRR (red in the low byte); a system
// colour has the high bit set and the index of the system colour in the low byte,
// and is drawn in the user's current scheme.
using Color = std::uint32_t;

constexpr bool isSystemColor(Color c) {
    return (c & 0x80000000u) != 0;
}
constexpr int systemColorIndex(Color c) {
    return static_cast<int>(c & 0xFFu);
}

namespace colors {
inline constexpr Color kDesktop = 0x80000001;              // index 1
inline constexpr Color kMenu = 0x80000004;                 // index 4, menu background
inline constexpr Color kTitleText = 0x80000009;            // index 9, title-bar text
inline constexpr Color kActiveBorder = 0x8000000A;         // index 10
inline constexpr Color kInactiveBorder = 0x8000000B;       // index 11
inline constexpr Color kInactiveCaptionText = 0x80000013;  // index 19
inline constexpr Color kTooltipText = 0x80000017;          // index 23
inline constexpr Color kTooltipBack = 0x80000018;          // index 24

inline constexpr Color kLampOn = kInactiveCaptionText;
inline constexpr Color kLampOff = kActiveBorder;
inline constexpr Color kBox = 0x00FF8080;                 // RGB (128, 128, 255)
inline constexpr Color kResults = kTooltipBack;           // per-floor boxes during and after a run
inline constexpr Color kLowLevel = kInactiveCaptionText;  // a floor below 50 dBuV
inline constexpr Color kUstaOrange = 0x000080FF;          // RGB (255, 128, 0)
}  // namespace colors
