#include "handlers/main_form.h"

MainForm::MainForm(Toolkit& toolkit, ControlView::Mode mode) : view_(toolkit, mode) {}

void MainForm::Form_Load() {
    loadStartValues(params);
}

void MainForm::ld_Click() {
    Event ev(view_);
    lastRun_ = raschet(params, taps, floors, view_);
}
