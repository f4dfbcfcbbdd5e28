#pragma once

// Resident memory over repeated visits to the About window, on the real platform:
// N times "О программе" then the close box, and N times "О программе" then "Возврат",
// each in a fresh process. Prints the resident memory at cycles 0, 100 and N.
int aboutCycles(char** argv, int cycles);

// One way in this process: "close-box" or "return". Used by aboutCycles.
int aboutCyclesChild(int argc, char** argv, const char* way, int cycles);
