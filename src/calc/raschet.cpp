#include "calc/raschet.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "calc/messages.h"
#include "calc/vyvod.h"

namespace {

// The top floor's level is lowered only while it is above this, dBuV.
constexpr double kLoweringLimit = 70;

// The target window of one tap selection.
struct Okno {
    double verh;
    double niz;
};

// The rows of the tap table that a scan looks at: rows 0 to terDel with a tap value,
// in table order. The table does not change during a run, so they are picked once.
struct Kandidaty {
    int count = 0;
    std::array<double, kTapRows> otv{};
    std::array<int, kTapRows> row{};

    Kandidaty(const TapTable& taps, int terDel) {
        for (int k = 0; k <= terDel && k < kTapRows; ++k) {
            if (taps[k].otv == 0) continue;
            otv[count] = taps[k].otv;
            row[count] = k;
            ++count;
        }
    }
};

// The steps of the window, formed once per run. Every tap selection starts its window
// at the same two bounds and every narrowing takes the same tochnost off both, so the
// steps are the same at every floor of every pass; they are formed here with the very
// subtractions and additions that the narrowing makes, up to the first step at which
// the window is closed, where no row can fit and no narrowing goes further.
std::vector<Okno> oknaProgona(const NetworkParams& p) {
    std::vector<Okno> okna;
    Okno okno{p.urovenAb + p.razbros / 2.0, p.urovenAb - p.razbros / 2.0};
    okna.push_back(okno);
    while (okno.niz < okno.verh) {
        okno.verh = okno.verh - p.tochnost;
        okno.niz = okno.niz + p.tochnost;
        okna.push_back(okno);
    }
    return okna;
}

// What one scan of the tap table found: how many rows fit, and the last of them.
struct Skan {
    int kolOtv = 0;
    int nomOtv = 0;
    double urOtvod = 0;
};

// One scan of the candidate rows at the level urVhod in the window okno.
Skan skanirovanie(const Kandidaty& kand, double urVhod, const Okno& okno) {
    Skan s;
    for (int j = 0; j < kand.count; ++j) {
        const double x = urVhod - kand.otv[j];
        if (okno.niz < x && x < okno.verh) {
            ++s.kolOtv;
            s.urOtvod = x;
            s.nomOtv = kand.row[j];
        }
    }
    return s;
}

// What a run shows, through the handlers' view of the controls. The redraws wait in
// the view until it hands values on, and are made at the latest when the run ends.
class OnControls {
  public:
    OnControls(ControlView& ui, const NetworkParams& p) : ui_(ui), vyvod_(p) {}
    ~OnControls() { ui_.settle(); }
    OnControls(const OnControls&) = delete;
    OnControls& operator=(const OnControls&) = delete;

    void usta(double level) { ui_.setNumber(Ctl::USTA, level); }
    void usta(std::span<const double> levels) { ui_.setNumbers(Ctl::USTA, levels); }
    void progress(float value) { ui_.setProgress(value); }
    void message(std::string_view text) { ui_.showMessage(text); }
    void redraw(const FloorTable& floors, double urSeti) { vyvod_.redraw(ui_, floors, urSeti); }

  private:
    ControlView& ui_;
    Vyvod vyvod_;
};

// Nothing shown: the calculation alone.
struct Unseen {
    void usta(double) {}
    void usta(std::span<const double>) {}
    void progress(float) {}
    void message(std::string_view) {}
    void redraw(const FloorTable&, double) {}
};

// One run of the calculation, showing what it does on the Display. Its steps share
// the run's working values; a step that shows a stopping message returns false, and
// every caller then ends at once.
template <class Display>
class Raschet {
  public:
    Raschet(NetworkParams& p, const TapTable& taps, FloorTable& floors, Display& display)
        : p_(p), taps_(taps), floors_(floors), display_(display), kand_(taps, p.terDel) {}

    const RunStats& stats() const { return stats_; }

    void run() {
        podskazka();
        if (!proverka()) return;
        okna_ = oknaProgona(p_);
        podgotovka();
        urSeti_ = p_.urovenUs - kanPopravka(p_.kanaly);
        for (;;) {
            if (!obhod()) return;
            if (p_.sdvig == 0) return;
            if (poiskSdviga()) return;
        }
    }

