#pragma once

#include <QTimer>

#include "worked_cases.h"

class Form1;

// Networks entered in the real main window.
namespace bench {

// Enters the network through the widgets, straight on each widget without the mouse.
// The notices that come up on the way need a BoxAnswerer.
void enterInWindow(Form1& form, const cases::Network& n);

// Answers every message box with OK while it exists, counting them.
class BoxAnswerer {
  public:
    BoxAnswerer();
    int answered = 0;

  private:
    QTimer timer_;
};

}  // namespace bench
