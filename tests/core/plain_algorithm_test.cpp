// The program's calculation against the plain algorithm (tests/support/reference_calc)
// on random parameter sets: the same floor table, fields, controls, messages, states
// under each message, USTA texts and progress values in the same order, and the same
// counts of the plain algorithm's work, bit for bit.
//
// A failure names the seed of its sequence; KABSET_SEED=<seed> replays that sequence
// alone in shard 0, KABSET_SETS=<n> sets how many parameter sets each shard compares.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "env_number.h"
#include "form_events.h"
#include "form_invariants.h"
#include "model/cable_catalogue.h"
#include "model/number_text.h"
#include "model/tap_catalogue.h"
#include "numeric_toolkit.h"
#include "random_form_events.h"
#include "reference_calc.h"
#include "texts.h"

namespace {

constexpr int kShards = 32;
// 32 shards × 640 parameter sets, each calculated on the window of its sequence.
constexpr int kSetsPerShard = 640;
constexpr std::uint64_t kSeedBase = 7'700'000;

// A parameter set as the inputs can leave it: mostly complete, sometimes with one or
// more fields still at their markers. A heavy one is in shift mode at 0.01; the
// others take one of the three lighter pairs of precision and shift mode. A close one
// lowers the top floor of a short riser in steps of 1 with the 4-outlet "LANS" table
// and the divider, whose 10 and 9.1 dB rows are less than a step apart: several rows
// can come into the window with one lowering, or a row can jump across it.
enum class Kind { Ordinary, Heavy, Close };

// One set in six is heavy and one in six is close.
Kind drawKind(Rng& rng) {
    const int r = rng.below(6);
    return r == 0 ? Kind::Heavy : r == 1 ? Kind::Close : Kind::Ordinary;
}

struct Draw {
    NetworkParams p;
    TapTable taps{};
    bool heavy = false;
};

Draw draw(Rng& rng) {
    const Kind kind = drawKind(rng);
    const bool heavy = kind == Kind::Heavy;
    Draw d;
    NetworkParams& p = d.p;
    loadStartValues(p);
    p.etazhi = rng.between(1, 15);
    p.vysota = rng.between(1, 20) / 2.0;
    p.markaKab = 2;
    const KabelTip& cable = katalogKab[static_cast<std::size_t>(rng.below(8))];
    p.tipKab = 3;
    p.poteriL = cable.poteriL;
    p.poteriU = cable.poteriU;
    p.urovenUs = rng.between(91, 129);
    p.kanaly = rng.percent(40) ? 2 : rng.between(2, 99);
    p.urovenAb = rng.between(60, 80);
    p.razbros = rng.between(1, 20);
    p.markaOtv = rng.below(2);
    if (rng.percent(93)) d.taps = katalogOtv(p.markaOtv, rng.between(1, 4));
    p.diapazon = rng.below(2);
    p.terDel = rng.percent(50) ? 6 : 7;
    p.okrugl = rng.below(2);
    d.heavy = heavy;
    const int light = rng.below(3);
    p.tochnost = heavy || light == 0 ? 0.01 : 1;
    p.sdvig = heavy || light == 1 ? 1 : 0;
    if (kind == Kind::Close) {
        p.etazhi = rng.between(1, 2);
        p.markaOtv = kTapBrandLans;
        d.taps = katalogOtv(kTapBrandLans, 4);
        p.terDel = kTerDelOn;
        p.tochnost = 1;
        p.sdvig = 1;
    }
    // Some sets are refused by a check: one field, or all of them, back at its marker.
    const int r = rng.below(100);
    if (r < 8) {
        switch (rng.below(8)) {
            case 0:
                p.etazhi = 0;
                break;
            case 1:
                p.vysota = 255;
                break;
            case 2:
                p.markaKab = 255;
                break;
            case 3:
                p.tipKab = 255;
                break;
            case 4:
                p.urovenUs = 90;
                break;
            case 5:
                p.markaOtv = 255;
                break;
            case 6:
                p.tochnost = 0;
                break;
            default:
                p.diapazon = 255;
                break;
        }
    } else if (r < 9) {
        loadStartValues(p);
    }
    return d;
}

// How the runs ended, so that a generator that stops reaching one shows up.
struct Coverage {
    long sets = 0, heavy = 0, refused = 0, guide = 0, spread = 0, tapBrand = 0, shiftGoal = 0,
         plainEnd = 0, lowered = 0, narrowedThenLowered = 0, severalCameIn = 0, jumpedAcross = 0;
};

// One window of the program in the mode it runs in, one in Immediate mode for the
// order of the writes, and the plain algorithm writing to a toolkit of its own; all
// three see the same sequence of calculations.
class Comparison {
  public:
    Comparison() : deferred_(deferredTk_), immediate_(immediateTk_, ControlView::Mode::Immediate) {
        for (MainForm* f : {&deferred_, &immediate_})
            f->send(Ev::Form_Load);
    }

