#pragma once

#include <string>

#include "model/colors.h"
#include "model/controls.h"

// What a control shows when the main window opens: the window builds its widgets
// with these values, and the handlers' view of the controls starts from them.
struct StartState {
    std::string text;
    Color backColor;
    Color textColor;
    bool visible;
};

const StartState& startState(Ctl c);
