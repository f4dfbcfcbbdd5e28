/*
 * Draws the button in two layers: the style paints the frame with an empty caption, then the
 * caption goes on top, split in two when it is too wide for one line.
 */
#include "ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <climits>

namespace {

// The caption broken at the blank that gives the shortest longest line, when it
// does not fit on one line of the given width.
QString wrapped(const QString& caption, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(caption) <= width) return caption;
    QString best = caption;
    int bestWidth = INT_MAX;
    for (qsizetype i = caption.indexOf(QLatin1Char(' ')); i >= 0;
         i = caption.indexOf(QLatin1Char(' '), i + 1)) {
        const QString first = caption.left(i);
        const QString second = caption.mid(i + 1);
        const int w = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
        // Strictly less, so on a tie the earliest blank wins. A caption without a blank never gets
        // here and comes back unsplit.
        if (w < bestWidth) {
            bestWidth = w;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

}  // namespace

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    // The style would draw the caption itself, so the text is copied out first and then cleared.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // Some styles shift the contents of a pressed button, and the caption has to move with them.
    if (isDown()) {
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    }
    p.setPen(opt.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                               QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, wrapped(caption, fontMetrics(), r.width()));
}
