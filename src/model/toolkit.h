#pragma once

#include <chrono>
#include <string_view>

#include "model/colors.h"
#include "model/controls.h"
#include "model/number_text.h"

// What the handlers may do to the window's controls. The Qt window implements it
// for real widgets; MemoryToolkit implements it in memory for the tests.
class Toolkit {
  public:
    virtual ~Toolkit() = default;

    virtual void setText(Ctl c, std::string_view text) = 0;
    // The box shows toDisplayText(value).
    virtual void setNumber(Ctl c, double value) { setText(c, toDisplayText(value)); }
    virtual void setBackColor(Ctl c, Color color) = 0;
    virtual void setTextColor(Ctl c, Color color) = 0;
    virtual void setVisible(Ctl c, bool visible) = 0;
    // The bar shows the value within its range 0 to 15.
    virtual void setProgress(float value) = 0;
    // The entry last chosen from a combo box's list, 0 for the first; -1 while none.
    virtual int listIndex(Ctl c) const = 0;
    // A scroll bar's current value.
    virtual int scrollValue(Ctl c) const = 0;
    // A modal information box, OK only, titled "Кабельная сеть"; returns when closed.
    virtual void showMessage(std::string_view text) = 0;
    // Draws what has been set so far at once, without taking any input: called every
    // few dozen milliseconds while a long calculation runs, so that its progress shows.
    virtual void paintNow() {}
    // The clock by which those paints are spaced.
    virtual std::chrono::steady_clock::time_point now() const {
        return std::chrono::steady_clock::now();
    }
};
