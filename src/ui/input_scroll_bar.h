#pragma once

#include <QScrollBar>

// A horizontal scroll bar of the window's inputs, which the keyboard moves as the
// mouse does: Left, Up and Page Up as a click on the left arrow or in the track
// left of the thumb, Right, Down and Page Down as the same on the right, Home and
// End to the ends. Each key is one action of the bar, so it raises one change, as
// one click does. (A plain QScrollBar turns Left and Right round on a horizontal bar.)
// While it has the focus it is framed as the window's other inputs are.
class InputScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit InputScrollBar(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
