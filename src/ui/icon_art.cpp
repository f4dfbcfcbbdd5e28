#include "ui/icon_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The colours used, all of the classic 16-colour palette.
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

void fill(QImage& img, int left, int top, int right, int bottom, QRgb colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            img.setPixel(x, y, colour);
    }
}

}  // namespace

QImage iconArt(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // One unit is a pixel at 16 and two at 32; the frame is wider than high, like a screen.
    const int unit = std::max(1, size / 16);
    const int frameLeft = unit - 1;
    const int frameRight = size - unit;
    const int frameTop = (3 * size + 16) / 32;
    const int frameBottom = size - 1 - frameTop;

    // The frame: a dark outline round a light grey body.
    fill(img, frameLeft, frameTop, frameRight, frameBottom, kDarkGrey);
    fill(img, frameLeft + 1, frameTop + 1, frameRight - 1, frameBottom - 1, kLightGrey);

    // The screen, sunk into the frame where there is room for its edge.
    const int border = unit + 1;
    const int left = frameLeft + border;
    const int right = frameRight - border;
    const int top = frameTop + border;
    const int bottom = frameBottom - border;
    if (unit > 1) fill(img, left - 1, top - 1, right + 1, bottom + 1, kDarkGrey);
    fill(img, left, top, right, bottom, kBlack);

    // The green grid: two cells across at 16 pixels, four at 32.
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    const int cells = 2 * unit;
    for (int i = 1; i < cells; ++i) {
        const int x = left + width * i / cells;
        const int y = top + height * i / cells;
        fill(img, x, top, x, bottom, kGreen);
        fill(img, left, y, right, y, kGreen);
    }

    // The white sine wave, one period at 16 pixels and one and a half at 32, one pixel
    // wide; where it falls steeply, each column also fills the way up to the level of
    // the one before, so that the line never breaks.
    const double halfPeriods = unit > 1 ? 3 : 2;
    const double centre = top + (height - 1) / 2.0;
    const double amplitude = height / 2.0 - unit;
    int previous = 0;
    for (int x = left; x <= right; ++x) {
        const double t = (x - left) / static_cast<double>(width - 1);
        const int y = static_cast<int>(
            std::lround(centre - amplitude * std::sin(t * halfPeriods * std::numbers::pi)));
        img.setPixel(x, y, kWhite);
        if (x > left && std::abs(y - previous) > 1) {
            const int step = y < previous ? 1 : -1;
            for (int v = y + step; v != previous; v += step)
                img.setPixel(x, v, kWhite);
        }
        previous = y;
    }
    return img;
}
