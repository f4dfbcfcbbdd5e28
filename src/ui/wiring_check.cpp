/*
 * Compares three tables that have to agree, the layout rows, the events and the tab order, and
 * returns each disagreement as a line of text. The checks match controls by name through
 * rowNamed() and append to one shared list. None of them stops at its first fault, so a single run
 * shows the faults of all three tables, and an empty list means that they found none.
 */
#include "ui/wiring_check.h"

#include <algorithm>

#include "model/controls.h"

namespace {

using Faults = std::vector<std::string>;

std::string quoted(std::string_view s) {
    std::string q(1, '"');
    q += s;
    q += '"';
    return q;
}

// Gives the first row of that name, or null. The pointer leads into the caller's table and is good
// only as long as that table is.
const ControlSpec* rowNamed(std::span<const ControlSpec> rows, std::string_view name) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const ControlSpec& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

void checkRows(std::span<const ControlSpec> layout, Faults& faults) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const ControlSpec& row = layout[i];
        const std::string name(row.name);
        // Built in order: a parent must exist when its child is made.
        const std::span<const ControlSpec> before = layout.first(i);
        // Looks only at earlier rows, so the first of a name passes and each repeat is a fault:
        // three rows of one name give two.
        if (rowNamed(before, row.name)) faults.push_back("two rows named " + name);
        // An empty parent is accepted as it is.
        if (!row.parent.empty()) {
            // A child in row 3 whose panel stands in row 5 fails here, because only rows 0 to 2
            // are searched.
            const ControlSpec* parent = rowNamed(before, row.parent);
            if (!parent || parent->kind != Kind::Panel)
                faults.push_back("row " + name + ": its parent " + quoted(row.parent) +
                                 " is no panel laid out before it");
        }
        const bool ranged = row.kind == Kind::ScrollBar || row.kind == Kind::ProgressBar;
        if (ranged && !row.range) faults.push_back("row " + name + ": no range");
    }
    // The other direction: each control the handlers know needs a row, while a row without such a
    // control is no fault.
    for (int i = 0; i < kCtlCount; ++i) {
        const std::string_view name = ctlName(static_cast<Ctl>(i));
        if (!rowNamed(layout, name))
            faults.push_back("control " + std::string(name) + " has no row in the layout");
    }
}

// Whether a control of that kind raises the event; what it must be, in words.
bool raises(Kind k, EventKind e) {
    switch (e) {
        case EventKind::Click:
            return k == Kind::Button || k == Kind::WrapButton;
        case EventKind::Change:
            return k == Kind::ScrollBar;
        case EventKind::Choice:
            return k == Kind::Combo;
        // These two belong to the window and its timer, not to a control; checkEvents() deals with
        // them before it asks here.
        case EventKind::Load:
        case EventKind::Tick:
            break;
    }
    return false;
}

// Must be kept in step with raises(): a kind accepted there and not named here would give a wrong
// message.
std::string_view whatRaises(EventKind e) {
    switch (e) {
        case EventKind::Click:
            return "a button";
        case EventKind::Change:
            return "a scroll bar";
        case EventKind::Choice:
            return "a list that takes a choice";
        case EventKind::Load:
        case EventKind::Tick:
            break;
    }
    return "";
}

void checkEvents(std::span<const ControlSpec> layout, std::span<const EventSpec> events,
                 Faults& faults) {
    for (const EventSpec& e : events) {
        const std::string head = "event " + std::string(e.name) + ": " + quoted(e.control);
        if (e.kind == EventKind::Load) {
            if (e.control != kMainWindow.name)
                faults.push_back(head + " is not the window " + quoted(kMainWindow.name));
            continue;
        }
        if (e.kind == EventKind::Tick) {
            if (e.control != kMainWindow.timerName)
                faults.push_back(head + " is not the timer " + quoted(kMainWindow.timerName));
            continue;
        }
        // The tests go from the most basic to the most special, and each event gets at most one
        // fault. The row must be known to be there before its kind is read.
        const ControlSpec* row = rowNamed(layout, e.control);
        if (!row) {
            faults.push_back(head + " is no control of the window");
        } else if (!raises(row->kind, e.kind)) {
            faults.push_back(head + " is not " + std::string(whatRaises(e.kind)));
        } else if (e.kind != EventKind::Click && !ctlNamed(e.control)) {
            // The handler reads the bar's value or the list's index through the toolkit.
            faults.push_back(head + " is no control the handlers read");
        }
    }
}

// Qt::TabFocus is one bit of the policy, so StrongFocus and WheelFocus pass as well, while
// ClickFocus does not.
bool takesTab(Kind k) {
    return (focusPolicyOf(k) & Qt::TabFocus) != 0;
}

void checkTabOrder(std::span<const ControlSpec> layout, std::span<const std::string_view> order,
                   Faults& faults) {
    // First direction: each name in the order must be a control that Tab can reach, named once. A
    // name at places 0, 4 and 7 is reported twice, for places 4 and 7.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string_view name = order[i];
        const std::string head = "tab order: " + quoted(name);
        const ControlSpec* row = rowNamed(layout, name);
        if (!row) {
            faults.push_back(head + " is no control of the window");
        } else if (!takesTab(row->kind)) {
            faults.push_back(head + " takes no focus by Tab");
        } else if (const auto before = order.first(i);
                   std::find(before.begin(), before.end(), name) != before.end()) {
            faults.push_back(head + " comes twice");
        }
    }
    // Second direction: finds the controls that the order leaves out.
    for (const ControlSpec& row : layout) {
        // A disabled control is never reached; one that is enabled would otherwise
        // land wherever it was made.
        if (!row.enabled || !takesTab(row.kind)) continue;
        if (std::find(order.begin(), order.end(), row.name) == order.end())
            faults.push_back("row " + std::string(row.name) +
                             " takes the focus by Tab but has no place in the tab order");
    }
}

}  // namespace

std::vector<std::string> wiringFaults(std::span<const ControlSpec> layout,
                                      std::span<const EventSpec> events,
                                      std::span<const std::string_view> tabOrder) {
    Faults faults;
    // The later checks do not rely on this one having passed; with a doubled name they judge by
    // its first row.
    checkRows(layout, faults);
    checkEvents(layout, events, faults);
    checkTabOrder(layout, tabOrder, faults);
    return faults;
}
