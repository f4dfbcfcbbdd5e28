/*
 * Connects the form's load and calculate events to the parameters, calculation and display.
 */
#include "model/main_form.h"

MainForm::MainForm(Toolkit& toolkit, Display::Mode mode) : display_(toolkit, mode) {}

void MainForm::Form_Load() {
    loadStartValues(params);
}

void MainForm::ld_Click() {
    Event ev(display_);
    lastRun_ = raschet(params, taps, floors, display_);
}
