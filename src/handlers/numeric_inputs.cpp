// The scroll bars of floors, height and amplifier level, and the three steppers.
#include "handlers/main_form.h"

void MainForm::zep_Change() {
    Event ev(view_);
    params.etazhi = view_.scrollValue(Ctl::zep);
    view_.setNumber(Ctl::zeptxt, params.etazhi);
    for (int n = 15; n >= 1; --n)
        view_.setVisible(otvodBox(n), false);
    for (int n = 15; n >= 1; --n)
        view_.setVisible(etBox(n), false);
    for (int k = 1; k <= 15; ++k) {
        if (params.etazhi > k - 1) {
            view_.setVisible(otvodBox(k), true);
            view_.setVisible(etBox(k), true);
        }
    }
}

void MainForm::meg_Change() {
    Event ev(view_);
    // The scroll bar counts half-metres.
    params.vysota = view_.scrollValue(Ctl::meg) / 2.0;
    view_.setNumber(Ctl::megtxt, params.vysota);
}

void MainForm::uroven_Change() {
    Event ev(view_);
    params.urovenUs = view_.scrollValue(Ctl::uroven);
    view_.setNumber(Ctl::urovtxt, params.urovenUs);
}

void MainForm::stepField(int& field, int step, int bound, Ctl box) {
    Event ev(view_);
    field += step;
    if (field == bound + step) field = bound;
    view_.setNumber(box, field);
}

void MainForm::MAX_1_Click() {
    stepField(params.kanaly, +1, 99, Ctl::NOM_1);
}
void MainForm::MAX_0_Click() {
    stepField(params.kanaly, -1, 2, Ctl::NOM_1);
}
void MainForm::UR_1_Click() {
    stepField(params.urovenAb, +1, 80, Ctl::URTXT);
}
void MainForm::UR_0_Click() {
    stepField(params.urovenAb, -1, 60, Ctl::URTXT);
}
void MainForm::MIN_1_Click() {
    stepField(params.razbros, +1, 20, Ctl::MIN);
}
void MainForm::MIN_0_Click() {
    stepField(params.razbros, -1, 1, Ctl::MIN);
}