    // Empty when the program did exactly what the plain algorithm did.
    std::string run(const Draw& d, Coverage& cov) {
        for (MainForm* f : {&deferred_, &immediate_}) {
            f->params = d.p;
            f->taps = d.taps;
        }
        refParams_ = d.p;
        for (NumericToolkit* tk : {&deferredTk_, &immediateTk_, &refTk_})
            tk->clearRecords();

        reference::Moments moments;
        const RunStats expected =
            reference::raschet(refParams_, d.taps, refFloors_, &refTk_, &moments);
        deferred_.send(Ev::ld);
        immediate_.send(Ev::ld);

        std::string fault;
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) fault += what + "; ";
        };
        const MemoryToolkit::State refState = refTk_.state();
        for (const MainForm* f : {&deferred_, &immediate_}) {
            const NumericToolkit& tk = f == &deferred_ ? deferredTk_ : immediateTk_;
            const std::string mode = f == &deferred_ ? " (deferred)" : " (immediate)";
            check(f->lastRun() == expected, "counts" + mode);
            check(f->floors == refFloors_, "floor table" + mode);
            check(f->params == refParams_, "fields" + mode);
            check(tk.state() == refState, "controls" + mode);
            check(tk.messages == refTk_.messages, "messages" + mode);
            check(tk.statesAtMessages == refTk_.statesAtMessages,
                  "controls under a message" + mode);
        }
        check(immediateTk_.usta == refTk_.usta, "the values written to USTA, in order");
        check(immediateTk_.progress == refTk_.progress, "the progress values, in order");

        ++cov.sets;
        cov.heavy += d.heavy;
        cov.lowered += expected.lowerings > 0;
        cov.narrowedThenLowered += moments.narrowedThenLowered > 0;
        cov.severalCameIn += moments.severalCameIn > 0;
        cov.jumpedAcross += moments.jumpedAcross > 0;
        const auto& m = refTk_.messages;
        const std::string last = m.empty() ? std::string() : m.back();
        cov.guide += !m.empty() && m.front() == texts::kGuide;
        if (expected.passes == 0) {
            ++cov.refused;
        } else if (last == texts::kSpread) {
            ++cov.spread;
        } else if (last == texts::kTapBrandMissing) {
            ++cov.tapBrand;
        } else if (d.p.sdvig != 0) {
            ++cov.shiftGoal;
        } else {
            ++cov.plainEnd;
        }
        return fault.empty() ? fault : fault + "params: " + invariants::dump(d.p);
    }

  private:
    NumericToolkit deferredTk_, immediateTk_, refTk_;
    MainForm deferred_, immediate_;
    NetworkParams refParams_;
    FloorTable refFloors_{};
};

class PlainAlgorithm : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { setRegionalDecimalSeparator("."); }
};

// Each seed gives a short sequence of calculations on one window, so that a refused
// run meets the results of the one before it. `sets` counts the calculations of the
// shard so far; the sequence ends early once it reaches `limit`.
std::string runSeed(std::uint64_t seed, long& sets, long limit, Coverage& cov) {
    Rng rng(seed);
    Comparison c;
    for (int i = 0, n = rng.between(1, 3); i < n && sets < limit; ++i, ++sets) {
        const std::string fault = c.run(draw(rng), cov);
        if (!fault.empty())
            return "seed " + std::to_string(seed) + ", run " + std::to_string(i + 1) + ": " + fault;
    }
    return {};
}

TEST_P(PlainAlgorithm, ProgramDoesWhatThePlainAlgorithmDoes) {
    const int shard = GetParam();
    Coverage cov;
    long sets = 0;
    if (const auto seed = envNumber("KABSET_SEED")) {
        if (shard != 0) GTEST_SKIP() << "replaying seed " << *seed << " in shard 0";
        const std::string fault = runSeed(*seed, sets, 3, cov);
        EXPECT_TRUE(fault.empty()) << fault;
        return;
    }
    const long limit = static_cast<long>(envNumber("KABSET_SETS").value_or(kSetsPerShard));
    int failures = 0;
    for (std::uint64_t i = 0; sets < limit && failures < 3; ++i) {
        const std::uint64_t seed = kSeedBase + i * kShards + static_cast<std::uint64_t>(shard);
        const std::string fault = runSeed(seed, sets, limit, cov);
        if (!fault.empty()) {
            ADD_FAILURE() << fault;
            ++failures;
        }
    }
    std::cout << "shard " << shard << ": " << cov.sets << " calculations (" << cov.heavy
              << " in shift mode at 0.01, " << cov.refused << " refused, " << cov.guide
              << " with the guide, " << cov.spread << " spread stops, " << cov.tapBrand
              << " tap-brand stops, " << cov.shiftGoal << " shift goals, " << cov.plainEnd
              << " single passes, " << cov.lowered << " with lowering, " << cov.narrowedThenLowered
              << " lowering a narrowed window, " << cov.severalCameIn
              << " with several rows in one lowering, " << cov.jumpedAcross
              << " with a row jumping across)\n";
    EXPECT_GE(cov.heavy * 10, cov.sets) << "fewer than a tenth in shift mode at 0.01";
    EXPECT_GT(cov.refused, 0);
    EXPECT_GT(cov.spread, 0);
    EXPECT_GT(cov.tapBrand, 0);
    EXPECT_GT(cov.shiftGoal, 0);
    EXPECT_GT(cov.plainEnd, 0);
    EXPECT_GT(cov.lowered, 0);
    EXPECT_GT(cov.narrowedThenLowered, 0);
    EXPECT_GT(cov.severalCameIn, 0);
    EXPECT_GT(cov.jumpedAcross, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, PlainAlgorithm, ::testing::Range(0, kShards));

}  // namespace
