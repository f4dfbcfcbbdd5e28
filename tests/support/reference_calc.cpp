/*
 * Walks a cable riser from the top floor to the first and picks for each floor the one tap whose
 * outlet level falls inside the subscriber window. The free function builds one run object, which
 * checks the inputs, works out the network level, then repeats the walk in shift mode with a lower
 * level each time. The levels travel between the methods in member fields, and results go straight
 * into the caller's parameters and floor table. A message that ends the run is thrown as Stop and
 * caught at the outer function, so whatever was written before it stays.
 */
#include "reference_calc.h"

#include <cmath>
#include <string>
#include <string_view>

#include "model/colors.h"
#include "model/number_text.h"
#include "texts.h"

namespace reference {

namespace {

const std::string kTab = "\t";
const std::string kEol = "\r\n";

// Ends the run: a message was shown.
struct Stop {};

class Run {
  public:
    Run(NetworkParams& p, const TapTable& taps, FloorTable& floors, Toolkit* out)
        : p(p), taps(taps), floors(floors), out(out) {}

    RunStats stats;
    Moments moments;

    void raschet() {
        // The guide, while none of the eight checked fields is entered.
        if (p.etazhi == 0 && p.vysota == 255 && p.markaKab == 255 && p.tipKab == 255 &&
            p.urovenUs == 90 && p.markaOtv == 255 && p.tochnost == 0 && p.diapazon == 255) {
            // Showing the guide does not end the run: etazhi is 0 here, so the first check below
            // stops it with a second message.
            show(texts::kGuide);
        }
        // The checks, in their order.
        if (p.etazhi == 0) return stop(texts::kNoFloors);
        if (p.vysota == 255) return stop(texts::kNoHeight);
        if (p.markaKab == 255) return stop(texts::kNoCableBrand);
        if (p.tipKab == 255) return stop(texts::kNoCableType);
        if (p.urovenUs == 90) return stop(texts::kNoAmplifier);
        if (p.markaOtv == 255) return stop(texts::kNoTapBrand);
        if (p.tochnost == 0) return stop(texts::kNoPrecision);
        if (p.diapazon == 255) return stop(texts::kNoBand);

        {
            // Preparation.
            p.poteriM = p.diapazon == 0 ? p.poteriL / 100 : p.poteriU / 100;
            // Floors above etazhi are not written again, so they keep this 0 for the whole run.
            for (int n = 0; n <= 15; ++n) {
                floors[n].otv = 0;
                floors[n].otvod = 0;
            }
            // Drawn before the level is known: the floors are cleared and the report still gives
            // the network level as 0.
            vyvod();
            // Network level.
            const double kanPopravka = 7.5 * (std::log(p.kanaly - 1) * 0.43429);
            urSeti = p.urovenUs - kanPopravka;
            for (;;) {
                obhod();
                if (p.sdvig == 0) return;
                // Shift mode: the smallest tap value the selection may use.
                double minOtv = 0;
                // Takes the last row up to terDel that is not 0 without comparing values, so it
                // relies on the table running from large taps to small ones.
                for (int j = p.terDel; j >= 0; --j) {
                    if (taps[j].otv > 0) {
                        minOtv = taps[j].otv;
                        break;
                    }
                }
                if (floors[1].otv == minOtv) {
                    number(Ctl::USTA, p.okrugl != 0 ? std::trunc(urSeti) : urSeti);
                    return;
                }
                // The next walk starts one precision step lower. The loop ends when floor 1 gets
                // the smallest tap or when podbor throws Stop.
                urSeti = urSeti - p.tochnost;
            }
        }
    }

  private:
    void obhod() {
        ++stats.passes;
        urVhod = urSeti;
        number(Ctl::USTA, p.okrugl == 0 ? urSeti : std::trunc(urSeti));
        for (int n = p.etazhi; n >= 1; --n) {
            // May lower urVhod on the top floor; urSeti stays as it was, so shift mode steps from
            // the unlowered level.
            podbor(n, n == p.etazhi);
            // The level entering the floor below: minus one storey of cable and the through loss
            // of the tap just chosen, so podbor must run first. In the five-floor example 3 m *
            // 0.1164 + 1.2 takes off 1.5492.
            urVhod = urVhod - (p.vysota * p.poteriM + zatProhod);
            vyvod();
            if (out) out->setProgress(static_cast<float>(n - 1));
        }
    }

