#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/colors.h"
#include "ui/fonts.h"

// What a control of the main window is built as.
enum class Kind {
    Panel,  // a frame with its caption in the top edge
    Label,
    ValueBox,     // read-only, centred text box
    Lamp,         // empty read-only box whose back colour is its state
    ScrollBar,    // horizontal
    Combo,        // a text field with a drop-down list
    LockedCombo,  // neither its text nor its choice can be changed
    Button,
    WrapButton,  // a button whose caption wraps at word boundaries
    ProgressBar,
    ReportBox,  // multi-line, editable, no scroll bars
    OptionButton,
};

// One control. Positions are pixels from the top-left corner of the parent (the
// window, or the panel named in parent); a width or height of 0 takes the
// control's natural size. Controls named in Ctl take their start text, colours and
// visibility from startState(); the others take caption and back colour from here.
// The table's order is the stacking order: a later control lies over an earlier one.
struct ControlSpec {
    std::string_view name;
    Kind kind;
    std::string_view parent;
    int x, y, w, h;
    std::string_view caption;
    std::string_view toolTip;
    FontRole font = FontRole::Standard;
    bool enabled = true;
    std::optional<Color> back = std::nullopt;
    int minimum = 0;  // scroll bars
    int maximum = 0;
};

const std::vector<ControlSpec>& mainWindowLayout();
