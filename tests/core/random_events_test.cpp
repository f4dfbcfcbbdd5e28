// Random event sequences through every handler of the main window. After each event
// the parameter set and both tables must hold only values the inputs can give, every
// calculation must end within a bound that follows from its parameters, and a
// calculation refused by its checks must leave everything as it was.
//
// A failure names the sequence's seed and the event. To replay one sequence alone:
//   KABSET_SEED=<seed> core_tests --gtest_filter='*RandomEvents*/0'
// with KABSET_TRACE=1 to print every event. KABSET_SEED_BASE=<n> runs other sequences
// than the usual ones; KABSET_SEQUENCES=<n> sets how many each shard runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "env_number.h"
#include "form_invariants.h"
#include "memory_toolkit.h"
#include "model/colors.h"
#include "model/number_text.h"
#include "random_form_events.h"
#include "texts.h"

namespace {

using namespace invariants;

// Feeds seeded random events to a main window on an in-memory toolkit and checks the window's
// state after every one. SequenceRun asks the generator for an event, copies the state, sends the
// event and compares; a calculation gets a stricter comparison than the other events. The first
// fault ends the sequence with a report that holds its seed. The sequences of a shard add to one
// Coverage, which the test finally checks to see that the interesting outcomes were still reached.
constexpr int kShards = 8;
// 8 shards × 250 sequences × 500 events: 10^6 events, plus the entries of whole
// parameter sets that most sequences start with.
constexpr int kSequencesPerShard = 250;
constexpr int kEventsPerSequence = 500;
// Table scans that one sequence may spend on shift-mode runs at 0.01 (a run takes up
// to about a million; the worst one known about ten million).
constexpr long kHeavyScansPerSequence = 600'000;
constexpr std::uint64_t kDefaultSeedBase = 20260101;

// What the shards saw, so that a generator that stops reaching the interesting states
// shows up.
struct Coverage {
    // Each calculation counts as either refused or completed. The heavy runs and both kinds of
    // stop are subsets of the completed ones.
    long events = 0;
    long calculations = 0;
    long refused = 0;
    long completed = 0;
    long heavy = 0;
    long spreadStops = 0;
    long topFloorStops = 0;
    long maxPasses = 0;
};

// Plays one sequence on one window. The window's state carries over from event to event, so an
// event is judged against copies taken just before it, and lastRunFloors_ remembers how far the
// floor table may be filled.
class SequenceRun {
  public:
    SequenceRun(std::uint64_t seed, Coverage& cov, bool trace)
        : seed_(seed), gen_(seed, kHeavyScansPerSequence), form_(tk_), cov_(cov), trace_(trace) {
        // Nothing here reads the states under a message, so keeping them is turned off before the
        // first event.
        tk_.keepStatesAtMessages = false;
        form_.send(Ev::Form_Load);
    }

    // Empty when every event kept every invariant; otherwise the first fault.
    std::string run(int events) {
        for (index_ = 0; index_ < events; ++index_) {
            // Worked out before the event is drawn, because the generator takes it into account:
            // it tells whether a calculation started now would pass the checks and run in shift
            // mode at 0.01. If the event is a calculation, the same value classifies that run.
            const bool heavy = expectedRefusal(form_.params).empty() && form_.params.sdvig != 0 &&
                               form_.params.tochnost == 0.01;
            const FormEvent e = gen_.next(heavy);
            // Added before the step, so the faulty event itself is the last of the at most twelve
            // that the report lists.
            trail_.push_back(describe(e));
            if (trail_.size() > 12) trail_.pop_front();
            std::string fault = step(e, heavy);
            if (trace_) std::cout << index_ << " " << describe(e) << "\n";
            if (!fault.empty()) return report(e, fault);
        }
        return {};
    }

