#pragma once

#include <string>
#include <vector>

#include "handlers/main_form.h"
#include "memory_toolkit.h"
#include "model/number_text.h"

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
// Every write reaches the toolkit at once, so the recordings see each one.
class FormFixture {
  public:
    FormFixture() : form(tk, ControlView::Mode::Immediate) {
        setRegionalDecimalSeparator(".");
        form.Form_Load();
    }
    ~FormFixture() { setRegionalDecimalSeparator("."); }

    void moveScroll(Ctl bar, int value) {
        tk.setScrollValue(bar, value);
        if (bar == Ctl::zep) form.zep_Change();
        if (bar == Ctl::meg) form.meg_Change();
        if (bar == Ctl::uroven) form.uroven_Change();
    }
    void choose(Ctl list, int index) {
        tk.setListIndex(list, index);
        if (list == Ctl::kabel) form.kabel_Click();
        if (list == Ctl::CommScope) form.CommScope_Click();
        if (list == Ctl::OTV) form.OTV_Click();
    }
    void pressOutlets(int k) {
        if (k == 1) form.AO_1_Click();
        if (k == 2) form.Command10_Click();
        if (k == 3) form.Command11_Click();
        if (k == 4) form.Command12_Click();
    }
    void repeat(void (MainForm::*handler)(), int times) {
        for (int i = 0; i < times; ++i)
            (form.*handler)();
    }

    // The five-floor network of the worked example, entered through the handlers:
    // 5 floors of 3 m, "Commscop" "F5967BV" (11.64 dB per 100 m at VHF), amplifier 100,
    // 6 channels, target 70, spread 10, precision 1, "LANS" with two outlets.
    void enterFiveFloorNetwork() {
        moveScroll(Ctl::zep, 5);
        moveScroll(Ctl::meg, 6);
        choose(Ctl::kabel, 2);
        choose(Ctl::CommScope, 0);
        moveScroll(Ctl::uroven, 100);
        choose(Ctl::OTV, 0);
        pressOutlets(2);
        form.T1_Click();
        form.VHF_L_Click();
        tk.messages.clear();
        tk.statesAtMessages.clear();
    }

    RecordingToolkit tk;
    MainForm form;
};
