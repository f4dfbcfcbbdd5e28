// Random use of the real main window: clicks on its buttons, choices from its lists,
// scroll-bar moves, and text of every kind typed into the combo boxes' text fields
// and the report box. Message boxes are closed as they come. After every action the
// parameter set and the tables hold only values the inputs can give; typing changes
// none of them; nothing crashes.
//
// A failure names the seed and the action. Replay one sequence with
//   KABSET_SEED=<seed> random_widgets_test
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "form_invariants.h"
#include "random_form_events.h"
#include "ui/produkt.h"
#include "ui_test_support.h"

using namespace uitest;

namespace {

constexpr int kActionsPerSequence = 500;
// Shift-mode runs at 0.01 repaint the window for a long time; a few per sequence.
constexpr int kHeavyRunsPerSequence = 3;

// Closes every message box as soon as it is shown, with its OK button.
class BoxCloser : public QObject {
  public:
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }
    int shown = 0;
    QStringList faults;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* box = qobject_cast<QMessageBox*>(o);
        if (!box) return false;
        ++shown;
        if (box->windowTitle() != QStringLiteral("Кабельная сеть"))
            faults << QStringLiteral("a box titled ") + box->windowTitle();
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                    ok->click();
                } else {
                    box->close();
                }
            },
            Qt::QueuedConnection);
        return false;
    }
};

const std::array<const char*, 19> kButtons{
    "MAX_1", "MAX_0",    "UR_1",      "UR_0",      "MIN_1",    "MIN_0", "T1",
    "T001",  "OKRUG",    "VHF_L",     "UHF",       "TERDEL",   "Para",  "АО_1",
    "ld",    "Command3", "Command10", "Command11", "Command12"};
const std::array<const char*, 3> kScrollBars{"zep", "meg", "uroven"};
// The lists that take a choice; "Cavel" is locked and is only typed into.
const std::array<const char*, 5> kLists{"kabel", "CommScope", "OTV", "Belden", "Medialink"};
const std::array<const char*, 7> kTypedInto{"kabel",     "CommScope", "OTV",    "Belden",
                                            "Medialink", "Cavel",     "Textout"};

// Pieces of text a user could type or paste: list entries and numbers that a plain
// combo box would take for a choice, other scripts, control characters.
const std::array<const char*, 14> kSamples{
    "Commscop", "LANS",    "RTM",   "F59SSV",   "2",       "-1",           "255",
    "漢字かな", "العربية", "עברית", "ελληνικά", "देवनागरी", "😀👍🏽", "e\u0301\u0308"};

// Sends each code point as the text of one key press, as a keyboard does.
void typeCodePoints(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString unit(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size()) unit += text[++i];
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, unit, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, unit, Qt::NoModifier);
    }
}

// `entries`: the texts of the target's list entries, if it has a list.
QString randomText(Rng& rng, const QStringList& entries) {
    switch (rng.below(7)) {
        case 0:
            return {};
        case 6:
            // An entry's own text, which a plain combo box would choose on Enter.
            if (!entries.isEmpty()) return entries[rng.below(static_cast<int>(entries.size()))];
            return QString::fromUtf8(kSamples[rng.below(kSamples.size())]);
        case 1: {
            // 10 000 characters of every sort.
            QString s;
            s.reserve(10000);
            while (s.size() < 10000) {
                switch (rng.below(4)) {
                    case 0:
                        s += QChar(0x20 + rng.below(0x5f));
                        break;
                    case 1:
                        s += QChar(0x410 + rng.below(0x40));
                        break;
                    case 2:
                        s += QChar(rng.below(0x20));
                        break;
                    default:
                        s += QString::fromUtf8(kSamples[rng.below(kSamples.size())]);
                        break;
                }
            }
            s.truncate(10000);
            if (s.back().isHighSurrogate()) s.chop(1);
            return s;
        }
        case 2: {
            QString s;
            for (int n = rng.between(1, 12); n > 0; --n)
                s += QChar(rng.percent(80) ? rng.below(0x20) : 0x7f);
            return s;
        }
        default: {
            QString s;
            for (int n = rng.between(1, 4); n > 0; --n)
                s += QString::fromUtf8(kSamples[rng.below(kSamples.size())]);
            return s;
        }
    }
}

class Sequence {
  public:
    Sequence(std::uint64_t seed) : seed_(seed), rng_(seed), form_(shownForm()) {}

