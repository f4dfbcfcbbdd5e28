#pragma once

#include <span>

#include "calc/raschet.h"
#include "handlers/events.h"
#include "model/control_view.h"
#include "model/input_ranges.h"
#include "model/network_params.h"
#include "model/toolkit.h"

// The main window without its widgets: the network parameter set, the two tables,
// and one handler per control event. The window sends each event with send(); the
// handler changes the fields and reaches the controls only through the ControlView,
// and send() hands the controls' new state to the toolkit before it returns.
class MainForm {
  public:
    explicit MainForm(Toolkit& toolkit, ControlView::Mode mode = ControlView::Mode::Deferred);

    NetworkParams params;
    TapTable taps{};
    FloorTable floors{};

    // Runs the event's handler as one event: the progress clock starts, and at the
    // end every control the handler changed is handed to the toolkit.
    void send(Ev e);

    ControlView& view() { return view_; }
    const ControlView& view() const { return view_; }

    // What the last calculation did (all zero before the first one).
    const RunStats& lastRun() const { return lastRun_; }

  private:
    friend std::span<const EventSpec> eventTable();

    // Load of the window, before it is first shown.
    void Form_Load();

    // Numeric inputs.
    void zep_Change();
    void meg_Change();
    void uroven_Change();
    void MAX_1_Click();
    void MAX_0_Click();
    void UR_1_Click();
    void UR_0_Click();
    void MIN_1_Click();
    void MIN_0_Click();

    // Calculation switches.
    void T1_Click();
    void T001_Click();
    void OKRUG_Click();
    void VHF_L_Click();
    void UHF_Click();
    void TERDEL_Click();
    void Para_Click();

    // Cable: a brand chosen in kabel, a type chosen in CommScope.
    void kabel_Click();
    void CommScope_Click();

    // Taps: a brand chosen in OTV; the outlet-count buttons "О-1" (АО_1) to "О-4".
    void OTV_Click();
    void AO_1_Click() { tapCountClick(1); }
    void Command10_Click() { tapCountClick(2); }
    void Command11_Click() { tapCountClick(3); }
    void Command12_Click() { tapCountClick(4); }

    // "Расчет сети Вывод данных": the calculation.
    void ld_Click();

    // "Очистка": empties the results panel.
    void Command3_Click();
    // The 700 ms timer: blinks the recommended level.
    void Timer1_Timer();

    void tapCountClick(int outlets);
    void stepField(int& field, int step, const InputRange& range, Ctl box);

    ControlView view_;
    RunStats lastRun_;
};
