/*
 * Records what a form writes while putting off the costly formatting of numbers: setNumber stores
 * the double, and state() turns it into text. Each showMessage call takes such a state, and writes
 * to USTA and the progress value also feed their Trace.
 */
#include "numeric_toolkit.h"

#include "model/number_text.h"
#include "model/start_state.h"

NumericToolkit::NumericToolkit() {
    for (int i = 0; i < kCtlCount; ++i) {
        const StartState& s = startState(static_cast<Ctl>(i));
        Control& c = controls_[i];
        c.text = s.text;
        c.backColor = s.backColor;
        c.textColor = s.textColor;
        c.visible = s.visible;
    }
}

void NumericToolkit::Trace::add(const void* data, std::size_t size) {
    // FNV-1a: a mismatch anywhere in the sequence changes the sum.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    ++count;
}

void NumericToolkit::setText(Ctl c, std::string_view text) {
    Control& k = controls_[ctlIndex(c)];
    k.isNumber = false;
    k.text.assign(text);
    if (c == Ctl::USTA) usta.add(text.data(), text.size());
}

void NumericToolkit::setNumber(Ctl c, double value) {
    Control& k = controls_[ctlIndex(c)];
    k.isNumber = true;
    // The old text stays in place; isNumber alone tells state() which of the two to show.
    k.number = value;
    // Hashes the double's bytes, so 0.0 and -0.0 count as different values.
    if (c == Ctl::USTA) usta.add(&value, sizeof value);
}

void NumericToolkit::setProgress(float value) {
    progressValue_ = value;
    progress.add(&value, sizeof value);
}

void NumericToolkit::showMessage(std::string_view text) {
    messages.emplace_back(text);
    statesAtMessages.push_back(state());
}

MemoryToolkit::State NumericToolkit::state() const {
    MemoryToolkit::State s;
    for (int i = 0; i < kCtlCount; ++i) {
        const Control& k = controls_[i];
        s.controls[i] = {k.isNumber ? toDisplayText(k.number) : k.text, k.backColor, k.textColor,
                         k.visible};
    }
    s.progress = progressValue_;
    return s;
}

void NumericToolkit::clearRecords() {
    messages.clear();
    statesAtMessages.clear();
    // A fresh Trace starts again from the hash's initial basis, not from 0.
    usta = {};
    progress = {};
}