  private:
    // The guide, while none of the eight checked parameters is entered.
    void podskazka() {
        if (p_.etazhi == kNotEnteredEtazhi && p_.vysota == kNotEnteredVysota &&
            p_.markaKab == kNotEnteredMarkaKab && p_.tipKab == kNotEnteredTipKab &&
            p_.urovenUs == kNotEnteredUrovenUs && p_.markaOtv == kNotEnteredMarkaOtv &&
            p_.tochnost == kNotEnteredTochnost && p_.diapazon == kNotEnteredDiapazon) {
            display_.message(msg::kGuide);
        }
    }

    // The first parameter not entered stops the run with its message.
    bool proverka() {
        std::string_view refusal;
        if (p_.etazhi == kNotEnteredEtazhi) {
            refusal = msg::kNoFloors;
        } else if (p_.vysota == kNotEnteredVysota) {
            refusal = msg::kNoHeight;
        } else if (p_.markaKab == kNotEnteredMarkaKab) {
            refusal = msg::kNoCableBrand;
        } else if (p_.tipKab == kNotEnteredTipKab) {
            refusal = msg::kNoCableType;
        } else if (p_.urovenUs == kNotEnteredUrovenUs) {
            refusal = msg::kNoAmplifier;
        } else if (p_.markaOtv == kNotEnteredMarkaOtv) {
            refusal = msg::kNoTapBrand;
        } else if (p_.tochnost == kNotEnteredTochnost) {
            refusal = msg::kNoPrecision;
        } else if (p_.diapazon == kNotEnteredDiapazon) {
            refusal = msg::kNoBand;
        } else {
            return true;
        }
        display_.message(refusal);
        return false;
    }

    void podgotovka() {
        p_.poteriM = p_.diapazon == 0 ? p_.poteriL / 100 : p_.poteriU / 100;
        floors_.fill(FloorRow{});
        vyvod();  // the network level is not known yet and counts as 0
    }

    double shownNetworkLevel() const { return p_.okrugl == 0 ? urSeti_ : std::trunc(urSeti_); }

    // One walk down the riser from urSeti.
    bool obhod() {
        ++stats_.passes;
        urVhod_ = urSeti_;
        display_.usta(shownNetworkLevel());
        for (int n = p_.etazhi; n >= 1; --n) {
            if (!podbor(n, n == p_.etazhi)) return false;
            urVhod_ = urVhod_ - (p_.vysota * p_.poteriM + zatProhod_);
            vyvod();
            display_.progress(static_cast<float>(n - 1));
        }
        return true;
    }

    // After a complete pass in shift mode: true when floor 1 got the smallest tap value
    // that the selection may use; otherwise the next pass starts one step lower.
    bool poiskSdviga() {
        minOtv_ = 0;
        for (int j = p_.terDel; j >= 0; --j) {
            if (taps_[j].otv > 0) {
                minOtv_ = taps_[j].otv;
                break;
            }
        }
        if (floors_[1].otv == minOtv_) {
            display_.usta(shownNetworkLevel());
            return true;
        }
        urSeti_ = urSeti_ - p_.tochnost;
        return false;
    }

    // Chooses the tap of floor n: the one row whose outlet level lies strictly inside
    // the target window. Several fit: the window narrows. None fits at the top floor:
    // its level is lowered while above 70. Otherwise the run stops with a message.
    bool podbor(int n, bool topFloor) {
        std::size_t shag = 0;  // the window as it starts
        for (;;) {
            const Skan s = suzhenie(shag);
            p_.kolOtv = s.kolOtv;
            if (s.kolOtv == 1) {
                floors_[n].otv = taps_[s.nomOtv].otv;
                floors_[n].otvod = p_.okrugl == 1 ? std::trunc(s.urOtvod) : s.urOtvod;
                zatProhod_ = taps_[s.nomOtv].prohod;
                return true;
            }
            if (!topFloor) {
                vyvod();
                display_.message(msg::kSpread);
                return false;
            }
            if (!ponizhenie(okna_[shag])) {
                display_.message(msg::kTapBrandMissing);
                return false;
            }
        }
    }

