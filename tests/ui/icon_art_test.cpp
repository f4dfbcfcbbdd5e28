// The program's icon at its two sizes, as drawn and as the main window carries it:
// sharp pixels in at most 16 colours, and the picture it is meant to show.
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>
#include <vector>

#include "ui/form1.h"
#include "ui/icon_art.h"

namespace {

bool isWhite(QRgb c) {
    // The mask drops the alpha byte, which is tested on its own.
    return qAlpha(c) == 255 && (c & 0xffffff) == 0xffffff;
}
bool isGreen(QRgb c) {
    // Green must be more than twice red and blue together: 0, 128, 0 passes, while white fails
    // with 255 against 1020.
    return qAlpha(c) == 255 && qGreen(c) > 2 * (qRed(c) + qBlue(c));
}
bool isGrey(QRgb c) {
    // The range keeps black and white out, which also have three equal channels.
    return qAlpha(c) == 255 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 64 &&
           qRed(c) <= 224;
}

// The white pixels, in one piece (neighbours along a side or a corner)?
bool whiteInOnePiece(const QImage& img) {
    // Flood fill from one white pixel: the wave is whole if the fill reaches as many pixels as
    // there are white ones.
    std::vector<QPoint> todo;
    QSet<int> white, reached;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // A pixel's key is its row times the width plus its column: (3, 2) in a 16-pixel image
            // is 35.
            if (isWhite(img.pixel(x, y))) white.insert(y * img.width() + x);
        }
    }
    // An icon with no white at all counts as broken, and the lines below need a first element.
    if (white.isEmpty()) return false;
    // A set has no fixed order, but any starting pixel gives the same answer.
    const int first = *white.begin();
    todo.push_back(QPoint(first % img.width(), first / img.width()));
    reached.insert(first);
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                const int key = q.y() * img.width() + q.x();
                // The bounds test is needed besides the key: x = -1 would give the key of the last
                // pixel in the row above and join the two edges.
                if (img.rect().contains(q) && white.contains(key) && !reached.contains(key)) {
                    reached.insert(key);
                    todo.push_back(q);
                }
            }
        }
    }
    return reached.size() == white.size();
}

}  // namespace

class IconArtTest : public QObject {
    Q_OBJECT
  private slots:
    void sharpInSixteenColours_data();
    void sharpInSixteenColours();
    void showsAWaveOnAScreenInAGreyFrame_data();
    void showsAWaveOnAScreenInAGreyFrame();
    void theWindowCarriesTheDrawnIcon_data();
    void theWindowCarriesTheDrawnIcon();

  private:
    // Plain private methods, not slots, so Qt Test does not run them as tests.
    void sizes();
    void sources();
    QImage image();
};

void IconArtTest::sizes() {
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
}

// Each size as drawn, and as the main window hands it to the window system.
void IconArtTest::sources() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fromWindow");
    for (int size : {16, 32}) {
        QTest::addRow("drawn %d", size) << size << false;
        QTest::addRow("window %d", size) << size << true;
    }
}

// Reads both columns of the current row, so only a test whose data comes from sources() may call
// it.
QImage IconArtTest::image() {
    QFETCH(int, size);
    QFETCH(bool, fromWindow);
    if (!fromWindow) return iconArt(size);
    Form1 form;
    return form.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

void IconArtTest::sharpInSixteenColours_data() {
    sources();
}

void IconArtTest::sharpInSixteenColours() {
    QFETCH(int, size);
    const QImage img = image();
    QCOMPARE(img.size(), QSize(size, size));
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = img.pixel(x, y);
            // Anti-aliased edges would leave pixels half covered.
            QVERIFY2(qAlpha(c) == 0 || qAlpha(c) == 255,
                     qPrintable(QStringLiteral("pixel %1,%2 partly transparent").arg(x).arg(y)));
            // Transparent pixels count as one colour, whatever their hidden red, green and blue
            // hold.
            colours.insert(qAlpha(c) == 0 ? 0 : c);
        }
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
}

void IconArtTest::showsAWaveOnAScreenInAGreyFrame_data() {
    sizes();
}

void IconArtTest::showsAWaveOnAScreenInAGreyFrame() {
    QFETCH(int, size);
    const QImage img = iconArt(size);
    const int mid = size / 2;
    // Across the middle row: transparent outside, then the grey frame, then the screen.
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(size - 1, size - 1)), 0);
    int x = 0;
    // Stops at the middle, so a fully transparent row fails the next check instead of running out
    // of the image.
    while (x < mid && qAlpha(img.pixel(x, mid)) == 0)
        ++x;
    QVERIFY2(x < mid && isGrey(img.pixel(x, mid)), "no grey frame at the left");
    int greyRows = 0, greenPixels = 0, waveColumns = 0;
    for (int y = 0; y < size; ++y) {
        // Counted down the middle column, where the frame is crossed once above and once below the
        // screen.
        if (isGrey(img.pixel(mid, y))) ++greyRows;
    }
    for (int c = 0; c < size; ++c) {
        bool wave = false;
        for (int y = 0; y < size; ++y) {
            if (isGreen(img.pixel(c, y))) ++greenPixels;
            if (isWhite(img.pixel(c, y))) wave = true;
        }
        // Counts columns that hold some white: at size 32 at least 16 of them must, wherever the
        // wave runs in height.
        if (wave) ++waveColumns;
    }
    QVERIFY2(greyRows >= 2, "no grey frame above and below");
    QVERIFY2(greenPixels >= size, "no green grid");
    QVERIFY2(waveColumns >= size / 2, "the wave does not run across the screen");
    QVERIFY2(whiteInOnePiece(img), "the wave is broken");
}

void IconArtTest::theWindowCarriesTheDrawnIcon_data() {
    sizes();
}

void IconArtTest::theWindowCarriesTheDrawnIcon() {
    QFETCH(int, size);
    Form1 form;
    const QImage shown =
        form.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    // Compares whole images, so a size that the window's icon lacks and Qt has to scale would show
    // as a difference.
    QCOMPARE(shown, iconArt(size));
}

// Creates the application object that the form and its pixmaps need.
QTEST_MAIN(IconArtTest)
#include "icon_art_test.moc"
