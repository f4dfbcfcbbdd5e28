#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "handlers/events.h"
#include "ui/layout_table.h"

// What keeps the main window from being built from these tables, one line a fault:
// a row whose parent is no panel laid out before it, two rows of one name, a scroll
// bar or progress bar without a range, a control of Ctl without a row, an event
// whose control the window lacks or that cannot raise an event of its kind, a name
// in the tab order that is no control, comes twice or takes no focus by Tab, an
// enabled control that takes the focus by Tab but has no place in the tab order.
// Empty when the window can be built and wired.
std::vector<std::string> wiringFaults(std::span<const ControlSpec> layout,
                                      std::span<const EventSpec> events,
                                      std::span<const std::string_view> tabOrder);
