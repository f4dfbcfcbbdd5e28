#pragma once

#include <QFont>

// The faces the window's layout asks for, each mapped to a font that Debian ships
// (DejaVu, Liberation). Sizes are set in pixels at 96 dots per inch, so that every
// caption keeps to the pixel geometry of its control whatever the display's DPI
// setting; Qt's high-DPI scaling enlarges fonts and geometry alike.
enum class FontRole {
    Standard,      // "MS Sans Serif" 8.25 pt
    StandardBold,  // "MS Sans Serif" 8.25 pt bold
    Echo,          // "MS Sans Serif" 9.75 pt bold: echo boxes and combo boxes
    Stepper,       // "MS Sans Serif" 13.5 pt: the stepper value boxes
    ArrowUp,       // "Wingdings 3" 18 pt bold: an upward triangle, drawn as ▲
    ArrowDown,     // "Wingdings 3" 18 pt: a downward triangle, drawn as ▼
    Para,          // "Wingdings 3" 15.75 pt bold: the shift-mode symbol, drawn as ⇄
    Usta,          // "Swis721 Blk BT" 15.75 pt bold: the recommended level
};

QFont fontFor(FontRole role);
