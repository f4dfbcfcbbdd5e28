#pragma once

#include <string>
#include <vector>

#include "form_events.h"
#include "handlers/main_form.h"
#include "memory_toolkit.h"
#include "model/number_text.h"
#include "worked_cases.h"

// The in-memory toolkit that also keeps, in order, every text written to the
// recommended-level box and the report, and every progress value.
class RecordingToolkit : public MemoryToolkit {
  public:
    void setText(Ctl c, std::string_view text) override {
        MemoryToolkit::setText(c, text);
        if (c == Ctl::USTA) ustaTexts.emplace_back(text);
        if (c == Ctl::Textout) reports.emplace_back(text);
    }
    void setProgress(float value) override {
        MemoryToolkit::setProgress(value);
        progress.push_back(value);
    }
    void setVisible(Ctl c, bool visible) override {
        MemoryToolkit::setVisible(c, visible);
        visibility.emplace_back(c, visible);
    }
    std::vector<std::string> ustaTexts;
    std::vector<std::string> reports;
    std::vector<float> progress;
    std::vector<std::pair<Ctl, bool>> visibility;
};

// A main window in memory, loaded as at program start, with "." as the regional
// separator. The helpers do what a user does: move a scroll bar, choose a list entry.
// The display hands on the controls as the program's does, at the end of each event
// and under each message; a fixture in Immediate mode hands on every write at once,
// for the tests of the order of the writes.
class FormFixture {
  public:
    explicit FormFixture(ControlView::Mode mode = ControlView::Mode::Deferred) : form(tk, mode) {
        setRegionalDecimalSeparator(".");
        form.send(Ev::Form_Load);
    }
    ~FormFixture() { setRegionalDecimalSeparator("."); }

    void moveScroll(Ctl bar, int value) { sendEvent(form, tk, {eventOf(bar), value}); }
    void choose(Ctl list, int index) { sendEvent(form, tk, {eventOf(list), index}); }
    void pressOutlets(int k) {
        constexpr Ev kOutlets[] = {Ev::AO_1, Ev::Command10, Ev::Command11, Ev::Command12};
        form.send(kOutlets[k - 1]);
    }
    void repeat(Ev e, int times) {
        for (int i = 0; i < times; ++i)
            form.send(e);
    }

    // The five-floor network of the worked example, entered through the handlers:
    // 5 floors of 3 m, "Commscop" "F5967BV" (11.64 dB per 100 m at VHF), amplifier 100,
    // 6 channels, target 70, spread 10, precision 1, "LANS" with two outlets.
    void enterFiveFloorNetwork() {
        cases::replay(form, tk, cases::entry(cases::kFiveFloors));
        tk.messages.clear();
        tk.statesAtMessages.clear();
    }

    RecordingToolkit tk;
    MainForm form;
};