  private:
    std::string step(const FormEvent& e, bool heavy) {
        ++cov_.events;
        const NetworkParams paramsBefore = form_.params;
        const TapTable tapsBefore = form_.taps;
        const FloorTable floorsBefore = form_.floors;
        std::optional<MemoryToolkit::State> controlsBefore;
        // The controls are copied for a calculation only, since only a refused one is compared
        // with them.
        if (e.ev == Ev::ld) controlsBefore = tk_.state();

        sendEvent(form_, tk_, e);
        const std::vector<std::string> messages = std::move(tk_.messages);
        // A moved-from vector is valid but its content is unspecified; clearing it makes sure that
        // the next event is not charged with messages of this one.
        tk_.messages.clear();

        const NetworkParams& p = form_.params;
        std::string fault = paramsFault(p);
        fault += tapsFault(form_.taps, p.markaOtv);
        if (form_.floors[0] != FloorRow{}) fault += "floor row 0 not zero; ";
        fault += controlsFault();

        // The two branches split the work: calculationFault compares the tables and fields for a
        // run, while the other branch demands that the floor table stays as it was unless a tap
        // brand is chosen.
        if (e.ev == Ev::ld) {
            fault += calculationFault(paramsBefore, tapsBefore, floorsBefore, *controlsBefore,
                                      messages, heavy);
        } else {
            // The guide is not among these texts, so showing it outside a calculation is no fault
            // here.
            for (const std::string& m : messages)
                if (m == texts::kSpread || m == texts::kTapBrandMissing || m == texts::kNoFloors)
                    fault += "a calculation message outside a calculation; ";
            if (e.ev == Ev::OTV) {
                if (form_.floors != FloorTable{}) fault += "a tap brand left the floors; ";
                if (form_.taps != TapTable{}) fault += "a tap brand left the tap table; ";
                // With the count at 0, the loop at the end of the step demands that rows 1 to 15
                // are all zero until the next completed run.
                lastRunFloors_ = 0;
            } else if (form_.floors != floorsBefore) {
                fault += "the floor table changed outside a calculation; ";
            }
            // The only events outside a calculation that may change the tap table; for a
            // calculation the same rule is checked in calculationFault.
            const bool loadsTaps = e.ev == Ev::OTV || e.ev == Ev::AO_1 || e.ev == Ev::Command10 ||
                                   e.ev == Ev::Command11 || e.ev == Ev::Command12;
            if (!loadsTaps && form_.taps != tapsBefore) fault += "the tap table changed; ";
        }
        // A run must clear what a taller one left behind. After 9 floors and then 3,
        // lastRunFloors_ is 3 and rows 4 to 15 must be zero. Moving the floors bar does not change
        // the count, because the table keeps the old run's results.
        for (int n = lastRunFloors_ + 1; n < 16; ++n)
            if (form_.floors[n] != FloorRow{}) {
                fault += "a floor above the last calculated ones holds a result; ";
                break;
            }
        return fault;
    }

    std::string calculationFault(const NetworkParams& before, const TapTable& tapsBefore,
                                 const FloorTable& floorsBefore,
                                 const MemoryToolkit::State& controlsBefore,
                                 const std::vector<std::string>& messages, bool heavy) {
        ++cov_.calculations;
        const NetworkParams& p = form_.params;
        const RunStats& s = form_.lastRun();
        // Derived from the fields as they were before the run, so a run that changed a field
        // cannot alter the outcome expected of it.
        const std::string_view refusal = expectedRefusal(before);
        std::string fault;
        if (form_.taps != tapsBefore) fault += "a calculation changed the tap table; ";

        if (!refusal.empty()) {
            ++cov_.refused;
            std::vector<std::string> expected;
            // With nothing entered at all, the guide must come first and the message of the failed
            // check second; the vectors are compared in order.
            if (nothingEntered(before)) expected.emplace_back(texts::kGuide);
            expected.emplace_back(refusal);
            if (messages != expected) fault += "refused with other messages than its check's; ";
            // The counts must be zero even if the run before did work, so a refused run may not
            // leave the earlier figures standing.
            if (s != RunStats{}) fault += "a refused calculation did some work; ";
            if (p != before) fault += "refusal changed a field; ";
            if (form_.floors != floorsBefore) fault += "refusal changed the floor table; ";
            if (!(tk_.state() == controlsBefore)) fault += "refusal changed a control; ";
            return fault;
        }

        // Past the checks: only poteriM, kolOtv and the floor table may change.
        NetworkParams same = p;
        // The two fields a run may change are levelled out first, so one comparison of the whole
        // set covers the rest.
        same.poteriM = before.poteriM;
        same.kolOtv = before.kolOtv;
        if (same != before) fault += "a calculation changed a field; ";
        // The catalogue loss is per 100 metres: 11.64 gives 0.1164 per metre. The comparison is
        // exact, so the program has to divide by 100 as well; another way of scaling could differ
        // in the last bit.
        const double band = p.diapazon == 0 ? p.poteriL : p.poteriU;
        if (p.poteriM != band / 100) fault += "poteriM is not the band's loss per metre; ";

        // Stays empty when the run showed no message. Otherwise it points into the caller's
        // vector, which outlives this call.
        std::string_view end;
        if (messages.size() > 1) fault += "more than one message in a run; ";
        if (!messages.empty()) {
            end = messages.back();
            if (end != texts::kSpread && end != texts::kTapBrandMissing)
                fault += "a run past the checks showed \"" + messages.back() + "\"; ";
        }
        fault += boundsFault(p, form_.taps, s);
        fault += floorsAfterRunFault(p, form_.taps, form_.floors, s, end);

        // Set for runs stopped by a message too, but not reached by a refused one, which leaves
        // the table and therefore the old count in force.
        lastRunFloors_ = p.etazhi;
        ++cov_.completed;
        if (heavy) {
            ++cov_.heavy;
            // The cost is known only after the run, so a single run can overshoot the sequence's
            // budget of 600'000 scans.
            gen_.chargeHeavy(s.scans);
        }
        if (end == texts::kSpread) ++cov_.spreadStops;
        if (end == texts::kTapBrandMissing) ++cov_.topFloorStops;
        cov_.maxPasses = std::max(cov_.maxPasses, s.passes);
        return fault;
    }

