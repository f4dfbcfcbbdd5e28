/*
 * Stands in for the window by keeping control contents, list choices and scroll positions in
 * arrays indexed by ctlIndex. The form's writes go into state_, which showMessage can copy, while
 * a test sets the values that the form reads back.
 */
#include "memory_toolkit.h"

#include "model/input_ranges.h"
#include "model/start_state.h"

MemoryToolkit::MemoryToolkit() {
    for (int i = 0; i < kCtlCount; ++i) {
        const StartState& s = startState(static_cast<Ctl>(i));
        state_.controls[i] = {s.text, s.backColor, s.textColor, s.visible};
    }
    // -1 means that no entry is chosen; 0 would be the first entry.
    listIndex_.fill(-1);
    scrollValue_[ctlIndex(Ctl::zep)] = inputs::kFloors.start;
    scrollValue_[ctlIndex(Ctl::meg)] = inputs::kHeight.start;
    scrollValue_[ctlIndex(Ctl::uroven)] = inputs::kAmplifier.start;
}

void MemoryToolkit::setText(Ctl c, std::string_view text) {
    state_.controls[ctlIndex(c)].text.assign(text);
    ++writes;
}

void MemoryToolkit::setBackColor(Ctl c, Color color) {
    state_.controls[ctlIndex(c)].backColor = color;
    ++writes;
}

void MemoryToolkit::setTextColor(Ctl c, Color color) {
    state_.controls[ctlIndex(c)].textColor = color;
    ++writes;
}

void MemoryToolkit::setVisible(Ctl c, bool visible) {
    state_.controls[ctlIndex(c)].visible = visible;
    ++writes;
}

void MemoryToolkit::setProgress(float value) {
    state_.progress = value;
    ++writes;
}

void MemoryToolkit::showMessage(std::string_view text) {
    messages.emplace_back(text);
    // Copied by value, so later writes do not alter it.
    if (keepStatesAtMessages) statesAtMessages.push_back(state_);
}