    // Scans until exactly one row fits. Several fitting rows narrow the window by one precision
    // step at each side; none lowers the input on the top floor and ends the run elsewhere. With a
    // window of 65 to 75 and an input of 94.76, taps 24 and 20 give 70.76 and 74.76; at 66 to 74
    // the 20 drops out.
    void podbor(int n, bool top) {
        double oknoVerh = p.urovenAb + p.razbros / 2.0;
        double oknoNiz = p.urovenAb - p.razbros / 2.0;
        // Only watched: whether the scan follows a lowering, and how many rows lay at
        // or above the window in the scan before.
        bool afterLowering = false;
        int above = 0;
        for (;;) {
            ++stats.scans;
            ++stats.scansMade;
            p.kolOtv = 0;
            double urOtvod = 0;
            int nomOtv = 0;
            int aboveNow = 0;
            for (int k = 0; k <= p.terDel; ++k) {
                // A value of 0 marks an empty row.
                if (taps[k].otv == 0) continue;
                const double x = urVhod - taps[k].otv;
                // Both bounds are strict: a level exactly on the edge does not fit.
                if (oknoNiz < x && x < oknoVerh) {
                    p.kolOtv = p.kolOtv + 1;
                    urOtvod = x;
                    nomOtv = k;
                }
                if (x >= oknoVerh) ++aboveNow;
            }
            if (afterLowering) {
                if (p.kolOtv > 1) ++moments.severalCameIn;
                if (p.kolOtv == 0 && aboveNow < above) ++moments.jumpedAcross;
            }
            above = aboveNow;
            afterLowering = false;
            if (p.kolOtv == 1) {
                floors[n].otv = taps[nomOtv].otv;
                // Only the stored level loses its fraction; urVhod keeps it for the floors below.
                floors[n].otvod = p.okrugl == 1 ? std::trunc(urOtvod) : urOtvod;
                zatProhod = taps[nomOtv].prohod;
                return;
            }
            if (p.kolOtv > 1) {
                oknoVerh = oknoVerh - p.tochnost;
                oknoNiz = oknoNiz + p.tochnost;
            } else if (top && urVhod > 70) {
                ++stats.lowerings;
                if (oknoVerh != p.urovenAb + p.razbros / 2.0) ++moments.narrowedThenLowered;
                afterLowering = true;
                // The window is not widened again, so the next scan uses the narrowed bounds with
                // the lower input.
                urVhod = urVhod - p.tochnost;
                number(Ctl::USTA, urVhod);
            } else if (top) {
                stop(texts::kTapBrandMissing);
            } else {
                // Shows the floors already solved above this one before the message ends the run.
                vyvod();
                stop(texts::kSpread);
            }
        }
    }

    void vyvod() {
        ++stats.redraws;
        otchet();
        if (!out) return;
        for (int n = 1; n <= 15; ++n)
            out->setBackColor(etBox(n), colors::kResults);
        for (int n = 1; n <= 15; ++n)
            out->setBackColor(otvodBox(n), colors::kResults);
        for (int n = 1; n <= 15; ++n) {
            // Cleared floors hold 0 and so take the low colour as well.
            if (floors[n].otvod < 50) {
                out->setBackColor(etBox(n), colors::kLowLevel);
                out->setBackColor(otvodBox(n), colors::kLowLevel);
            }
            number(etBox(n), floors[n].otv);
            number(otvodBox(n), floors[n].otvod);
            const double t = floors[n].otv;
            // Must follow the number written above, which it replaces.
            if (n == 1 && (t == 9.1 || t == 8.1 || t == 5.1)) out->setText(etBox(1), "Т.Д.");
        }
    }

    void otchet() {
        if (!out) return;
        auto r = [](double v) { return toReportText(v); };
        const double length = p.etazhi * p.vysota;
        std::string t;
        t += kTab + "ПАРАМЕТРЫ СЕТИ" + kEol;
        t += "Объект" + kTab + kTab + r(p.etazhi) + " этажей" + kEol;
        t += "Кабель" + kTab + kTab + r(length) + " метра(ов)" + kEol;
        t += "Усилитель" + kTab + r(p.urovenUs) + "Дбмкв" + kEol;
        // Cut to a whole number whether or not rounding is on: 94.76 reads 94.
        t += "Уровень сети" + kTab + r(std::trunc(urSeti)) + "Дбмкв" + kEol;
        t += "Абонент отвод" + kTab + r(p.urovenAb) + "Дбмкв" + kEol;
        t += "Разброс уровня" + kTab + " от" + r(p.urovenAb - p.razbros / 2.0) + " до" +
             r(p.urovenAb + p.razbros / 2.0) + "Дб" + kEol;
        t += "Трансляция" + kTab + r(p.kanaly) + " каналов" + kEol;
        t += "Потери кабеля" + kTab + r(length * p.poteriM) + "Дб" + kEol;
        out->setText(Ctl::Textout, t);
    }

    void number(Ctl c, double v) {
        if (out) out->setNumber(c, v);
    }

    void show(std::string_view text) {
        if (out) out->showMessage(text);
    }
    // Shows a message that ends the run.
    void stop(std::string_view text) {
        show(text);
        throw Stop{};
    }

    NetworkParams& p;
    const TapTable& taps;
    FloorTable& floors;
    Toolkit* out;
    // The network level, kept across walks; urVhod is the level entering the current floor and
    // zatProhod the through loss of the last chosen tap.
    double urSeti = 0;
    double urVhod = 0;
    double zatProhod = 0;
};

}  // namespace

RunStats raschet(NetworkParams& p, const TapTable& taps, FloorTable& floors, Toolkit* out,
                 Moments* moments) {
    Run run(p, taps, floors, out);
    try {
        run.raschet();
    } catch (const Stop&) {
    }
    // Reached after a stop too, so the counts cover the work done up to it.
    if (moments) *moments = run.moments;
    return run.stats;
}

}  // namespace reference
