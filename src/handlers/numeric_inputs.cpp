// The scroll bars of floors, height and amplifier level, and the three steppers.
#include "handlers/main_form.h"

// Every box is hidden first, so lowering the floor count also removes the boxes above the new
// count; the last loop then shows floors 1 to etazhi. With etazhi at 3, k = 3 passes (3 > 2) and k
// = 4 fails (3 > 3).
void MainForm::zep_Change() {
    params.etazhi = view_.scrollValue(Ctl::zep);
    view_.setNumber(Ctl::zeptxt, params.etazhi);
    for (int n = kMaxFloors; n >= 1; --n)
        view_.setVisible(otvodBox(n), false);
    for (int n = kMaxFloors; n >= 1; --n)
        view_.setVisible(etBox(n), false);
    for (int k = 1; k <= kMaxFloors; ++k) {
        if (params.etazhi > k - 1) {
            view_.setVisible(otvodBox(k), true);
            view_.setVisible(etBox(k), true);
        }
    }
}

void MainForm::meg_Change() {
    // The scroll bar counts half-metres.
    params.vysota = view_.scrollValue(Ctl::meg) / 2.0;
    // Dividing by 2.0 rather than 2 keeps the odd half: position 5 gives 2.5.
    view_.setNumber(Ctl::megtxt, params.vysota);
}

void MainForm::uroven_Change() {
    params.urovenUs = view_.scrollValue(Ctl::uroven);
    view_.setNumber(Ctl::urovtxt, params.urovenUs);
}

void MainForm::stepField(int& field, int step, const InputRange& range, Ctl box) {
    const int bound = step > 0 ? range.maximum : range.minimum;
    field += step;
    // The test catches only a value exactly one step past the bound, so the field must be in range
    // before the click: 99 channels plus 1 gives 100, which equals 99 + 1, and goes back to 99.
    if (field == bound + step) field = bound;
    view_.setNumber(box, field);
}

void MainForm::MAX_1_Click() {
    stepField(params.kanaly, +1, inputs::kChannels, Ctl::NOM_1);
}
void MainForm::MAX_0_Click() {
    stepField(params.kanaly, -1, inputs::kChannels, Ctl::NOM_1);
}
void MainForm::UR_1_Click() {
    stepField(params.urovenAb, +1, inputs::kTarget, Ctl::URTXT);
}
void MainForm::UR_0_Click() {
    stepField(params.urovenAb, -1, inputs::kTarget, Ctl::URTXT);
}
void MainForm::MIN_1_Click() {
    stepField(params.razbros, +1, inputs::kSpread, Ctl::MIN);
}
void MainForm::MIN_0_Click() {
    stepField(params.razbros, -1, inputs::kSpread, Ctl::MIN);
}
