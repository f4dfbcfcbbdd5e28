/*
 * Paints the whole group box by hand, frame first and caption over it, without calling the base
 * class.
 */
#include "ui/panel_box.h"

#include <QPainter>
#include <algorithm>

PanelBox::PanelBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAutoFillBackground(true);
}

void PanelBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    // drawRect() covers one pixel more than its rectangle each way: in a box 100 wide the dark
    // frame takes columns 0 to 98, the light one 1 to 99.
    const QRect r = rect().adjusted(0, top, -1, -1);
    const QPalette& pal = palette();

    // Etched: a dark line with a light one inside and below it.
    p.setPen(pal.color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(pal.color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty()) return;
    const int textWidth = fm.horizontalAdvance(caption);
    const QRect textRect(8, 0, std::min(textWidth + 2, width() - 10), fm.height());
    // Wipes out the frame's top edge behind the caption.
    p.fillRect(textRect, pal.color(QPalette::Window));
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}
