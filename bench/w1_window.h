#pragma once

#include <QTimer>

class Form1;

// W1 through the real main window.
namespace w1 {

// Enters W1 through the widgets, straight on each widget without the mouse. The
// notices that come up on the way need a BoxAnswerer.
void enterInWindow(Form1& form);

// Answers every message box with OK while it exists, counting them.
class BoxAnswerer {
  public:
    BoxAnswerer();
    int answered = 0;

  private:
    QTimer timer_;
};

}  // namespace w1
