#pragma once

#include "model/control_view.h"
#include "model/network_params.h"

// What one run did: passes of the walk, scans of the tap table, lowerings of the top
// floor's level, and redraws of the results, each counted as the algorithm does them
// one step at a time; and the scans this program really made to get the same result.
// Two runs compare equal when they did the same work by the algorithm's count.
struct RunStats {
    long passes = 0;
    long scans = 0;
    long lowerings = 0;
    long redraws = 0;
    long scansMade = 0;
    bool operator==(const RunStats& o) const {
        return passes == o.passes && scans == o.scans && lowerings == o.lowerings &&
               redraws == o.redraws;
    }
};

// The network calculation, run by a click of "Расчет сети Вывод данных": checks the
// parameters, walks the riser from the top floor down choosing one tap per floor,
// repeats the walk in shift mode, and shows the results. A run that a check refuses
// writes nothing. The run writes poteriM, kolOtv, the floor table and the results panel.
RunStats raschet(NetworkParams& params, const TapTable& taps, FloorTable& floors, ControlView& ui);

// The same calculation with nothing shown: no control is written and no message box
// comes up, so the run costs what its arithmetic costs. The benchmarks time it.
RunStats raschetUnseen(NetworkParams& params, const TapTable& taps, FloorTable& floors);

// The channel-count correction of the amplifier level, dB.
double kanPopravka(int kanaly);
