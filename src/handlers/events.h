#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class MainForm;

// How a control raises its event.
enum class EventKind : std::uint8_t {
    Load,    // the main window, once, before it is first shown
    Change,  // the user changed a scroll bar's value
    Choice,  // the user chose an entry from a combo box's list
    Click,   // the user clicked a button
    Tick,    // the timer
};

// Every event that has a handler, one per row of the event table.
enum class Ev : std::uint8_t {
    Form_Load,
    zep,
    meg,
    uroven,
    MAX_1,
    MAX_0,
    UR_1,
    UR_0,
    MIN_1,
    MIN_0,
    T1,
    T001,
    OKRUG,
    VHF_L,
    UHF,
    TERDEL,
    Para,
    kabel,
    CommScope,
    OTV,
    AO_1,
    Command10,
    Command11,
    Command12,
    ld,
    Command3,
    Timer1,
    count_
};

inline constexpr int kEvCount = static_cast<int>(Ev::count_);

// One row of the event table: the handler of one control's event. The window
// connects each row's control to MainForm::send(ev); for a Change or a Choice the
// control is also the one whose value or list index the handler reads.
struct EventSpec {
    Ev ev;
    std::string_view name;  // the handler's name: "zep_Change", "AO_1_Click", ...
    void (MainForm::*handler)();
    EventKind kind;
    std::string_view control;  // the object name: "zep", "АО_1", "Timer1", "Form1"
};

// Row i is the event Ev(i).
std::span<const EventSpec> eventTable();
const EventSpec& eventSpec(Ev e);
