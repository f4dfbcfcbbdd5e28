#include "w1_case.h"

#include "model/cable_catalogue.h"
#include "model/tap_catalogue.h"

namespace w1 {

BareInput bareInput() {
    BareInput in;
    in.floors = 15;
    in.height = 0.5;
    in.lossPerMetre = katalogKab[0].poteriL / 100;
    in.amplifier = 129;
    in.channels = 2;
    in.target = 60;
    in.spread = 20;
    in.lastRow = 7;
    in.shift = true;
    in.step = 0.01;
    in.taps = katalogOtv(kTapBrandRtm, 1);
    return in;
}

void enter(MainForm& form, MemoryToolkit& tk) {
    form.Form_Load();
    tk.setScrollValue(Ctl::zep, 15);
    form.zep_Change();
    // The height bar starts at 1 (0.5 m): a change event needs a move away and back.
    tk.setScrollValue(Ctl::meg, 2);
    form.meg_Change();
    tk.setScrollValue(Ctl::meg, 1);
    form.meg_Change();
    tk.setListIndex(Ctl::kabel, kBrandCommscop);
    form.kabel_Click();
    tk.setListIndex(Ctl::CommScope, 0);  // "F5967BV"
    form.CommScope_Click();
    form.VHF_L_Click();
    tk.setScrollValue(Ctl::uroven, 129);
    form.uroven_Change();
    for (int i = 0; i < 4; ++i)
        form.MAX_0_Click();  // 6 channels down to 2
    for (int i = 0; i < 10; ++i)
        form.UR_0_Click();  // target 70 down to 60
    for (int i = 0; i < 10; ++i)
        form.MIN_1_Click();  // spread 10 up to 20
    tk.setListIndex(Ctl::OTV, kTapBrandRtm);
    form.OTV_Click();
    form.AO_1_Click();
    form.T001_Click();
    // Shift mode first: switching it off would take the divider off again.
    form.Para_Click();
    form.TERDEL_Click();
}

}  // namespace w1
