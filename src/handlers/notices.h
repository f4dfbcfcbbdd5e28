#pragma once

#include <string_view>

// The notices of the input handlers, word for word, blanks included.
namespace notice {

// After a switch that changes what the next calculation does.
inline constexpr std::string_view kRestart = "  Для корректного выполнения перезапустите расчет  ";
// After the whole-number display is switched on.
inline constexpr std::string_view kRound =
    "   Для выполнения функции ''Округлить показания'' повторите расчет сети   ";
// After a tap brand is chosen: the outlet count must be chosen again.
inline constexpr std::string_view kTapType = "  Введите тип ответвителя   ";

}  // namespace notice
