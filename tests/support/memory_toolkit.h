#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/toolkit.h"

// The controls kept in memory: what each one shows, the messages shown, and the
// list choices and scroll-bar values that a test sets in place of a user.
// A message box returns at once.
class MemoryToolkit : public Toolkit {
  public:
    struct Control {
        std::string text;
        Color backColor = 0;
        Color textColor = 0;
        bool visible = true;
        bool operator==(const Control&) const = default;
    };
    struct State {
        std::array<Control, kCtlCount> controls{};
        float progress = 0;
        bool operator==(const State&) const = default;
        const Control& operator[](Ctl c) const { return controls[ctlIndex(c)]; }
    };

    MemoryToolkit();

    void setText(Ctl c, std::string_view text) override;
    void setBackColor(Ctl c, Color color) override;
    void setTextColor(Ctl c, Color color) override;
    void setVisible(Ctl c, bool visible) override;
    void setProgress(float value) override;
    int listIndex(Ctl c) const override { return listIndex_[ctlIndex(c)]; }
    int scrollValue(Ctl c) const override { return scrollValue_[ctlIndex(c)]; }
    void showMessage(std::string_view text) override;

    // In place of the user: choose a list entry, move a scroll bar.
    void setListIndex(Ctl c, int index) { listIndex_[ctlIndex(c)] = index; }
    void setScrollValue(Ctl c, int value) { scrollValue_[ctlIndex(c)] = value; }

    const State& state() const { return state_; }
    const Control& operator[](Ctl c) const { return state_[c]; }
    const std::string& text(Ctl c) const { return state_[c].text; }

    // Every message shown, and what the controls showed under each one.
    std::vector<std::string> messages;
    std::vector<State> statesAtMessages;
    bool keepStatesAtMessages = true;
    // Counts every call that writes a control.
    long writes = 0;

  private:
    State state_;
    std::array<int, kCtlCount> listIndex_{};
    std::array<int, kCtlCount> scrollValue_{};
};
