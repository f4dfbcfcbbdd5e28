#include "model/main_form.h"

#include "calc/raschet.h"

MainForm::MainForm(Toolkit& toolkit, Display::Mode mode) : display_(toolkit, mode) {}

void MainForm::Form_Load() { loadStartValues(params); }

void MainForm::ld_Click() {
    Event ev(display_);
    raschet(params, taps, floors, display_);
}
