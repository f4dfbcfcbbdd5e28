/*
 * Translates between controls and their names through one table indexed by enum value.
 */
#include "model/controls.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kCtlCount> kNames{
#define KABSET_CONTROL_NAME(name) #name,
    KABSET_CONTROLS(KABSET_CONTROL_NAME)
#undef KABSET_CONTROL_NAME
};

}  // namespace

std::string_view ctlName(Ctl c) {
    return kNames[ctlIndex(c)];
}

// Linear search for an exact, case-sensitive match; an unknown name gives nullopt.
std::optional<Ctl> ctlNamed(std::string_view name) {
    for (int i = 0; i < kCtlCount; ++i) {
        if (kNames[i] == name) return static_cast<Ctl>(i);
    }
    return std::nullopt;
}
