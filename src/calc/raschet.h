#pragma once

#include "model/display.h"
#include "model/network_params.h"

// The network calculation, run by a click of "Расчет сети Вывод данных": checks the
// parameters, walks the riser from the top floor down choosing one tap per floor,
// repeats the walk in shift mode, and shows the results. A run that a check refuses
// writes nothing. The run writes poteriM, kolOtv, the floor table and the results panel.
void raschet(NetworkParams& params, const TapTable& taps, FloorTable& floors, Display& ui);

// The channel-count correction of the amplifier level, dB.
double kanPopravka(int kanaly);
