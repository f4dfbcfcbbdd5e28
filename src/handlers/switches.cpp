// Precision, whole-number display, band, terminating divider and shift mode.
#include "handlers/main_form.h"
#include "handlers/notices.h"

namespace {

Color lamp(bool on) {
    return on ? colors::kLampOn : colors::kLampOff;
}

}  // namespace

// Exactly one of the two precision lamps is lit after a click, so each of the two handlers must
// write both lamps. The field and lamps are set before the message box opens.
void MainForm::T1_Click() {
    params.tochnost = 1;
    view_.setBackColor(Ctl::ini_1, lamp(true));
    view_.setBackColor(Ctl::ini_001, lamp(false));
    view_.showMessage(notice::kRestart);
}

void MainForm::T001_Click() {
    params.tochnost = 0.01;
    view_.setBackColor(Ctl::ini_001, lamp(true));
    view_.setBackColor(Ctl::ini_1, lamp(false));
    view_.showMessage(notice::kRestart);
}

void MainForm::OKRUG_Click() {
    // A value other than 0 counts as on and goes back to 0. The notice is shown only when rounding
    // is switched on.
    if (params.okrugl == 0) {
        params.okrugl = 1;
        view_.setBackColor(Ctl::OKRINI, lamp(true));
        view_.showMessage(notice::kRound);
    } else {
        params.okrugl = 0;
        view_.setBackColor(Ctl::OKRINI, lamp(false));
    }
}

void MainForm::VHF_L_Click() {
    params.diapazon = 0;
    view_.setBackColor(Ctl::KN_L, lamp(true));
    view_.setBackColor(Ctl::KN_U, lamp(false));
    view_.showMessage(notice::kRestart);
}

void MainForm::UHF_Click() {
    params.diapazon = 1;
    view_.setBackColor(Ctl::KN_L, lamp(false));
    view_.setBackColor(Ctl::KN_U, lamp(true));
    view_.showMessage(notice::kRestart);
}

void MainForm::TERDEL_Click() {
    // One flag decides both the new value and the lamp, so they cannot disagree.
    const bool on = params.terDel == kTerDelOff;
    params.terDel = on ? kTerDelOn : kTerDelOff;
    view_.setBackColor(Ctl::TERIND, lamp(on));
    view_.showMessage(notice::kRestart);
}

void MainForm::Para_Click() {
    if (params.sdvig == 0) {
        params.sdvig = 1;
        view_.setBackColor(Ctl::Parain, lamp(true));
    } else {
        // Without shift mode the terminating divider goes off too.
        params.sdvig = 0;
        view_.setBackColor(Ctl::Parain, lamp(false));
        // The field and its lamp are reset together. Switching shift mode on again does not bring
        // the divider back; that takes another click on its own button.
        params.terDel = kTerDelOff;
        view_.setBackColor(Ctl::TERIND, lamp(false));
    }
    view_.showMessage(notice::kRestart);
}
