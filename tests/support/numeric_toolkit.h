#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "memory_toolkit.h"
#include "model/toolkit.h"

// The controls in memory with numbers kept as numbers: a text is formed only when a
// state is read, so that a calculation that writes millions of values can be
// compared cheaply. Keeps the messages and the controls under each, and folds every
// value written to USTA and every progress value, in order, into a checksum.
class NumericToolkit : public Toolkit {
  public:
    NumericToolkit();

    void setText(Ctl c, std::string_view text) override;
    void setNumber(Ctl c, double value) override;
    void setBackColor(Ctl c, Color color) override { controls_[ctlIndex(c)].backColor = color; }
    void setTextColor(Ctl c, Color color) override { controls_[ctlIndex(c)].textColor = color; }
    void setVisible(Ctl c, bool visible) override { controls_[ctlIndex(c)].visible = visible; }
    void setProgress(float value) override;
    int listIndex(Ctl) const override { return -1; }
    int scrollValue(Ctl) const override { return 0; }
    void showMessage(std::string_view text) override;

    // What the controls show now.
    MemoryToolkit::State state() const;

    std::vector<std::string> messages;
    std::vector<MemoryToolkit::State> statesAtMessages;
    // Every USTA value and every progress value so far, in order.
    struct Trace {
        std::uint64_t hash = 14695981039346656037ull;
        long count = 0;
        void add(const void* data, std::size_t size);
        bool operator==(const Trace&) const = default;
    };
    Trace usta;
    Trace progress;

    // Forgets the messages and the traces; the controls keep what they show.
    void clearRecords();

  private:
    struct Control {
        bool isNumber = false;
        double number = 0;
        std::string text;
        Color backColor = 0;
        Color textColor = 0;
        bool visible = true;
    };
    std::array<Control, kCtlCount> controls_{};
    float progressValue_ = 0;
};