    // Empty when every action kept the invariants; otherwise what went wrong.
    QString run(int actions) {
        if (rng_.percent(75)) enterEverything();
        for (step_ = 0; step_ < actions; ++step_) {
            const NetworkParams before = form_->model().params;
            const TapTable tapsBefore = form_->model().taps;
            const FloorTable floorsBefore = form_->model().floors;
            const long runsBefore = runs_;
            const bool typing = act();
            trail_ << last_;
            if (trail_.size() > 8) trail_.pop_front();
            if (runs_ != runsBefore && form_->model().lastRun().passes > 0) ++calculated_;
            const MainForm& m = form_->model();
            std::string fault = invariants::paramsFault(m.params);
            fault += invariants::tapsFault(m.taps, m.params.markaOtv);
            if (m.floors[0] != FloorRow{}) fault += "floor row 0 not zero; ";
            if (typing &&
                (before != m.params || tapsBefore != m.taps || floorsBefore != m.floors)) {
                fault += "typing changed the parameters or the tables; ";
            }
            if (!boxes_.faults.isEmpty()) fault += boxes_.faults.join("; ").toStdString();
            if (!fault.empty()) {
                return QStringLiteral("seed %1, action %2 %3: %4\n  last actions: %5\n  params: %6")
                    .arg(seed_)
                    .arg(step_)
                    .arg(last_, QString::fromStdString(fault), trail_.join(QStringLiteral(" | ")),
                         QString::fromStdString(invariants::dump(m.params)));
            }
        }
        qInfo("seed %llu: %d actions, %d message boxes, %d calculations past the checks",
              static_cast<unsigned long long>(seed_), actions, boxes_.shown, calculated_);
        return {};
    }

  private:
    template <class W>
    W* shown(const char* name) {
        auto* w = find<W>(*form_, QString::fromUtf8(name));
        return w && w->isVisible() ? w : nullptr;
    }

    // Everything the calculation needs, with the mouse.
    void enterEverything() {
        clickArrow(*form_, QStringLiteral("zep"), rng_.between(1, 14));
        clickArrow(*form_, QStringLiteral("meg"), rng_.between(1, 19));
        clickArrow(*form_, QStringLiteral("uroven"), rng_.between(1, 39));
        QTest::mouseMove(form_.get(), QPoint(2, 2));
        chooseEntry(*form_, QStringLiteral("kabel"), 2);
        chooseEntry(*form_, QStringLiteral("CommScope"), rng_.below(8));
        chooseEntry(*form_, QStringLiteral("OTV"), rng_.below(2));
        const char* outlets[] = {"АО_1", "Command10", "Command11", "Command12"};
        click(*form_, QString::fromUtf8(outlets[rng_.below(4)]));
        click(*form_, rng_.percent(50) ? QStringLiteral("T1") : QStringLiteral("T001"));
        click(*form_, rng_.percent(50) ? QStringLiteral("VHF_L") : QStringLiteral("UHF"));
    }

    // One random action; true when it was typing.
    bool act() {
        const int r = rng_.below(100);
        if (r < 40) return clickButton(), false;
        if (r < 58) return chooseFromList(), false;
        if (r < 78) return moveScrollBar(), false;
        if (r < 80) return visitAbout(), false;
        return typeSomething(), true;
    }

    void clickButton() {
        const char* name = rng_.percent(15) ? "ld" : kButtons[rng_.below(kButtons.size())];
        const NetworkParams& p = form_->model().params;
        const bool heavy =
            invariants::expectedRefusal(p).empty() && p.sdvig != 0 && p.tochnost == 0.01;
        if (std::string_view(name) == "ld" && heavy && ++heavyRuns_ > kHeavyRunsPerSequence) {
            name = "T1";
        }
        last_ = QString::fromUtf8(name);
        if (last_ == QStringLiteral("ld")) ++runs_;
        click(*form_, last_);
    }

