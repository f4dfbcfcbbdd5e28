#include "model/start_state.h"

#include <array>

#include "model/input_ranges.h"
#include "model/number_text.h"

namespace {

using namespace colors;

constexpr Color kWindowText = 0x80000008;  // system colour window text, index 8
constexpr Color kWindowBack = 0x80000005;  // system colour window background, index 5

std::array<StartState, kCtlCount> makeTable() {
    std::array<StartState, kCtlCount> t{};
    for (auto& s : t)
        s = {"", kWindowBack, kWindowText, true};
    auto set = [&](Ctl c, StartState s) { t[ctlIndex(c)] = s; };

    set(Ctl::zeptxt, {"Каблированных этажей-?", kBox, kTooltipText, true});
    set(Ctl::megtxt, {"Межэтажная высота-?", kBox, kTooltipText, true});
    set(Ctl::urovtxt, {"Выходной уровень Дб/мкв", kBox, kTooltipText, true});
    // The steppers' boxes show their fields' start values.
    set(Ctl::NOM_1, {toDisplayText(inputs::kChannels.start), kBox, kTooltipText, true});
    set(Ctl::URTXT, {toDisplayText(inputs::kTarget.start), kBox, kTooltipText, true});
    set(Ctl::MIN, {toDisplayText(inputs::kSpread.start), kBox, kTooltipText, true});

    for (Ctl c : {Ctl::ini_1, Ctl::ini_001, Ctl::KN_U, Ctl::Parain, Ctl::IND_1, Ctl::IND_2,
                  Ctl::IND_3, Ctl::IND_4}) {
        set(c, {"", kLampOff, kWindowText, true});
    }
    set(Ctl::OKRINI, {"", kMenu, kWindowText, true});
    set(Ctl::TERIND, {"", kMenu, kWindowText, true});
    set(Ctl::KN_L, {"", kInactiveBorder, kWindowText, true});

    set(Ctl::kabel, {"Кабель", kBox, kTitleText, true});
    for (Ctl c : {Ctl::CommScope, Ctl::Cavel, Ctl::Belden, Ctl::Medialink}) {
        set(c, {"Тип", kBox, kTitleText, false});
    }
    set(Ctl::OTV, {"Марка ответвителя", kBox, kTitleText, true});

    set(Ctl::USTA, {"--------", kDesktop, kUstaOrange, true});
    set(Ctl::Textout, {"", kMenu, kWindowText, true});
    for (int n = 1; n <= kMaxFloors; ++n) {
        // All tap boxes share one text colour: white, as floor 7's box once had, cannot
        // be read on the pale results colour.
        set(etBox(n), {"", kBox, kTitleText, false});
        set(otvodBox(n), {"", kBox, kTitleText, false});
    }
    return t;
}

}  // namespace

const StartState& startState(Ctl c) {
    static const std::array<StartState, kCtlCount> table = makeTable();
    return table[ctlIndex(c)];
}
