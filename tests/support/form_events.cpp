/*
 * Looks events up in the event table: the kind decides whether an argument is printed, searched
 * for or stored in the toolkit before the form runs.
 */
#include "form_events.h"

#include <stdexcept>

bool takesArgument(Ev e) {
    const EventKind k = eventSpec(e).kind;
    return k == EventKind::Change || k == EventKind::Choice;
}

std::string describe(const FormEvent& e) {
    std::string s(eventSpec(e.ev).name);
    if (takesArgument(e.ev)) {
        s += '(';
        s += std::to_string(e.arg);
        s += ')';
    }
    return s;
}

Ev eventOf(Ctl control) {
    for (const EventSpec& spec : eventTable()) {
        // The filter passes over click events, so a button's control ends in the exception even if
        // the table names it.
        if (takesArgument(spec.ev) && spec.control == ctlName(control)) return spec.ev;
    }
    throw std::invalid_argument("no scroll bar or list raises an event: " +
                                std::string(ctlName(control)));
}

void sendEvent(MainForm& form, MemoryToolkit& toolkit, const FormEvent& e) {
    const EventSpec& spec = eventSpec(e.ev);
    if (spec.kind == EventKind::Change) toolkit.setScrollValue(*ctlNamed(spec.control), e.arg);
    if (spec.kind == EventKind::Choice) toolkit.setListIndex(*ctlNamed(spec.control), e.arg);
    form.send(e.ev);
}
