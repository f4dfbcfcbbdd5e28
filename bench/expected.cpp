/*
 * Enters the network into a form on a MemoryToolkit, copies the resulting controls to a
 * NumericToolkit and runs the reference calculation on that copy.
 */
#include "expected.h"

#include <map>

#include "networks.h"
#include "numeric_toolkit.h"
#include "reference_calc.h"

namespace bench {

const Expected& expected(const cases::Network& n) {
    // Keyed by address, not by value, so pass networks that live as long as the program.
    // References handed out stay valid as the map grows.
    static std::map<const cases::Network*, Expected> done;
    auto it = done.find(&n);
    if (it != done.end()) return it->second;
    // The window as the entry leaves it, then the calculation on it.
    MemoryToolkit tk;
    MainForm form(tk);
    enter(form, tk, n);
    NumericToolkit shown;
    for (int i = 0; i < kCtlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        shown.setText(c, tk.text(c));
        shown.setBackColor(c, tk[c].backColor);
        shown.setTextColor(c, tk[c].textColor);
        shown.setVisible(c, tk[c].visible);
    }
    shown.setProgress(tk.state().progress);
    Expected e;
    NetworkParams params = form.params;
    e.stats = reference::raschet(params, form.taps, e.floors, &shown);
    e.controls = shown.state();
    return done.emplace(&n, std::move(e)).first->second;
}

}  // namespace bench
