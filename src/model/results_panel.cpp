// "Очистка" and the blink of the recommended level.
#include "model/main_form.h"

void MainForm::Command3_Click() {
    Event ev(display_);
    display_.setText(Ctl::Textout, "");
    for (int n = 1; n <= 15; ++n)
        display_.setText(etBox(n), "");
    for (int n = 1; n <= 15; ++n)
        display_.setText(otvodBox(n), "");
    for (int n = 1; n <= 15; ++n)
        display_.setBackColor(etBox(n), colors::kBox);
    for (int n = 1; n <= 15; ++n)
        display_.setBackColor(otvodBox(n), colors::kBox);
}

void MainForm::Timer1_Timer() {
    Event ev(display_);
    // The invisible phase draws the text in USTA's own back colour.
    const Color c = display_.textColor(Ctl::USTA);
    display_.setTextColor(Ctl::USTA,
                          c == colors::kUstaOrange ? colors::kDesktop : colors::kUstaOrange);
}
