#pragma once

#include <string_view>

// The words the user must see, written out here as the program is meant to show
// them: the tests compare the program's messages with these, never with its own
// constants.
namespace texts {

inline constexpr std::string_view kRestartNotice =
    "  Для корректного выполнения перезапустите расчет  ";
inline constexpr std::string_view kRoundNotice =
    "   Для выполнения функции ''Округлить показания'' повторите расчет сети   ";
inline constexpr std::string_view kTapTypeNotice = "  Введите тип ответвителя   ";

}  // namespace texts
