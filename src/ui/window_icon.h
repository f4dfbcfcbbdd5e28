#pragma once

#include <QIcon>
#include <QPixmap>

// The main window's icon, 32 and 16 pixels: a screen in a grey frame showing a
// white sine wave over a green grid.
QIcon mainWindowIcon();
QPixmap mainWindowIconPixmap(int size);

// The About window's small drawing of a branching network, 30 x 29 pixels.
QPixmap networkPicture();
