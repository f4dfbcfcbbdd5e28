/*
 * Buffers what the handlers write to the controls and passes it to the toolkit. A setter stores
 * the value in state_, then changed() either forwards it at once or marks a dirty bit for flush().
 * forward() compares state_ with forwarded_, the copy of what the toolkit last received, and drops
 * writes that change nothing. Progress takes a parallel path with its own flags. Each write also
 * advances a counter that lets a long event repaint itself.
 */
#include "model/display.h"

#include <bit>
#include <cstdint>

#include "model/layout_state.h"
#include "model/number_text.h"

namespace {
// How often a long event repaints, and how many writes pass between looks at the clock.
constexpr auto kPaintInterval = std::chrono::milliseconds(50);
constexpr unsigned kWritesPerClockCheck = 4096;
}  // namespace

// Numbers are compared by bit pattern, so a NaN equals an identical NaN and is not sent again,
// while 0.0 and -0.0 count as different.
bool Display::Text::operator==(const Text& o) const {
    if (isNumber != o.isNumber) return false;
    if (isNumber) return std::bit_cast<std::uint64_t>(number) == std::bit_cast<std::uint64_t>(o.number);
    return text == o.text;
}

// The start values go straight into state_ without marking anything dirty or known. A first flush
// therefore sends nothing by itself, and the first write of a property is forwarded even if it
// equals the start value.
Display::Display(Toolkit& toolkit, Mode mode) : toolkit_(toolkit), mode_(mode) {
    for (int i = 0; i < kCtlCount; ++i) {
        const StartState& s = startState(static_cast<Ctl>(i));
        state_[i].text.text = std::string(s.text);
        state_[i].backColor = s.backColor;
        state_[i].textColor = s.textColor;
        state_[i].visible = s.visible;
    }
    lastPaint_ = std::chrono::steady_clock::now();
}

std::string Display::text(Ctl c) const {
    const Text& t = state_[ctlIndex(c)].text;
    return t.isNumber ? toDisplayText(t.number) : t.text;
}

void Display::setText(Ctl c, std::string_view text) {
    Text& t = state_[ctlIndex(c)].text;
    // The old number stays in place but is ignored while isNumber is false.
    t.isNumber = false;
    t.text.assign(text);
    changed(kText, c);
}

void Display::setNumber(Ctl c, double value) {
    Text& t = state_[ctlIndex(c)].text;
    t.isNumber = true;
    t.number = value;
    changed(kText, c);
}

void Display::setBackColor(Ctl c, Color color) {
    state_[ctlIndex(c)].backColor = color;
    changed(kBack, c);
}

void Display::setTextColor(Ctl c, Color color) {
    state_[ctlIndex(c)].textColor = color;
    changed(kFore, c);
}

void Display::setVisible(Ctl c, bool visible) {
    state_[ctlIndex(c)].visible = visible;
    changed(kVisible, c);
}

void Display::setProgress(float value) {
    progress_ = value;
    if (mode_ == Mode::Immediate) {
        toolkit_.setProgress(value);
        forwardedProgress_ = value;
        progressKnown_ = true;
    } else {
        progressDirty_ = true;
    }
    maybePaint();
}

void Display::changed(Prop p, Ctl c) {
    const int i = ctlIndex(c);
    if (mode_ == Mode::Immediate) {
        forward(p, i);
    } else {
        dirty_[p].set(i);
    }
    maybePaint();
}

void Display::forward(Prop p, int i) {
    const State& s = state_[i];
    State& f = forwarded_[i];
    const bool known = known_[p].test(i);
    const Ctl c = static_cast<Ctl>(i);
    // In Immediate mode every write reaches the toolkit, equal or not.
    const bool always = mode_ == Mode::Immediate;
    switch (p) {
        case kText:
            // The user can type into the report box, so what it shows may differ
            // from what was handed on last: its text is always handed on.
            if (always || !known || c == Ctl::Textout || !(f.text == s.text)) {
                f.text = s.text;
                toolkit_.setText(c, s.text.isNumber ? toDisplayText(s.text.number) : s.text.text);
            }
            break;
        case kBack:
            if (always || !known || f.backColor != s.backColor) {
                f.backColor = s.backColor;
                toolkit_.setBackColor(c, s.backColor);
            }
            break;
        case kFore:
            if (always || !known || f.textColor != s.textColor) {
                f.textColor = s.textColor;
                toolkit_.setTextColor(c, s.textColor);
            }
            break;
        case kVisible:
            if (always || !known || f.visible != s.visible) {
                f.visible = s.visible;
                toolkit_.setVisible(c, s.visible);
            }
            break;
        case kPropCount:
            break;
    }
    // Set even when the value was equal and skipped, which is harmless because the bit was then
    // already set.
    known_[p].set(i);
}

void Display::flush() {
    for (int p = 0; p < kPropCount; ++p) {
        if (dirty_[p].none()) continue;
        for (int i = 0; i < kCtlCount; ++i) {
            if (dirty_[p].test(i)) forward(static_cast<Prop>(p), i);
        }
        dirty_[p].reset();
    }
    // A progress value that moved and came back since the last flush is not sent again.
    if (progressDirty_) {
        if (!progressKnown_ || forwardedProgress_ != progress_) {
            toolkit_.setProgress(progress_);
            forwardedProgress_ = progress_;
            progressKnown_ = true;
        }
        progressDirty_ = false;
    }
}

void Display::showMessage(std::string_view text) {
    // The flush must come first, since the modal box would otherwise open over outdated controls.
    flush();
    toolkit_.showMessage(text);
    // The time spent reading the box is not calculation time.
    beginEvent();
}

void Display::beginEvent() {
    writesSinceCheck_ = 0;
    lastPaint_ = std::chrono::steady_clock::now();
}

void Display::maybePaint() {
    // The first 4095 writes return here and the 4096th reads the clock. If 50 ms have not yet
    // passed, another 4096 writes go by before the next look.
    if (++writesSinceCheck_ < kWritesPerClockCheck) return;
    writesSinceCheck_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPaint_ < kPaintInterval) return;
    flush();
    toolkit_.paintNow();
    // The clock is read again so that the time spent painting does not count towards the next
    // interval.
    lastPaint_ = std::chrono::steady_clock::now();
}
