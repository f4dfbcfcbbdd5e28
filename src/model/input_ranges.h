#pragma once

#include "model/network_params.h"

// A numeric input's range and where it starts: a scroll bar's position when the
// window opens, or a stepper field's start value. The scroll bars, the steppers'
// clamps, the load handler and the window's layout all read them from here.
struct InputRange {
    int minimum;
    int maximum;
    int start;
};

namespace inputs {
inline constexpr InputRange kFloors{1, kMaxFloors, 1};  // zep: cabled floors
inline constexpr InputRange kHeight{1, 20, 1};          // meg: floor height in half-metres
inline constexpr InputRange kAmplifier{90, 129, 90};    // uroven: amplifier level, dBuV
inline constexpr InputRange kChannels{2, 99, 6};        // MAX_1 / MAX_0: channels
inline constexpr InputRange kTarget{60, 80, 70};        // UR_1 / UR_0: target level, dBuV
inline constexpr InputRange kSpread{1, 20, 10};         // MIN_1 / MIN_0: spread, dB
}  // namespace inputs
