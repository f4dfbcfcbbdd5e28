#pragma once

#include <QColor>

#include "model/colors.h"

// The colour a value stands for on screen. A fixed colour is 0x00BBGGRR; a system
// colour is looked up by its index in one table, from the application's current
// palette where a palette role means the same thing, from a fixed colour otherwise.
QColor toQColor(Color c);

// The system colour of an index (0 to 30) as drawn now.
QColor systemColor(int index);
