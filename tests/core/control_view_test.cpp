// The deferred display must show, at the end of every event and under every message
// box, exactly what handing each write to the toolkit at once shows.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "handlers/main_form.h"
#include "memory_toolkit.h"
#include "model/cable_catalogue.h"
#include "model/number_text.h"
#include "model/tap_catalogue.h"
#include "texts.h"
#include "worked_cases.h"

namespace {

using Mode = ControlView::Mode;

// Loads the window and enters the network through the handlers, the toolkit
// standing in for the user.
void enter(MainForm& form, MemoryToolkit& tk, const cases::Network& n) {
    form.send(Ev::Form_Load);
    // The same replayed entry events drive every session of a given network, so two sessions that
    // differ only in mode can end differently only because of the display.
    cases::replay(form, tk, cases::entry(n));
}

// One window run through the handlers with the display in the given mode.
struct Session {
    // The toolkit is declared before the form because the form is constructed with a reference to
    // it. Members are built in this order and destroyed in reverse, so the toolkit outlives the
    // form.
    MemoryToolkit tk;
    MainForm form;

    // Construction plays the whole scenario: load, entry, then the run started by Ev::ld. A
    // finished Session can therefore be const, and the tests only read from it.
    Session(const cases::Network& n, Mode mode) : form(tk, mode) {
        enter(form, tk, n);
        form.send(Ev::ld);
    }
};

// The single values come first because a failed EXPECT_EQ prints both sides, while the whole-state
// comparison further down reports only that the states differ.
void expectSameWindow(const Session& deferred, const Session& immediate) {
    EXPECT_EQ(deferred.form.lastRun(), immediate.form.lastRun());
    EXPECT_EQ(deferred.form.floors, immediate.form.floors);
    EXPECT_EQ(deferred.tk.text(Ctl::USTA), immediate.tk.text(Ctl::USTA));
    EXPECT_EQ(deferred.tk.text(Ctl::Textout), immediate.tk.text(Ctl::Textout));
    EXPECT_EQ(deferred.tk.state().progress, immediate.tk.state().progress);
    EXPECT_TRUE(deferred.tk.state() == immediate.tk.state());
    EXPECT_EQ(deferred.tk.messages, immediate.tk.messages);
    // The loop indexes both vectors by the same i, so unequal sizes must stop here. A failed
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(deferred.tk.statesAtMessages.size(), immediate.tk.statesAtMessages.size());
    for (std::size_t i = 0; i < deferred.tk.statesAtMessages.size(); ++i) {
        EXPECT_TRUE(deferred.tk.statesAtMessages[i] == immediate.tk.statesAtMessages[i])
            << "under message " << i << ": " << deferred.tk.messages[i];
    }
}

// The immediate session is first held to fixed worked results, so two modes that agree on a wrong
// answer still fail. The closing bound is strict: against 50,000 immediate writes, 499 deferred
// ones pass and 500 do not.
TEST(DeferredDisplay, HeaviestRunEndsAsWithEveryWriteHandedOn) {
    const Session immediate(cases::kW1, Mode::Immediate);
    const Session deferred(cases::kW1, Mode::Deferred);

    EXPECT_EQ(immediate.form.lastRun(), cases::kW1Stats);
    EXPECT_EQ(immediate.tk.text(Ctl::USTA), cases::kW1Usta);
    EXPECT_EQ(immediate.form.floors[1].otv, 6);
    EXPECT_EQ(immediate.tk.text(Ctl::et_1), "6");
    expectSameWindow(deferred, immediate);
    // The deferred display hands on a small fraction of the writes.
    EXPECT_LT(deferred.tk.writes * 100, immediate.tk.writes);
}

TEST(DeferredDisplay, SpreadStopShowsTheLastRedrawUnderTheMessage) {
    const Session immediate(cases::kSpreadStop, Mode::Immediate);
    const Session deferred(cases::kSpreadStop, Mode::Deferred);

    // Calling back() on an empty vector is undefined, so the test stops here if the run gave no
    // message.
    ASSERT_FALSE(immediate.tk.messages.empty());
    EXPECT_EQ(immediate.tk.messages.back(), texts::kSpread);
    EXPECT_EQ(immediate.form.lastRun().passes, 5);
    // Floors 8 to 6 done in the last pass; floor 5 found no tap.
    EXPECT_EQ(immediate.tk.statesAtMessages.back().progress, 5);
    expectSameWindow(deferred, immediate);
}

TEST(DeferredDisplay, LongRunPaintsWhatHasBeenSetEveryFiftyMilliseconds) {
    using Clock = std::chrono::steady_clock;
    // Its clock moves a millisecond at every reading, so that the run, however fast,
    // lasts long enough by it to be painted many times.
    struct PaintingToolkit : MemoryToolkit {
        // This stays empty until the network has been entered, and calling an empty std::function
        // throws std::bad_function_call, so a paint during loading or entry would fail the test.
        std::function<void()> onPaint;
        void paintNow() override { onPaint(); }
        // Time passes only through readings, so at least fifty of them separate two paints that
        // are 50 ms apart. The override is const, hence the mutable time.
        Clock::time_point now() const override { return time += std::chrono::milliseconds(1); }
        mutable Clock::time_point time{};
    };
    PaintingToolkit tk;
    MainForm form(tk, Mode::Deferred);
    enter(form, tk, cases::kW1);
    std::vector<Clock::time_point> paints;
    bool flushedBeforePaint = true;
    bool panelShowsTheFloorTable = true;
    // This runs in the middle of the calculation and compares what the toolkit holds with what the
    // view believes is set. It takes tk.time directly, since a call to now() would itself move the
    // clock. Both flags are joined with &&, so one bad paint keeps them false to the end.
    tk.onPaint = [&] {
        paints.push_back(tk.time);
        const ControlView& d = form.view();
        for (int i = 0; i < kCtlCount; ++i) {
            const Ctl c = static_cast<Ctl>(i);
            flushedBeforePaint = flushedBeforePaint && tk.text(c) == d.text(c) &&
                                 tk[c].backColor == d.backColor(c) &&
                                 tk[c].textColor == d.textColor(c) && tk[c].visible == d.visible(c);
        }
        // Progress belongs to the window rather than to one control, so the loop over the controls
        // does not cover it.
        flushedBeforePaint = flushedBeforePaint && tk.state().progress == d.progress();
        // The floor table changes only just before a redraw, so a paint shows it.
        for (int n = 1; n <= kMaxFloors; ++n) {
            panelShowsTheFloorTable = panelShowsTheFloorTable &&
                                      tk.text(otvodBox(n)) == toDisplayText(form.floors[n].otvod);
        }
    };
    // Taken after the entry, whose clock readings may already have moved the time, so that the
    // first interval is measured from the start of the run.
    const Clock::time_point start = tk.time;
    form.send(Ev::ld);

    // Painting in mid-run must leave the statistics of the run as they are without it.
    ASSERT_EQ(form.lastRun(), cases::kW1Stats);
    // At least three paints are needed, which gives the loop below two or more gaps to measure.
    ASSERT_GT(paints.size(), 2u);
    EXPECT_TRUE(flushedBeforePaint);
    EXPECT_TRUE(panelShowsTheFloorTable);
    EXPECT_GE(paints.front() - start, std::chrono::milliseconds(50));
    for (std::size_t i = 1; i < paints.size(); ++i) {
        EXPECT_GE(paints[i] - paints[i - 1], std::chrono::milliseconds(50)) << "paint " << i;
    }
}

TEST(DeferredDisplay, ReportIsRewrittenOverWhatTheUserTyped) {
    Session s(cases::kSpreadStop, Mode::Deferred);
    const std::string report = s.tk.text(Ctl::Textout);
    ASSERT_FALSE(report.empty());
    // The typed text goes straight to the toolkit, so the view is not told of it. The second run
    // produces the same report as the first; a display that skipped a text equal to its own last
    // one would leave the typed words standing.
    s.tk.setText(Ctl::Textout, "набрано пользователем");
    s.form.send(Ev::ld);
    EXPECT_EQ(s.tk.text(Ctl::Textout), report);
}

// ControlView-level write sequences, replayed on both modes; the toolkits must agree
// after every flush.
struct Text {
    Ctl c;
    std::string text;
};
struct Number {
    Ctl c;
    double value;
};
struct Back {
    Ctl c;
    Color color;
};
struct Fore {
    Ctl c;
    Color color;
};
struct Visible {
    Ctl c;
    bool on;
};
struct Progress {
    float value;
};
// One box given several numbers one after the other.
struct Numbers {
    Ctl c;
    std::vector<double> values;
};
// Writes that owner 0 or 1 makes when the view asks for them.
struct Later {
    // Indexes the two-element owner arrays of the test, so no other value is allowed.
    int owner;
    std::vector<Number> writes;
};
struct Settle {};
struct Flush {};
// The user types into a box: the toolkit changes behind the display's back.
struct Types {
    Ctl c;
    std::string text;
};
using Op =
    std::variant<Text, Number, Numbers, Back, Fore, Visible, Progress, Later, Settle, Flush, Types>;

// The numbers are read when the view calls write, not when the owner is handed over. Giving an
// owner new numbers while its call is outstanding therefore replaces the earlier ones.
struct Owner final : DeferredWrites {
    std::vector<Number> writes;
    void write(ControlView& view) override {
        for (const Number& w : writes)
            view.setNumber(w.c, w.value);
    }
};

struct Sequence {
    const char* name;
    std::vector<Op> ops;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// raw bytes of the parameter.
void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class WriteSequence : public testing::TestWithParam<Sequence> {};

TEST_P(WriteSequence, DeferredShowsWhatImmediateShows) {
    MemoryToolkit immediateTk, deferredTk;
    ControlView immediate(immediateTk, Mode::Immediate), deferred(deferredTk, Mode::Deferred);
    // Each view gets its own pair, so neither can use up or overwrite the writes meant for the
    // other.
    Owner immediateOwners[2], deferredOwners[2];
    int flushes = 0;
    for (const Op& op : GetParam().ops) {
        // Each operation reaches both views before any comparison, and the toolkit and owners are
        // picked to match the view.
        for (ControlView* d : {&immediate, &deferred}) {
            MemoryToolkit& tk = d == &immediate ? immediateTk : deferredTk;
            Owner* owners = d == &immediate ? immediateOwners : deferredOwners;
            // The branches must be if constexpr, because the operations have different members and
            // a plain if would not compile. An operation type added to Op without a branch here
            // compiles and silently does nothing.
            std::visit(
                [&](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, Text>) d->setText(o.c, o.text);
                    if constexpr (std::is_same_v<T, Number>) d->setNumber(o.c, o.value);
                    if constexpr (std::is_same_v<T, Numbers>) d->setNumbers(o.c, o.values);
                    if constexpr (std::is_same_v<T, Later>) {
                        // The numbers are stored before defer, so the owner already holds them
                        // whenever the view calls it.
                        owners[o.owner].writes = o.writes;
                        d->defer(owners[o.owner]);
                    }
                    if constexpr (std::is_same_v<T, Settle>) d->settle();
                    if constexpr (std::is_same_v<T, Back>) d->setBackColor(o.c, o.color);
                    if constexpr (std::is_same_v<T, Fore>) d->setTextColor(o.c, o.color);
                    if constexpr (std::is_same_v<T, Visible>) d->setVisible(o.c, o.on);
                    if constexpr (std::is_same_v<T, Progress>) d->setProgress(o.value);
                    if constexpr (std::is_same_v<T, Flush>) d->flush();
                    // Bypasses the view, as typing by the user does.
                    if constexpr (std::is_same_v<T, Types>) tk.setText(o.c, o.text);
                },
                op);
        }
        // Between flushes the deferred toolkit may lag behind, so only a flush is a point of
        // comparison. Operations after the last Flush of a sequence would go unchecked, so each
        // sequence has to end with one.
        if (std::holds_alternative<Flush>(op)) {
            ++flushes;
            EXPECT_TRUE(deferredTk.state() == immediateTk.state()) << "after flush " << flushes;
        }
    }
}

const std::string kReport = "\tПАРАМЕТРЫ СЕТИ\r\n";

INSTANTIATE_TEST_SUITE_P(
    ControlView, WriteSequence,
    testing::Values(
        Sequence{
            "NumberWrittenBack",
            {Number{Ctl::USTA, 5}, Flush{}, Number{Ctl::USTA, 6}, Number{Ctl::USTA, 5}, Flush{}}},
        Sequence{"TextWrittenBackOverANumber",
                 {Text{Ctl::et_1, "Т.Д."}, Flush{}, Number{Ctl::et_1, 5.1}, Text{Ctl::et_1, "Т.Д."},
                  Flush{}}},
        Sequence{"NumberThenItsOwnText",
                 {Number{etBox(2), 24}, Flush{}, Text{etBox(2), "24"}, Flush{},
                  Number{etBox(2), 24}, Flush{}}},
        Sequence{"MinusZeroAfterZero",
                 {Number{otvodBox(3), 0}, Flush{}, Number{otvodBox(3), -0.0}, Flush{}}},
        Sequence{"ColoursWrittenBack",
                 {Back{etBox(3), colors::kResults}, Fore{Ctl::USTA, colors::kDesktop}, Flush{},
                  Back{etBox(3), colors::kLowLevel}, Fore{Ctl::USTA, colors::kUstaOrange},
                  Back{etBox(3), colors::kResults}, Fore{Ctl::USTA, colors::kDesktop}, Flush{}}},
        Sequence{"VisibilityWrittenBack",
                 {Visible{etBox(4), true}, Flush{}, Visible{etBox(4), false},
                  Visible{etBox(4), true}, Flush{}}},
        Sequence{"ProgressWrittenBack", {Progress{3}, Flush{}, Progress{2}, Progress{3}, Flush{}}},
        Sequence{"FirstWriteEqualToTheLayout",
                 {Text{Ctl::USTA, "--------"}, Back{etBox(5), colors::kBox},
                  Visible{etBox(5), false}, Progress{0}, Flush{}}},
        Sequence{"ReportOverTypedText",
                 {Text{Ctl::Textout, kReport}, Flush{}, Types{Ctl::Textout, "abc"},
                  Text{Ctl::Textout, kReport}, Flush{}}},
        Sequence{"TypedTextKeptWithoutAReport",
                 {Text{Ctl::Textout, kReport}, Flush{}, Types{Ctl::Textout, "abc"}, Flush{}}},
        Sequence{"SeveralNumbersShowTheLast",
                 {Numbers{Ctl::USTA, {75.5, 74.5, 73.5}}, Flush{}, Numbers{Ctl::USTA, {}}, Flush{},
                  Numbers{Ctl::USTA, {73.5}}, Flush{}, Text{Ctl::USTA, "x"},
                  Numbers{Ctl::USTA, {72.5, 73.5}}, Flush{}}},
        Sequence{"DeferredWritesMadeByTheFlush",
                 {Later{0, {{etBox(1), 24}, {otvodBox(1), 70}}}, Flush{},
                  Later{0, {{etBox(1), 20}, {otvodBox(1), 71}}},
                  Later{0, {{etBox(1), 24}, {otvodBox(1), 72}}}, Flush{}}},
        Sequence{"OneOwnerDoesNotTakeThePlaceOfAnother",
                 {Later{0, {{etBox(1), 24}}}, Later{1, {{etBox(2), 20}}}, Flush{}}},
        Sequence{"SettledWritesStandUntilTheFlush",
                 {Later{0, {{etBox(3), 16}}}, Settle{}, Later{0, {{etBox(3), 12}}}, Settle{},
                  Number{etBox(3), 10}, Flush{}}}),
    [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

}  // namespace