    void chooseFromList() {
        const char* name = kLists[rng_.below(kLists.size())];
        auto* combo = shown<QComboBox>(name);
        last_ = QStringLiteral("choose in ") + QString::fromUtf8(name);
        if (!combo || combo->count() == 0) return;
        if (rng_.percent(25)) {
            // With the keyboard: the arrow keys step through the list.
            const bool down = rng_.percent(50);
            last_ += down ? QStringLiteral(" key down") : QStringLiteral(" key up");
            combo->setFocus();
            QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
            combo->clearFocus();
            return;
        }
        // Mostly the entries that have data, so that calculations get past their checks.
        int row = rng_.below(combo->count());
        if (last_.endsWith(QStringLiteral("kabel")) && rng_.percent(70)) row = 2;
        if (last_.endsWith(QStringLiteral("OTV")) && rng_.percent(70)) row = rng_.below(2);
        last_ += QStringLiteral(" row %1").arg(row);
        // The pointer comes from elsewhere: a list ignores a click that comes at the
        // very place of the click that opened it, soon after, as the end of that one.
        QTest::mouseMove(form_.get(), QPoint(2, 2));
        chooseEntry(*form_, QString::fromUtf8(name), row);
    }

    void moveScrollBar() {
        const char* name = kScrollBars[rng_.below(kScrollBars.size())];
        auto* bar = shown<QScrollBar>(name);
        last_ = QStringLiteral("move ") + QString::fromUtf8(name);
        if (!bar) return;
        switch (rng_.below(3)) {
            case 0: {
                const int steps = rng_.percent(50) ? rng_.between(1, 5) : -rng_.between(1, 5);
                last_ += QStringLiteral(" by %1").arg(steps);
                clickArrow(*form_, QString::fromUtf8(name), steps);
                break;
            }
            case 1:
                last_ += QStringLiteral(" a page right");
                if (bar->value() < bar->maximum()) clickTrackRight(*form_, QString::fromUtf8(name));
                break;
            default: {
                // A drag of the thumb, let go at a random place.
                const int v = rng_.between(bar->minimum(), bar->maximum());
                last_ += QStringLiteral(" to %1").arg(v);
                bar->setSliderDown(true);
                bar->setSliderPosition(v);
                bar->setSliderDown(false);
                break;
            }
        }
    }

    void visitAbout() {
        last_ = QStringLiteral("About and back");
        click(*form_, QStringLiteral("Command4"));
        if (Produkt* about = form_->about()) {
            if (auto* back = about->findChild<QPushButton*>(QStringLiteral("Command1")))
                QTest::mouseClick(back, Qt::LeftButton);
        }
    }

    void typeSomething() {
        const char* name = kTypedInto[rng_.below(kTypedInto.size())];
        QWidget* w = shown<QWidget>(name);
        QStringList entries;
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
        }
        const QString text = randomText(rng_, entries);
        last_ = QStringLiteral("type %1 characters").arg(text.size());
        if (text.size() <= 40) last_ += QStringLiteral(" \"%1\"").arg(text);
        last_ += QStringLiteral(" into ") + QString::fromUtf8(name);
        if (!w) return;
        w->setFocus();
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
            if (rng_.percent(50)) combo->lineEdit()->selectAll();
        }
        if (text.size() > 300) {
            // Long text comes pasted: typing it key by key takes the line edits
            // quadratic time, seconds for each text.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeCodePoints(w, text);
        }
        switch (rng_.below(4)) {
            case 0:
                QTest::keyClick(w, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(w, Qt::Key_Escape);
                break;
            case 2:
                QTest::keyClick(w, Qt::Key_Backspace);
                break;
            default:
                break;
        }
        // Leaving the field must not choose anything either.
        w->clearFocus();
    }

    std::uint64_t seed_;
    Rng rng_;
    BoxCloser boxes_;
    std::unique_ptr<Form1> form_;
    int step_ = 0;
    int heavyRuns_ = 0;
    QString last_;
    QStringList trail_;
    long runs_ = 0;
    int calculated_ = 0;
};

}  // namespace

class RandomWidgetsTest : public QObject {
    Q_OBJECT
  private slots:
    void sequences_data();
    void sequences();
};

void RandomWidgetsTest::sequences_data() {
    QTest::addColumn<quint64>("seed");
    if (const char* s = std::getenv("KABSET_SEED"); s && *s) {
        QTest::newRow("replay") << static_cast<quint64>(std::strtoull(s, nullptr, 0));
        return;
    }
    for (quint64 seed = 20260201; seed < 20260209; ++seed)
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void RandomWidgetsTest::sequences() {
    QFETCH(quint64, seed);
    Sequence sequence(seed);
    const QString fault = sequence.run(kActionsPerSequence);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(RandomWidgetsTest)
#include "random_widgets_test.moc"
