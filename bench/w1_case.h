#pragma once

#include "bare_walk.h"
#include "handlers/main_form.h"
#include "memory_toolkit.h"
#include "worked_cases.h"

// W1, the heaviest network found (tests/support/worked_cases.h), for the benchmarks.
namespace w1 {

// W1 for the bare loop, from the catalogues.
BareInput bareInput();

// Loads the window and enters W1 through its handlers, the toolkit standing in for
// the user.
void enter(MainForm& form, MemoryToolkit& toolkit);

}  // namespace w1
