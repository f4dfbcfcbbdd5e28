// "Очистка" and the blink of the recommended level.
#include "handlers/main_form.h"

void MainForm::Command3_Click() {
    view_.setText(Ctl::Textout, "");
    for (int n = 1; n <= kMaxFloors; ++n)
        view_.setText(etBox(n), "");
    for (int n = 1; n <= kMaxFloors; ++n)
        view_.setText(otvodBox(n), "");
    for (int n = 1; n <= kMaxFloors; ++n)
        view_.setBackColor(etBox(n), colors::kBox);
    for (int n = 1; n <= kMaxFloors; ++n)
        view_.setBackColor(otvodBox(n), colors::kBox);
}

void MainForm::Timer1_Timer() {
    // The invisible phase draws the text in USTA's own back colour.
    const Color c = view_.textColor(Ctl::USTA);
    view_.setTextColor(Ctl::USTA,
                       c == colors::kUstaOrange ? colors::kDesktop : colors::kUstaOrange);
}
