#pragma once

#include <Qt>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/colors.h"
#include "model/input_ranges.h"
#include "ui/fonts.h"

// The main window itself and its timer.
struct WindowSpec {
    std::string_view name{};
    std::string_view title{};
    int width = 0;  // the client area, pixels
    int height = 0;
    Color back = 0;
    std::string_view timerName{};
    int timerIntervalMs = 0;
};

inline constexpr WindowSpec kMainWindow{
    .name = "Form1",
    .title = "Кабельная сеть",
    .width = 910,
    .height = 460,
    .back = colors::kActiveBorder,
    .timerName = "Timer1",
    // The recommended level blinks at this pace.
    .timerIntervalMs = 700,
};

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

// How a control of each kind takes the keyboard focus. The inputs, the buttons and
// the report box take it by Tab and by a click; a value box only by a click, so that
// its text can still be selected and copied while Tab passes it by; the rest never.
constexpr Qt::FocusPolicy focusPolicyOf(Kind k) {
    switch (k) {
        case Kind::ScrollBar:
        case Kind::Combo:
        case Kind::LockedCombo:
        case Kind::Button:
        case Kind::WrapButton:
        case Kind::ReportBox:
        case Kind::OptionButton:
            return Qt::StrongFocus;
        case Kind::ValueBox:
            return Qt::ClickFocus;
        case Kind::Panel:
        case Kind::Label:
        case Kind::Lamp:
        case Kind::ProgressBar:
            break;
    }
    return Qt::NoFocus;
}

// One control. Positions are pixels from the top-left corner of the parent (the
// window, or the panel named in parent, laid out before it); a width or height of 0
// takes the control's natural size. Controls named in Ctl take their start text,
// colours and visibility from startState(); the others take caption and back colour
// from here. The table's order is the stacking order: a later control lies over an
// earlier one.
struct ControlSpec {
    std::string_view name{};
    Kind kind = Kind::Label;
    std::string_view parent{};
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::string_view caption{};
    std::string_view toolTip{};
    FontRole font = FontRole::Standard;
    bool enabled = true;
    std::optional<Color> back{};
    std::optional<InputRange> range{};  // scroll bars and the progress bar
    std::optional<Qt::CursorShape> cursor{};
    int tabStop = 0;  // report box: pixels from one tab stop to the next
};

const std::vector<ControlSpec>& mainWindowLayout();

// The controls in the order Tab walks them, Shift+Tab the other way round; one that
// is hidden or disabled at the time is passed over. Every enabled control that
// takes the focus by Tab has its place here.
std::span<const std::string_view> mainWindowTabOrder();
