#pragma once

#include <QPushButton>

// A push button whose caption wraps at word boundaries within the button's width.
class WrappingButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* e) override;
};
