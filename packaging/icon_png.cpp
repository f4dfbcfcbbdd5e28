// Writes the program's icon at one size as a PNG file, for installing with it. The
// build runs it, with no display: it needs nothing of Qt but its images.
// Usage: kabset_icon_png <size> <file.png>
#include <QImage>
#include <QList>
#include <QString>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "ui/icon_art.h"

namespace {

// The picture with a palette of exactly its own colours. Qt's own conversion would
// map them onto a fixed palette of its choice and dither, changing the picture.
QImage withOwnPalette(const QImage& img) {
    QList<QRgb> palette;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!palette.contains(img.pixel(x, y))) palette.append(img.pixel(x, y));
        }
    }
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            out.setPixel(x, y, palette.indexOf(img.pixel(x, y)));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int size = 0;
    if (argc != 3 ||
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), size).ec != std::errc() ||
        size < 16) {
        std::fputs("usage: kabset_icon_png <size, 16 or more> <file.png>\n", stderr);
        return 2;
    }
    if (!withOwnPalette(iconArt(size)).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "kabset_icon_png: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
