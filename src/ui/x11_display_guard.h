#pragma once

// Qt's X11 native interface declares a global typedef named Display (the X11
// connection), the same name as the handlers' Display class. Reading that Qt header
// once with the name changed keeps the two apart; no other Qt header uses the name.
// The build makes this the first header of every file that links the windows.
#define Display QtX11Display
#include <QtGui/qguiapplication_platform.h>
#undef Display
