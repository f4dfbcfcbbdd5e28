/*
 * Prepares W1 in two ways: as plain numbers for bareWalk, read from the catalogues, and as events
 * replayed into a form.
 */
#include "w1_case.h"

#include "model/cable_catalogue.h"
#include "model/tap_catalogue.h"

namespace w1 {

BareInput bareInput() {
    const cases::Network& n = cases::kW1;
    BareInput in;
    in.floors = n.floors;
    // Steps are half metres, so 6 steps make 3 m.
    in.height = n.heightSteps / 2.0;
    in.lossPerMetre = katalogKab[n.cableType].poteriL / 100;  // VHF
    in.amplifier = n.amplifier;
    in.channels = n.channels;
    in.target = n.target;
    in.spread = n.spread;
    in.lastRow = n.divider ? kTerDelOn : kTerDelOff;
    in.shift = n.shift;
    in.step = n.fine ? 0.01 : 1;
    in.taps = katalogOtv(n.tapBrand, n.outlets);
    return in;
}

void enter(MainForm& form, MemoryToolkit& tk) {
    form.send(Ev::Form_Load);
    cases::replay(form, tk, cases::entry(cases::kW1));
}

}  // namespace w1
