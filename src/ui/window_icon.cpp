#include "ui/window_icon.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/icon_art.h"

namespace {

struct ProgramIcons {
    QIcon main;
    QIcon blank;
};

ProgramIcons* icons = nullptr;

// Run as the application object ends, while its platform is still there.
void dropIcons() {
    delete icons;
    icons = nullptr;
}

const ProgramIcons& programIcons() {
    if (!icons) {
        icons = new ProgramIcons;
        icons->main.addPixmap(mainWindowIconPixmap(32));
        icons->main.addPixmap(mainWindowIconPixmap(16));
        QPixmap none(16, 16);
        none.fill(Qt::transparent);
        icons->blank.addPixmap(none);
        qAddPostRoutine(dropIcons);
    }
    return *icons;
}

}  // namespace

QPixmap mainWindowIconPixmap(int size) {
    return QPixmap::fromImage(iconArt(size));
}

const QIcon& mainWindowIcon() {
    return programIcons().main;
}

const QIcon& blankWindowIcon() {
    return programIcons().blank;
}

QPixmap networkPicture() {
    QPixmap pm(30, 29);
    pm.fill(QColor(0, 0, 160));
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    // The top pair, joined by a line.
    p.drawLine(8, 5, 13, 5);
    // From the green one down, with branches to the right.
    p.drawLine(16, 9, 16, 23);
    p.drawLine(16, 13, 20, 13);
    p.drawLine(16, 23, 20, 23);
    p.setPen(Qt::NoPen);
    const QColor red(230, 0, 0), green(0, 200, 0);
    p.fillRect(2, 2, 6, 6, red);
    p.fillRect(13, 2, 6, 6, green);
    p.fillRect(21, 10, 6, 6, red);
    p.fillRect(21, 20, 6, 6, green);
    return pm;
}