    // The controls that follow the fields directly.
    std::string controlsFault() const {
        const NetworkParams& p = form_.params;
        std::string fault;
        auto shows = [&](Ctl c, double v) {
            if (tk_.text(c) != toDisplayText(v))
                fault += std::string(ctlName(c)) + " shows \"" + tk_.text(c) + "\"; ";
        };
        shows(Ctl::NOM_1, p.kanaly);
        shows(Ctl::URTXT, p.urovenAb);
        shows(Ctl::MIN, p.razbros);
        // While a field is at its marker its label is not compared: it may hold the prompt or, for
        // an amplifier moved back to 90, a number.
        if (p.etazhi != kNotEnteredEtazhi) shows(Ctl::zeptxt, p.etazhi);
        if (p.vysota != kNotEnteredVysota) shows(Ctl::megtxt, p.vysota);
        if (p.urovenUs != kNotEnteredUrovenUs) shows(Ctl::urovtxt, p.urovenUs);
        for (int n = 1; n <= 15; ++n) {
            // With etazhi at its marker 0 this is false for all 15 rows, so before any floors are
            // entered every row must be hidden.
            const bool shown = n <= p.etazhi;
            if (tk_[etBox(n)].visible != shown || tk_[otvodBox(n)].visible != shown) {
                fault += "row " + std::to_string(n) + " shown wrongly; ";
                break;
            }
        }
        const Color blink = tk_[Ctl::USTA].textColor;
        if (blink != colors::kUstaOrange && blink != colors::kDesktop) fault += "USTA colour; ";
        return fault;
    }

    std::string report(const FormEvent& e, const std::string& fault) const {
        std::string s = "seed " + std::to_string(seed_) + ", event " + std::to_string(index_) +
                        " " + describe(e) + ": " + fault + "\n  last events:";
        for (const std::string& t : trail_)
            s += " " + t;
        s += "\n  params: " + dump(form_.params) +
             "\n  replay: KABSET_SEED=" + std::to_string(seed_) +
             " core_tests --gtest_filter='*RandomEvents*/0'";
        return s;
    }

    std::uint64_t seed_;
    EventGenerator gen_;
    MemoryToolkit tk_;
    // Must stay declared after tk_: members are constructed in order of declaration, and the
    // window is given the toolkit in its constructor.
    MainForm form_;
    Coverage& cov_;
    bool trace_;
    int index_ = 0;
    int lastRunFloors_ = 0;
    std::deque<std::string> trail_;
};

class RandomEvents : public ::testing::TestWithParam<int> {
  protected:
    // The texts of the controls depend on the separator, so it is fixed before the sequences
    // compare them.
    void SetUp() override { setRegionalDecimalSeparator("."); }
};

TEST_P(RandomEvents, EverySequenceKeepsTheInvariants) {
    const int shard = GetParam();
    const auto replay = envNumber("KABSET_SEED");
    const int events = static_cast<int>(envNumber("KABSET_EVENTS").value_or(kEventsPerSequence));
    Coverage cov;
    if (replay) {
        // The other shards skip, otherwise the same sequence would run eight times.
        if (shard != 0) GTEST_SKIP() << "replaying seed " << *replay << " in shard 0";
        const std::string fault =
            SequenceRun(*replay, cov, envNumber("KABSET_TRACE").has_value()).run(events);
        EXPECT_TRUE(fault.empty()) << fault;
        // Leaves before the coverage checks, as one sequence need not reach every kind of ending.
        return;
    }

    const std::uint64_t base = envNumber("KABSET_SEED_BASE").value_or(kDefaultSeedBase);
    const int sequences =
        static_cast<int>(envNumber("KABSET_SEQUENCES").value_or(kSequencesPerShard));
    int failures = 0;
    for (int i = 0; i < sequences && failures < 3; ++i) {
        // Gives each shard its own seeds: shard 3 takes base + 3, base + 11, base + 19 and so on,
        // so no two shards share one.
        const std::uint64_t seed = base + static_cast<std::uint64_t>(i) * kShards + shard;
        const std::string fault = SequenceRun(seed, cov, false).run(events);
        if (!fault.empty()) {
            ADD_FAILURE() << fault;
            ++failures;
        }
    }
    std::cout << "shard " << shard << ": " << cov.events << " events, " << cov.calculations
              << " calculations (" << cov.refused << " refused, " << cov.completed
              << " past the checks, " << cov.heavy << " in shift mode at 0.01, " << cov.spreadStops
              << " stopped at a lower floor, " << cov.topFloorStops << " at the top floor; at most "
              << cov.maxPasses << " passes)\n";
    // The generator must keep reaching the states that matter.
    EXPECT_GT(cov.heavy, 0);
    // These totals are per shard, so a low KABSET_SEQUENCES can fail them without any fault in the
    // window; with 0 sequences they certainly fail.
    EXPECT_GT(cov.spreadStops, 0);
    EXPECT_GT(cov.topFloorStops, 0);
    EXPECT_GT(cov.completed - cov.spreadStops - cov.topFloorStops, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomEvents, ::testing::Range(0, kShards));

}  // namespace