    // Scans the table at the window step `shag` and narrows the window while several
    // rows fit; leaves `shag` at the first step with one row or none, and returns that
    // step's scan. Counts the scans that narrowing one step at a time takes.
    //
    // At a fixed level a row fits at a prefix of the steps, since the lower bound only
    // rises and the upper one only falls, so the count of fitting rows only falls from
    // step to step: the first step with at most one row is found by bisection between
    // the step the window stands at now and the closed window, which fits none. The
    // scan at that step is the one the narrowing would end with.
    Skan suzhenie(std::size_t& shag) {
        const Skan first = scan(shag);
        if (first.kolOtv <= 1) {
            ++stats_.scans;
            return first;
        }
        std::size_t many = shag;             // several rows fit here
        std::size_t few = okna_.size() - 1;  // at most one fits here
        Skan atFew;                          // the closed window: no row
        while (few - many > 1) {
            const std::size_t mid = many + (few - many) / 2;
            const Skan s = scan(mid);
            if (s.kolOtv > 1) {
                many = mid;
            } else {
                few = mid;
                atFew = s;
            }
        }
        stats_.scans += static_cast<long>(few - shag) + 1;
        shag = few;
        return atFew;
    }

    Skan scan(std::size_t shag) {
        ++stats_.scansMade;
        return skanirovanie(kand_, urVhod_, okna_[shag]);
    }

    // No row fits at the top floor in the window okno: lowers the level one step at a
    // time while it is above 70, each value shown in USTA. Returns true once a scan
    // could find a row again, false when the level is no longer above 70.
    //
    // As the level falls, every outlet level falls with it: a row at or below the
    // lower bound stays there, and of the rows at or above the upper bound, the one
    // with the largest tap value has the smallest outlet level and is the first that
    // can come below the upper bound. Until it does, no row fits and the scan after
    // each lowering finds none, so it is counted without being made.
    bool ponizhenie(const Okno& okno) {
        int blizhniy = -1;  // the candidate nearest above the window, if any
        for (int j = 0; j < kand_.count; ++j) {
            if (urVhod_ - kand_.otv[j] >= okno.verh &&
                (blizhniy < 0 || kand_.otv[j] > kand_.otv[blizhniy])) {
                blizhniy = j;
            }
        }
        const bool est = blizhniy >= 0;
        const double otv = est ? kand_.otv[blizhniy] : 0;
        const double tochnost = p_.tochnost;
        // The lowered levels go to USTA in batches, so that the loop that lowers, the
        // longest of a heavy run, makes no call and keeps its values in registers.
        std::array<double, 64> lowered;
        double urVhod = urVhod_;
        long count = 0;
        bool near = false;
        while (!near && urVhod > kLoweringLimit) {
            std::size_t k = 0;
            while (k < lowered.size() && urVhod > kLoweringLimit) {
                urVhod = urVhod - tochnost;
                lowered[k++] = urVhod;
                if (est && urVhod - otv < okno.verh) {
                    near = true;
                    break;
                }
            }
            display_.usta(std::span<const double>(lowered.data(), k));
            count += static_cast<long>(k);
        }
        urVhod_ = urVhod;
        stats_.lowerings += count;
        // The scan after each lowering finds none, but for the lowering that brings the
        // nearest row below the upper bound: that scan is the caller's to make.
        stats_.scans += near ? count - 1 : count;
        return near;
    }

    void vyvod() {
        ++stats_.redraws;
        display_.redraw(floors_, urSeti_);
    }

    NetworkParams& p_;
    const TapTable& taps_;
    FloorTable& floors_;
    Display& display_;
    const Kandidaty kand_;
    std::vector<Okno> okna_;

    double urSeti_ = 0;
    double urVhod_ = 0;
    double zatProhod_ = 0;
    double minOtv_ = 0;

    RunStats stats_;
};

template <class Display>
RunStats run(NetworkParams& params, const TapTable& taps, FloorTable& floors, Display& display) {
    Raschet<Display> r(params, taps, floors, display);
    r.run();
    return r.stats();
}

}  // namespace

double kanPopravka(int kanaly) {
    // 7.5 dB per decade of (channels - 1): the natural logarithm times 0.43429, the
    // decimal logarithm of e cut to five decimals, exactly as that short factor gives it.
    return 7.5 * (std::log(kanaly - 1) * 0.43429);
}

RunStats raschet(NetworkParams& params, const TapTable& taps, FloorTable& floors, ControlView& ui) {
    OnControls display(ui, params);
    return run(params, taps, floors, display);
}

RunStats raschetUnseen(NetworkParams& params, const TapTable& taps, FloorTable& floors) {
    Unseen display;
    return run(params, taps, floors, display);
}
