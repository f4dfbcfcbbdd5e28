// Checks a screenshot of the main window: its size, and that it shows the window's
// colours where the layout puts them rather than a blank or a black picture.
#include <QColor>
#include <QImage>
#include <QSet>
#include <cstdio>
#include <cstdlib>

namespace {

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           12;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_check <file.png>\n");
        return 2;
    }
    const QImage img(QString::fromLocal8Bit(argv[1]));
    if (img.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The window's client area at 96 dots per inch, or a whole multiple of it.
    if (img.width() * 460 != img.height() * 910 || img.width() < 910) {
        std::fprintf(stderr, "size %dx%d is not the window's\n", img.width(), img.height());
        return 1;
    }
    const double s = img.width() / 910.0;
    auto at = [&](int x, int y) { return img.pixelColor(int(x * s), int(y * s)); };

    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 3) {
        for (int x = 0; x < img.width(); x += 3)
            colours.insert(img.pixel(x, y));
    }
    struct Probe {
        const char* what;
        int x, y;
        QColor colour;
    };
    const Probe probes[] = {
        {"echo box of the floors (box colour)", 30, 60, QColor(128, 128, 255)},
        {"stepper value box (box colour)", 425, 171, QColor(128, 128, 255)},
        {"recommended level (desktop colour)", 255, 44, QColor(58, 110, 165)},
    };
    int faults = 0;
    if (colours.size() < 16) {
        std::fprintf(stderr, "only %d colours: a blank picture\n", int(colours.size()));
        ++faults;
    }
    for (const Probe& p : probes) {
        if (!near(at(p.x, p.y), p.colour)) {
            std::fprintf(stderr, "%s at (%d, %d) is %s\n", p.what, p.x, p.y,
                         qPrintable(at(p.x, p.y).name()));
            ++faults;
        }
    }
    if (faults) return 1;
    std::printf("%s: %dx%d, %d colours\n", argv[1], img.width(), img.height(), int(colours.size()));
    return 0;
}
