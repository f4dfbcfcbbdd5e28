#include "ui/window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

QPixmap mainWindowIconPixmap(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const double s = size / 32.0;

    // The grey frame with a darker outline, and the dark screen inside it.
    const QRectF frame(1 * s, 3 * s, 30 * s, 26 * s);
    p.setPen(QPen(QColor(64, 64, 64), std::max(1.0, s)));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(frame);
    const QRectF screen(4 * s, 6 * s, 24 * s, 20 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(screen);

    // The green grid.
    p.setPen(QPen(QColor(0, 160, 0), 1));
    const int cells = size >= 32 ? 4 : 2;
    for (int i = 1; i < cells; ++i) {
        const double x = screen.left() + screen.width() * i / cells;
        const double y = screen.top() + screen.height() * i / cells;
        p.drawLine(QPointF(x, screen.top()), QPointF(x, screen.bottom()));
        p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    }

    // A white sine wave across the screen: one and a half periods, one at 16 pixels.
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    p.setPen(QPen(Qt::white, std::max(1.0, 1.5 * s)));
    QPainterPath wave;
    const int steps = 48;
    const double halfPeriods = size >= 32 ? 3 : 2;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = screen.left() + 1 + t * (screen.width() - 2);
        const double y = screen.center().y() - std::sin(t * halfPeriods * std::numbers::pi) *
                                                   (screen.height() / 2 - 3 * s);
        if (i == 0) {
            wave.moveTo(x, y);
        } else {
            wave.lineTo(x, y);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    return pm;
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
