#pragma once

#include <QIcon>
#include <QPixmap>

// The windows' icons are made once for the program and live until the application
// object ends: Qt keeps what it draws from an icon's pixmaps for a window in its pixmap
// cache under that pixmap's key, so a new icon for each new window added to memory.

// The main window's icon, 32 and 16 pixels: a screen in a grey frame showing a
// white sine wave over a green grid.
const QIcon& mainWindowIcon();
QPixmap mainWindowIconPixmap(int size);

// An icon that shows nothing, for a window that must not take the main window's.
const QIcon& blankWindowIcon();

// The About window's small drawing of a branching network, 30 x 29 pixels.
QPixmap networkPicture();
