// Does an icon file show, pixel for pixel, the picture the window carries at its
// size? Exits with 0 when it does, 1 with the reason when not.
// Usage: icon_file_check <file.png>
#include <QImage>
#include <QString>
#include <cstdio>

#include "ui/icon_art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: icon_file_check <file.png>\n", stderr);
        return 2;
    }
    const QImage file(QString::fromLocal8Bit(argv[1]));
    if (file.isNull() || file.width() != file.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    if (file.convertToFormat(QImage::Format_ARGB32) != iconArt(file.width())) {
        std::fprintf(stderr, "%s: differs from the window's icon at %d pixels\n", argv[1],
                     file.width());
        return 1;
    }
    return 0;
}
