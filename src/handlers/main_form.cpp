/*
 * Looks up each event's handler in the event table and runs it between the view's beginEvent and
 * flush.
 */
#include "handlers/main_form.h"

MainForm::MainForm(Toolkit& toolkit, ControlView::Mode mode) : view_(toolkit, mode) {}

void MainForm::send(Ev e) {
    view_.beginEvent();
    (this->*eventSpec(e).handler)();
    view_.flush();
}

void MainForm::Form_Load() {
    loadStartValues(params);
}

void MainForm::ld_Click() {
    lastRun_ = raschet(params, taps, floors, view_);
}
