/*
 * Replays a network's events into a form, always after Form_Load, and copies out what they leave.
 */
#include "networks.h"

namespace bench {

void enter(MainForm& form, MemoryToolkit& tk, const cases::Network& n) {
    form.send(Ev::Form_Load);
    cases::replay(form, tk, cases::entry(n));
}

Entered entered(const cases::Network& n) {
    MemoryToolkit tk;
    MainForm form(tk);
    enter(form, tk, n);
    return {form.params, form.taps};
}

}  // namespace bench
