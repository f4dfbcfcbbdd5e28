#include "ui/window_icon.h"

#include <QPainter>

#include "ui/icon_art.h"

QPixmap mainWindowIconPixmap(int size) {
    return QPixmap::fromImage(iconArt(size));
}

QIcon mainWindowIcon() {
    QIcon icon;
    icon.addPixmap(mainWindowIconPixmap(32));
    icon.addPixmap(mainWindowIconPixmap(16));
    return icon;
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
