#include "model/control_view.h"

#include <bit>

#include "model/number_text.h"
#include "model/start_state.h"

namespace {
// How often a long event repaints.
constexpr auto kPaintInterval = std::chrono::milliseconds(50);
}  // namespace

ControlView::ControlView(Toolkit& toolkit, Mode mode) : toolkit_(toolkit), mode_(mode) {
    for (int i = 0; i < kCtlCount; ++i) {
        const StartState& s = startState(static_cast<Ctl>(i));
        state_[i].text = std::string(s.text);
        state_[i].backColor = s.backColor;
        state_[i].textColor = s.textColor;
        state_[i].visible = s.visible;
    }
    lastPaint_ = toolkit_.now();
}

std::string ControlView::text(Ctl c) const {
    const Slot& s = state_[ctlIndex(c)];
    return s.isNumber ? toDisplayText(s.number) : s.text;
}

void ControlView::forward(Prop p, int i) {
    const Slot& s = state_[i];
    Slot& f = forwarded_[i];
    const Ctl c = static_cast<Ctl>(i);
    // In Immediate mode every write reaches the toolkit, equal or not.
    const bool always = mode_ == Mode::Immediate || (known_[p] & bit(i)) == 0;
    switch (p) {
        case kText: {
            // Numbers compare by their bits: equal bits give equal texts.
            const bool same =
                s.isNumber == f.isNumber && (s.isNumber ? std::bit_cast<std::uint64_t>(s.number) ==
                                                              std::bit_cast<std::uint64_t>(f.number)
                                                        : s.text == f.text);
            // The user can type into the report box, so what it shows may differ
            // from what was handed on last: its text is always handed on.
            if (always || !same || c == Ctl::Textout) {
                f.isNumber = s.isNumber;
                if (s.isNumber) {
                    f.number = s.number;
                    toolkit_.setNumber(c, s.number);
                } else {
                    f.text = s.text;
                    toolkit_.setText(c, s.text);
                }
            }
            break;
        }
        case kBack:
            if (always || f.backColor != s.backColor) {
                f.backColor = s.backColor;
                toolkit_.setBackColor(c, s.backColor);
            }
            break;
        case kFore:
            if (always || f.textColor != s.textColor) {
                f.textColor = s.textColor;
                toolkit_.setTextColor(c, s.textColor);
            }
            break;
        case kVisible:
            if (always || f.visible != s.visible) {
                f.visible = s.visible;
                toolkit_.setVisible(c, s.visible);
            }
            break;
        case kPropCount:
            break;
    }
    known_[p] |= bit(i);
}

void ControlView::forwardProgress() {
    toolkit_.setProgress(progress_);
    forwardedProgress_ = progress_;
    progressKnown_ = true;
}

void ControlView::defer(DeferredWrites& w) {
    if (mode_ == Mode::Immediate) {
        w.write(*this);
        return;
    }
    if (waiting_ != nullptr && waiting_ != &w) settle();
    waiting_ = &w;
    tick();
}

void ControlView::settle() {
    if (waiting_ == nullptr) return;
    DeferredWrites* w = waiting_;
    waiting_ = nullptr;
    // The writes were counted for the paint clock when they were deferred; made now,
    // they must not start a paint half-way through.
    const unsigned counted = writesSinceCheck_;
    writesSinceCheck_ = 0;
    w->write(*this);
    writesSinceCheck_ = counted;
}

void ControlView::flush() {
    settle();
    for (int p = 0; p < kPropCount; ++p) {
        for (Mask m = dirty_[p]; m != 0; m &= m - 1) {
            forward(static_cast<Prop>(p), std::countr_zero(m));
        }
        dirty_[p] = 0;
    }
    if (progressDirty_) {
        if (!progressKnown_ || forwardedProgress_ != progress_) forwardProgress();
        progressDirty_ = false;
    }
}

void ControlView::showMessage(std::string_view text) {
    flush();
    toolkit_.showMessage(text);
    // The time spent reading the box is not calculation time.
    beginEvent();
}

void ControlView::beginEvent() {
    writesSinceCheck_ = 0;
    lastPaint_ = toolkit_.now();
}

void ControlView::checkClock() {
    writesSinceCheck_ = 0;
    const auto now = toolkit_.now();
    if (now - lastPaint_ < kPaintInterval) return;
    flush();
    toolkit_.paintNow();
    lastPaint_ = toolkit_.now();
}
