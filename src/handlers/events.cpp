/*
 * Ties each Ev value to the MainForm member function that handles it and to the control that
 * raises it. MainForm::send passes its event to eventSpec, which uses the value as a row index
 * into the table and hands back the row whose handler is then called. The table is constant, so
 * lookups share no changing state.
 */
#include "handlers/events.h"

#include <array>

#include "handlers/main_form.h"

// A friend of MainForm: the table is the one place that names its handlers.
std::span<const EventSpec> eventTable() {
    using K = EventKind;
    using F = MainForm;
    // Static storage keeps the returned span valid after the function ends. The control name
    // "АО_1" is in Cyrillic letters, unlike Ev::AO_1, so retyping it in Latin would make a
    // different string.
    static constexpr std::array<EventSpec, kEvCount> kTable{{
        {Ev::Form_Load, "Form_Load", &F::Form_Load, K::Load, "Form1"},
        {Ev::zep, "zep_Change", &F::zep_Change, K::Change, "zep"},
        {Ev::meg, "meg_Change", &F::meg_Change, K::Change, "meg"},
        {Ev::uroven, "uroven_Change", &F::uroven_Change, K::Change, "uroven"},
        {Ev::MAX_1, "MAX_1_Click", &F::MAX_1_Click, K::Click, "MAX_1"},
        {Ev::MAX_0, "MAX_0_Click", &F::MAX_0_Click, K::Click, "MAX_0"},
        {Ev::UR_1, "UR_1_Click", &F::UR_1_Click, K::Click, "UR_1"},
        {Ev::UR_0, "UR_0_Click", &F::UR_0_Click, K::Click, "UR_0"},
        {Ev::MIN_1, "MIN_1_Click", &F::MIN_1_Click, K::Click, "MIN_1"},
        {Ev::MIN_0, "MIN_0_Click", &F::MIN_0_Click, K::Click, "MIN_0"},
        {Ev::T1, "T1_Click", &F::T1_Click, K::Click, "T1"},
        {Ev::T001, "T001_Click", &F::T001_Click, K::Click, "T001"},
        {Ev::OKRUG, "OKRUG_Click", &F::OKRUG_Click, K::Click, "OKRUG"},
        {Ev::VHF_L, "VHF_L_Click", &F::VHF_L_Click, K::Click, "VHF_L"},
        {Ev::UHF, "UHF_Click", &F::UHF_Click, K::Click, "UHF"},
        {Ev::TERDEL, "TERDEL_Click", &F::TERDEL_Click, K::Click, "TERDEL"},
        {Ev::Para, "Para_Click", &F::Para_Click, K::Click, "Para"},
        {Ev::kabel, "kabel_Click", &F::kabel_Click, K::Choice, "kabel"},
        {Ev::CommScope, "CommScope_Click", &F::CommScope_Click, K::Choice, "CommScope"},
        {Ev::OTV, "OTV_Click", &F::OTV_Click, K::Choice, "OTV"},
        {Ev::AO_1, "AO_1_Click", &F::AO_1_Click, K::Click, "АО_1"},
        {Ev::Command10, "Command10_Click", &F::Command10_Click, K::Click, "Command10"},
        {Ev::Command11, "Command11_Click", &F::Command11_Click, K::Click, "Command11"},
        {Ev::Command12, "Command12_Click", &F::Command12_Click, K::Click, "Command12"},
        {Ev::ld, "ld_Click", &F::ld_Click, K::Click, "ld"},
        {Ev::Command3, "Command3_Click", &F::Command3_Click, K::Click, "Command3"},
        {Ev::Timer1, "Timer1_Timer", &F::Timer1_Timer, K::Tick, "Timer1"},
    }};
    // Stops the build when rows and enumerators are out of step, as eventSpec would then pick a
    // wrong handler. A row left out is caught too: the last row would be zero-filled, its ev
    // reading as Form_Load instead of Timer1.
    static_assert(
        [] {
            for (int i = 0; i < kEvCount; ++i)
                if (kTable[i].ev != static_cast<Ev>(i)) return false;
            return true;
        }(),
        "row i of the event table is Ev(i)");
    return kTable;
}

const EventSpec& eventSpec(Ev e) {
    // The index is not checked here: e must be below Ev::count_.
    return eventTable()[static_cast<std::size_t>(e)];
}
