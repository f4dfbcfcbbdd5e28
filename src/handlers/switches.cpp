// Precision, whole-number display, band, terminating divider and shift mode.
#include "handlers/main_form.h"

namespace {

constexpr std::string_view kRestartNotice = "  Для корректного выполнения перезапустите расчет  ";
constexpr std::string_view kRoundNotice =
    "   Для выполнения функции ''Округлить показания'' повторите расчет сети   ";

Color lamp(bool on) {
    return on ? colors::kLampOn : colors::kLampOff;
}

}  // namespace

void MainForm::T1_Click() {
    Event ev(view_);
    params.tochnost = 1;
    view_.setBackColor(Ctl::ini_1, lamp(true));
    view_.setBackColor(Ctl::ini_001, lamp(false));
    view_.showMessage(kRestartNotice);
}

void MainForm::T001_Click() {
    Event ev(view_);
    params.tochnost = 0.01;
    view_.setBackColor(Ctl::ini_001, lamp(true));
    view_.setBackColor(Ctl::ini_1, lamp(false));
    view_.showMessage(kRestartNotice);
}

void MainForm::OKRUG_Click() {
    Event ev(view_);
    if (params.okrugl == 0) {
        params.okrugl = 1;
        view_.setBackColor(Ctl::OKRINI, lamp(true));
        view_.showMessage(kRoundNotice);
    } else {
        params.okrugl = 0;
        view_.setBackColor(Ctl::OKRINI, lamp(false));
    }
}

void MainForm::VHF_L_Click() {
    Event ev(view_);
    params.diapazon = 0;
    view_.setBackColor(Ctl::KN_L, lamp(true));
    view_.setBackColor(Ctl::KN_U, lamp(false));
    view_.showMessage(kRestartNotice);
}

void MainForm::UHF_Click() {
    Event ev(view_);
    params.diapazon = 1;
    view_.setBackColor(Ctl::KN_L, lamp(false));
    view_.setBackColor(Ctl::KN_U, lamp(true));
    view_.showMessage(kRestartNotice);
}

void MainForm::TERDEL_Click() {
    Event ev(view_);
    const bool on = params.terDel == 6;
    params.terDel = on ? 7 : 6;
    view_.setBackColor(Ctl::TERIND, lamp(on));
    view_.showMessage(kRestartNotice);
}

void MainForm::Para_Click() {
    Event ev(view_);
    if (params.sdvig == 0) {
        params.sdvig = 1;
        view_.setBackColor(Ctl::Parain, lamp(true));
    } else {
        // Without shift mode the terminating divider goes off too.
        params.sdvig = 0;
        view_.setBackColor(Ctl::Parain, lamp(false));
        params.terDel = 6;
        view_.setBackColor(Ctl::TERIND, lamp(false));
    }
    view_.showMessage(kRestartNotice);
}
