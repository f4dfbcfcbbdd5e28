#include "worked_cases.h"

#include "texts.h"

namespace cases {

namespace {

class Builder {
  public:
    void add(Ev ev, int arg = 0, std::string_view notice = {}) {
        e_.events.push_back({ev, arg});
        if (!notice.empty()) e_.notices.emplace_back(notice);
    }
    // A bar to `value` from `from`: a move away and back when they are equal.
    void move(Ev bar, int from, int value) {
        if (value == from) add(bar, value + 1);
        add(bar, value);
    }
    // A stepper from its start to `value`, one press at a time.
    void step(Ev up, Ev down, int from, int value) {
        for (int v = from; v < value; ++v)
            add(up);
        for (int v = from; v > value; --v)
            add(down);
    }
    Entry take() { return std::move(e_); }

  private:
    Entry e_;
};

}  // namespace

Entry entry(const Network& n) {
    using namespace texts;
    Builder b;
    // The bars start at 1, 1 and 90; the steppers at 6 channels, 70 and 10.
    b.move(Ev::zep, 1, n.floors);
    b.move(Ev::meg, 1, n.heightSteps);
    b.add(Ev::kabel, 2);  // "Commscop"
    b.add(Ev::CommScope, n.cableType);
    b.add(n.uhf ? Ev::UHF : Ev::VHF_L, 0, kRestartNotice);
    b.move(Ev::uroven, 90, n.amplifier);
    b.step(Ev::MAX_1, Ev::MAX_0, 6, n.channels);
    b.step(Ev::UR_1, Ev::UR_0, 70, n.target);
    b.step(Ev::MIN_1, Ev::MIN_0, 10, n.spread);
    b.add(Ev::OTV, n.tapBrand, kTapTypeNotice);
    constexpr Ev kOutlets[] = {Ev::AO_1, Ev::Command10, Ev::Command11, Ev::Command12};
    b.add(kOutlets[n.outlets - 1]);
    b.add(n.fine ? Ev::T001 : Ev::T1, 0, kRestartNotice);
    // Shift mode before the divider: switching shift mode off takes the divider off.
    if (n.shift) b.add(Ev::Para, 0, kRestartNotice);
    if (n.divider) b.add(Ev::TERDEL, 0, kRestartNotice);
    if (n.wholeNumbers) b.add(Ev::OKRUG, 0, kRoundNotice);
    return b.take();
}

void replay(MainForm& form, MemoryToolkit& toolkit, const Entry& entry) {
    for (const FormEvent& e : entry.events)
        sendEvent(form, toolkit, e);
}

}  // namespace cases
