#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <string>
#include <string_view>

#include "model/colors.h"
#include "model/controls.h"
#include "model/toolkit.h"

// The handlers' view of the controls. It keeps the latest value of every control
// and hands the values to the toolkit: at once in Immediate mode, or, in Deferred
// mode, only the values that changed, when flush() is called (at the end of every
// event and before every message box). A calculation can write the same boxes
// millions of times; deferring lets the toolkit see each box once per redraw while
// what it shows at every flush is exactly what writing each value at once shows.
// Numbers are kept as numbers and turned into text only when they are handed on.
class Display {
public:
    enum class Mode { Immediate, Deferred };

    explicit Display(Toolkit& toolkit, Mode mode = Mode::Deferred);

    void setText(Ctl c, std::string_view text);
    // The box shows toDisplayText(value).
    void setNumber(Ctl c, double value);
    void setBackColor(Ctl c, Color color);
    void setTextColor(Ctl c, Color color);
    void setVisible(Ctl c, bool visible);
    void setProgress(float value);

    int listIndex(Ctl c) const { return toolkit_.listIndex(c); }
    int scrollValue(Ctl c) const { return toolkit_.scrollValue(c); }
    // The very value last set, or the layout's value; system colours as stored.
    Color textColor(Ctl c) const { return state_[ctlIndex(c)].textColor; }
    Color backColor(Ctl c) const { return state_[ctlIndex(c)].backColor; }
    bool visible(Ctl c) const { return state_[ctlIndex(c)].visible; }
    float progress() const { return progress_; }
    std::string text(Ctl c) const;

    // Shows the modal information box once the toolkit holds every value set so far.
    void showMessage(std::string_view text);

    // Starts an event: the progress repaint counts from here.
    void beginEvent();
    // Hands every changed value to the toolkit.
    void flush();

private:
    struct Text {
        bool isNumber = false;
        double number = 0;
        std::string text;
        bool operator==(const Text& o) const;
    };
    struct State {
        Text text;
        Color backColor = 0;
        Color textColor = 0;
        bool visible = true;
    };
    enum Prop { kText, kBack, kFore, kVisible, kPropCount };

    void changed(Prop p, Ctl c);
    void forward(Prop p, int i);
    void maybePaint();

    Toolkit& toolkit_;
    Mode mode_;
    std::array<State, kCtlCount> state_{};
    std::array<State, kCtlCount> forwarded_{};
    // A property that the toolkit has not received since start is "unknown".
    std::array<std::bitset<kCtlCount>, kPropCount> known_{};
    std::array<std::bitset<kCtlCount>, kPropCount> dirty_{};
    float progress_ = 0;
    float forwardedProgress_ = 0;
    bool progressKnown_ = false;
    bool progressDirty_ = false;
    unsigned writesSinceCheck_ = 0;
    std::chrono::steady_clock::time_point lastPaint_{};
};
