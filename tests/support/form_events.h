#pragma once

#include <string>

#include "handlers/events.h"
#include "handlers/main_form.h"
#include "memory_toolkit.h"
#include "model/controls.h"

// An event as a user sends it, and for a scroll bar or a list the value or list
// index it brings.
struct FormEvent {
    Ev ev = Ev::Timer1;
    int arg = 0;
    bool operator==(const FormEvent&) const = default;
};

// Whether the event brings a value: a scroll bar's move or a list choice.
bool takesArgument(Ev e);
// "zep_Change(5)", "T1_Click", ...
std::string describe(const FormEvent& e);

// The event that a scroll bar's move or a list's choice raises.
Ev eventOf(Ctl control);

// Sends the event as the window does: the toolkit first holds the new scroll value
// or list index, then the handler runs.
void sendEvent(MainForm& form, MemoryToolkit& toolkit, const FormEvent& e);
