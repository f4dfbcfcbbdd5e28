#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/colors.h"
#include "model/controls.h"
#include "model/toolkit.h"

class ControlView;

// Writes that their owner can make later from what it keeps: a calculation redraws
// the same boxes thousands of times, and only the last redraw before the values are
// handed on is ever seen. The writes must be to controls that nothing else writes
// until they are made.
class DeferredWrites {
  public:
    virtual void write(ControlView& view) = 0;

  protected:
    ~DeferredWrites() = default;
};

// The handlers' view of the controls. It keeps the latest value of every control
// and hands the values to the toolkit: at once in Immediate mode, or, in Deferred
// mode, only the values that changed, when flush() is called (at the end of every
// event and before every message box). A calculation can write the same boxes
// millions of times; deferring lets the toolkit see each box once per flush while
// what it shows at every flush is exactly what writing each value at once shows.
// Numbers are kept as numbers and turned into text only when they are handed on.
// During a long event the toolkit is also flushed and painted every ~50 ms.
class ControlView {
  public:
    enum class Mode { Immediate, Deferred };

    explicit ControlView(Toolkit& toolkit, Mode mode = Mode::Deferred);

    // The setters are called millions of times by one calculation: in Deferred mode
    // each one only stores the value and marks the control.
    void setText(Ctl c, std::string_view text) {
        Slot& s = state_[ctlIndex(c)];
        s.isNumber = false;
        s.text.assign(text);
        written(kText, c);
    }
    // The box shows toDisplayText(value).
    void setNumber(Ctl c, double value) {
        Slot& s = state_[ctlIndex(c)];
        s.isNumber = true;
        s.number = value;
        written(kText, c);
    }
    // The box is given these numbers one after the other and shows the last.
    void setNumbers(Ctl c, std::span<const double> values) {
        if (values.empty()) return;
        if (mode_ == Mode::Immediate) [[unlikely]] {
            for (double v : values)
                setNumber(c, v);
            return;
        }
        // Kept, the last one, as by that many writes; the clock is looked at after them.
        Slot& s = state_[ctlIndex(c)];
        s.isNumber = true;
        s.number = values.back();
        dirty_[kText] |= bit(ctlIndex(c));
        writesSinceCheck_ += static_cast<unsigned>(values.size()) - 1;
        tick();
    }
    void setBackColor(Ctl c, Color color) {
        state_[ctlIndex(c)].backColor = color;
        written(kBack, c);
    }
    void setTextColor(Ctl c, Color color) {
        state_[ctlIndex(c)].textColor = color;
        written(kFore, c);
    }
    void setVisible(Ctl c, bool visible) {
        state_[ctlIndex(c)].visible = visible;
        written(kVisible, c);
    }
    void setProgress(float value) {
        progress_ = value;
        if (mode_ == Mode::Immediate) [[unlikely]] {
            forwardProgress();
        } else {
            progressDirty_ = true;
        }
        tick();
    }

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

    // In Immediate mode the writes are made at once. In Deferred mode they wait, and
    // are made first thing when values are handed on (flush, paint, message box) or
    // by settle(). A later defer() by the same owner takes the place of its writes
    // still waiting, so each must make every write of the one before; another owner's
    // waiting writes are made first. Counts as one write for the paint clock.
    void defer(DeferredWrites& w);
    // Makes the waiting writes now: their owner calls it before it goes.
    void settle();

    // Starts an event: the progress repaint counts from here.
    void beginEvent();
    // Hands every changed value to the toolkit.
    void flush();

  private:
    // One control's latest value, or what the toolkit was last given.
    struct Slot {
        bool isNumber = false;
        double number = 0;
        std::string text;
        Color backColor = 0;
        Color textColor = 0;
        bool visible = true;
    };
    enum Prop { kText, kBack, kFore, kVisible, kPropCount };
    using Mask = std::uint64_t;
    static_assert(kCtlCount <= 64, "one bit per control");

    static constexpr Mask bit(int i) { return Mask{1} << i; }

    void written(Prop p, Ctl c) {
        const int i = ctlIndex(c);
        if (mode_ == Mode::Immediate) [[unlikely]] {
            forward(p, i);
        } else {
            dirty_[p] |= bit(i);
        }
        tick();
    }
    // The clock is looked at only every few thousand writes.
    void tick() {
        if (++writesSinceCheck_ >= kWritesPerClockCheck) [[unlikely]]
            checkClock();
    }

    void forward(Prop p, int i);
    void forwardProgress();
    void checkClock();

    static constexpr unsigned kWritesPerClockCheck = 4096;

    Toolkit& toolkit_;
    Mode mode_;
    std::array<Slot, kCtlCount> state_{};
    std::array<Slot, kCtlCount> forwarded_{};
    // A property that the toolkit has not received since start is "unknown".
    std::array<Mask, kPropCount> known_{};
    std::array<Mask, kPropCount> dirty_{};
    float progress_ = 0;
    float forwardedProgress_ = 0;
    bool progressKnown_ = false;
    bool progressDirty_ = false;
    unsigned writesSinceCheck_ = 0;
    DeferredWrites* waiting_ = nullptr;
    std::chrono::steady_clock::time_point lastPaint_{};
};
