#include "ui/input_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>

InputScrollBar::InputScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void InputScrollBar::keyPressEvent(QKeyEvent* e) {
    SliderAction action = SliderNoAction;
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            QScrollBar::keyPressEvent(e);
            return;
    }
    triggerAction(action);
}

void InputScrollBar::paintEvent(QPaintEvent* e) {
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    // The style draws no focus on a scroll bar, which leaves a keyboard user lost;
    // the frame is the highlight's, as a focused box has it.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Highlight));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
