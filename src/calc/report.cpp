/*
 * Turns the parameters and a network level into the text of the results panel. ReportValues::of
 * derives the numbers, reportText lays them out, and Vyvod::otchet calls the two in that order.
 */
#include "calc/report.h"

#include <cmath>

#include "model/number_text.h"

ReportValues ReportValues::of(const NetworkParams& p, double urSeti) {
    ReportValues v;
    v.floors = p.etazhi;
    v.cableLength = p.etazhi * p.vysota;
    v.amplifier = p.urovenUs;
    v.networkLevel = std::trunc(urSeti);
    v.target = p.urovenAb;
    v.lowerBound = p.urovenAb - p.razbros / 2.0;
    v.upperBound = p.urovenAb + p.razbros / 2.0;
    v.channels = p.kanaly;
    // Needs poteriM already set for the chosen band, which podgotovka does before a run's first
    // redraw: 45 m at 0.2 dB per metre gives 9 dB.
    v.cableLoss = v.cableLength * p.poteriM;
    return v;
}

std::string reportText(const ReportValues& v) {
    constexpr const char* kTab = "\t";
    constexpr const char* kEol = "\r\n";
    auto r = [](double x) { return toReportText(x); };
    std::string t;
    t.reserve(320);
    // One operand must be a std::string, since + cannot join two character pointers.
    t += kTab + std::string("ПАРАМЕТРЫ СЕТИ") + kEol;
    t += "Объект" + std::string(kTab) + kTab + r(v.floors) + " этажей" + kEol;
    t += "Кабель" + std::string(kTab) + kTab + r(v.cableLength) + " метра(ов)" + kEol;
    t += "Усилитель" + std::string(kTab) + r(v.amplifier) + "Дбмкв" + kEol;
    t += "Уровень сети" + std::string(kTab) + r(v.networkLevel) + "Дбмкв" + kEol;
    t += "Абонент отвод" + std::string(kTab) + r(v.target) + "Дбмкв" + kEol;
    t += "Разброс уровня" + std::string(kTab) + " от" + r(v.lowerBound) + " до" + r(v.upperBound) +
         "Дб" + kEol;
    t += "Трансляция" + std::string(kTab) + r(v.channels) + " каналов" + kEol;
    t += "Потери кабеля" + std::string(kTab) + r(v.cableLoss) + "Дб" + kEol;
    return t;
}
