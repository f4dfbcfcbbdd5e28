#pragma once

// Random events for the main window, as a user could send them: scroll-bar moves,
// list choices, button clicks, the calculation, "Очистка" and timer ticks. A seed
// fixes the whole sequence, so a failing sequence can be replayed from its seed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form_events.h"

// splitmix64: small, fast, and the same numbers on every platform and library.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool percent(int p) { return below(100) < p; }

  private:
    std::uint64_t s_;
};

// Draws events with weights that keep the parameter set complete much of the time, so
// that most calculations get past their checks, and that favour the precision 0.01 and
// shift mode. A shift-mode run at 0.01 can take hundreds of thousands of table scans,
// so each sequence gets a budget of such scans; once it is spent, a calculation drawn
// in that state is replaced by "=1", which makes the next one cheap.
class EventGenerator {
  public:
    EventGenerator(std::uint64_t seed, long heavyScanBudget)
        : rng_(seed), heavyBudget_(heavyScanBudget) {
        // Most sequences start by entering everything the calculation needs; some leave
        // out one parameter, so that each check meets a set complete but for its own.
        const int start = rng_.below(100);
        if (start < 65)
            queueEntry(false);
        else if (start < 82)
            queueEntry(true);
    }

    // `heavy`: whether a calculation now would run in shift mode at 0.01 past the checks.
    FormEvent next(bool heavy) {
        FormEvent e;
        if (!pending_.empty()) {
            e = pending_.back();
            pending_.pop_back();
        } else {
            e = draw();
        }
        if (e.ev == Ev::ld && heavy && heavyBudget_ <= 0) e = {Ev::T1, 0};
        return e;
    }

    // Counts the scans of a heavy calculation against the budget.
    void chargeHeavy(long scans) { heavyBudget_ -= scans; }

  private:
    struct Weighted {
        Ev ev;
        int weight;
    };
    static constexpr std::array<Weighted, 26> kWeights{{
        {Ev::zep, 6},       {Ev::meg, 4},       {Ev::uroven, 5},    {Ev::MAX_1, 1},
        {Ev::MAX_0, 1},     {Ev::UR_1, 1},      {Ev::UR_0, 1},      {Ev::MIN_1, 1},
        {Ev::MIN_0, 1},     {Ev::T1, 3},        {Ev::T001, 4},      {Ev::OKRUG, 3},
        {Ev::VHF_L, 2},     {Ev::UHF, 2},       {Ev::TERDEL, 3},    {Ev::Para, 4},
        {Ev::kabel, 3},     {Ev::CommScope, 3}, {Ev::OTV, 3},       {Ev::AO_1, 2},
        {Ev::Command10, 2}, {Ev::Command11, 2}, {Ev::Command12, 2}, {Ev::ld, 12},
        {Ev::Command3, 3},  {Ev::Timer1, 5},
    }};
    static constexpr int totalWeight() {
        int t = 0;
        for (const Weighted& w : kWeights)
            t += w.weight;
        return t;
    }

    FormEvent draw() {
        // Now and then the whole parameter set is entered again.
        if (rng_.below(100) < 2) {
            queueEntry(false);
            return next(false);
        }
        int r = rng_.below(totalWeight());
        Ev ev = kWeights[0].ev;
        for (const Weighted& w : kWeights) {
            if (r < w.weight) {
                ev = w.ev;
                break;
            }
            r -= w.weight;
        }
        const FormEvent e{ev, argumentFor(ev)};
        // A stepper is often pressed many times in a row, so that its bounds are reached.
        if (isStepper(ev) && rng_.percent(15)) {
            for (int n = rng_.between(1, 100); n > 0; --n)
                pending_.push_back(e);
        }
        return e;
    }

    static bool isStepper(Ev ev) {
        return ev == Ev::MAX_1 || ev == Ev::MAX_0 || ev == Ev::UR_1 || ev == Ev::UR_0 ||
               ev == Ev::MIN_1 || ev == Ev::MIN_0;
    }

    int argumentFor(Ev ev) {
        switch (ev) {
            case Ev::zep:
                return rng_.between(1, 15);
            case Ev::meg:
                return rng_.between(1, 20);
            case Ev::uroven:
                return rng_.percent(20) ? 90 : rng_.between(90, 129);
            case Ev::kabel: {
                const int r = rng_.below(100);
                if (r < 88) return 2;
                if (r < 98) return std::array{0, 1, 3}[rng_.below(3)];
                return -1;  // nothing chosen
            }
            case Ev::CommScope:
                return rng_.percent(95) ? rng_.between(0, 7) : -1;
            case Ev::OTV: {
                const int r = rng_.below(100);
                if (r < 50) return 0;
                if (r < 92) return 1;
                if (r < 98) return rng_.between(2, 7);
                return -1;
            }
            default:
                return 0;
        }
    }

    // Every parameter that the checks need (all but one with `leaveOneOut`), in an order
    // of its own each time, a tap count and, often, shift mode, the divider and the
    // whole-number display.
    void queueEntry(bool leaveOneOut) {
        std::vector<std::vector<FormEvent>> groups;
        groups.push_back({{Ev::zep, rng_.between(1, 15)}});
        groups.push_back({{Ev::meg, rng_.between(1, 20)}});
        groups.push_back({{Ev::kabel, 2}, {Ev::CommScope, rng_.between(0, 7)}});
        groups.push_back({{Ev::uroven, rng_.between(91, 129)}});
        const Ev outlets[] = {Ev::AO_1, Ev::Command10, Ev::Command11, Ev::Command12};
        groups.push_back({{Ev::OTV, rng_.below(2)}, {outlets[rng_.below(4)], 0}});
        groups.push_back({{rng_.percent(70) ? Ev::T001 : Ev::T1, 0}});
        groups.push_back({{rng_.percent(50) ? Ev::VHF_L : Ev::UHF, 0}});
        if (leaveOneOut) groups.erase(groups.begin() + rng_.below(static_cast<int>(groups.size())));
        if (rng_.percent(50)) groups.push_back({{Ev::Para, 0}});
        if (rng_.percent(35)) groups.push_back({{Ev::TERDEL, 0}});
        if (rng_.percent(30)) groups.push_back({{Ev::OKRUG, 0}});
        for (int i = static_cast<int>(groups.size()) - 1; i > 0; --i)
            std::swap(groups[i], groups[rng_.below(i + 1)]);
        // pending_ is taken from the back.
        for (auto g = groups.rbegin(); g != groups.rend(); ++g)
            for (auto e = g->rbegin(); e != g->rend(); ++e)
                pending_.push_back(*e);
    }

    Rng rng_;
    long heavyBudget_;
    std::vector<FormEvent> pending_;
};
