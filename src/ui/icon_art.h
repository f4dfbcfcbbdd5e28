#pragma once

#include <QImage>

// The program's icon, size x size pixels, drawn pixel by pixel in colours of the
// classic 16-colour palette and without anti-aliasing, so that it stays sharp at the
// sizes it is laid out for, 16 and 32: a screen in a grey frame showing a white sine
// wave over a green grid. What lies outside the frame is transparent.
// The window's icon and the icon files installed with the program are both drawn
// here, so that they never differ.
QImage iconArt(int size);
