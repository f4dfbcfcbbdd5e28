#pragma once

#include <string_view>

// The words the user must see, written out here as the program is meant to show
// them: the tests compare the program's messages with these, never with its own
// constants.
namespace texts {

// The first-run guide: twelve lines.
inline constexpr std::string_view kGuide =
    "ЭТО ПЕРВЫЙ ЗАПУСК РАСЧЕТА\r\n"
    "Для полного расчета кабельной сети, введите основопологающиеся параметры\r\n"
    "Введите:\r\n"
    "Необходимое число каблирования этажей N>0\r\n"
    "Межэтажную высоту в метрах\r\n"
    "Марку кабеля\r\n"
    "Тип кабеля\r\n"
    "Выходной уровень усилителя в Дбмкв\r\n"
    "Марку ответвителя\r\n"
    "Тип ответвителя на 1, 2, 3 или 4 отвода  \r\n"
    "Точность расчета =1 или =0,01\r\n"
    "Диапазон расчета";

// The checks, in their order.
inline constexpr std::string_view kNoFloors =
    "Введите необходимое число    каблирования этажей N>0";
inline constexpr std::string_view kNoHeight = "  Введите межэтажную высоту   ";
inline constexpr std::string_view kNoCableBrand = "  Введите марку кабеля    ";
inline constexpr std::string_view kNoCableType = "  Установите тип кабеля    ";
inline constexpr std::string_view kNoAmplifier =
    "  Выходной уровень по умолчанию равен 90 Дбмкв    ";
inline constexpr std::string_view kNoTapBrand = "  Введите марку ответвителя   ";
inline constexpr std::string_view kNoPrecision = "  Введите точность расчета =1 или =0,01  ";
inline constexpr std::string_view kNoBand = "  Введите диапазон расчета  ";

// The tap selection's two messages.
inline constexpr std::string_view kTapBrandMissing = "  Не введена марка  ответвителя  ";
inline constexpr std::string_view kSpread =
    "Увеличте диапазон разброса сети\r\n"
    "или установите точность измерения и перезапустите расчет   ";

inline constexpr std::string_view kRestartNotice =
    "  Для корректного выполнения перезапустите расчет  ";
inline constexpr std::string_view kRoundNotice =
    "   Для выполнения функции ''Округлить показания'' повторите расчет сети   ";
inline constexpr std::string_view kTapTypeNotice = "  Введите тип ответвителя   ";

}  // namespace texts
