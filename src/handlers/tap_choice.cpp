// The tap brand list OTV and the outlet-count buttons.
#include "handlers/main_form.h"
#include "handlers/notices.h"
#include "model/tap_catalogue.h"

void MainForm::OTV_Click() {
    for (int k = 1; k <= 4; ++k)
        view_.setBackColor(tapLamp(k), colors::kLampOff);
    // The old rows go before the new brand is known, so taps stays blank until an outlet-count
    // button loads a catalogue.
    taps.fill(TapRow{});
    floors.fill(FloorRow{});
    view_.showMessage(notice::kTapType);
    const int brand = view_.listIndex(Ctl::OTV);
    params.markaOtv =
        (brand == kTapBrandLans || brand == kTapBrandRtm) ? brand : kNotEnteredMarkaOtv;
}

void MainForm::tapCountClick(int outlets) {
    for (int k = 1; k <= 4; ++k) {
        view_.setBackColor(tapLamp(k), k == outlets ? colors::kLampOn : colors::kLampOff);
    }
    // With no valid brand the lamp still changes, but taps keeps its present rows.
    if (params.markaOtv == kTapBrandLans || params.markaOtv == kTapBrandRtm) {
        taps = katalogOtv(params.markaOtv, outlets);
    }
}
