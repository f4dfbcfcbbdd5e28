#pragma once

// What must hold of the main window's state after any event, whatever came before.
// Each check returns an empty string when it holds, otherwise what is wrong.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "calc/raschet.h"
#include "model/cable_catalogue.h"
#include "model/network_params.h"
#include "model/tap_catalogue.h"
#include "texts.h"

namespace invariants {

// Shortest text that reads back as the same double.
inline std::string num(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

inline bool isOneOf(double v, std::initializer_list<double> values) {
    for (double x : values)
        if (v == x) return true;
    return false;
}

inline bool inRange(int v, int lo, int hi) {
    return lo <= v && v <= hi;
}

inline std::string dump(const NetworkParams& p) {
    return "etazhi " + num(p.etazhi) + ", vysota " + num(p.vysota) + ", markaKab " +
           num(p.markaKab) + ", tipKab " + num(p.tipKab) + ", poteriL " + num(p.poteriL) +
           ", poteriU " + num(p.poteriU) + ", poteriM " + num(p.poteriM) + ", urovenUs " +
           num(p.urovenUs) + ", kanaly " + num(p.kanaly) + ", urovenAb " + num(p.urovenAb) +
           ", razbros " + num(p.razbros) + ", markaOtv " + num(p.markaOtv) + ", diapazon " +
           num(p.diapazon) + ", terDel " + num(p.terDel) + ", sdvig " + num(p.sdvig) +
           ", tochnost " + num(p.tochnost) + ", okrugl " + num(p.okrugl) + ", kolOtv " +
           num(p.kolOtv);
}

inline std::string dump(const FloorTable& f) {
    std::string s;
    for (int n = 0; n < 16; ++n)
        s += " [" + std::to_string(n) + "] " + num(f[n].otv) + "/" + num(f[n].otvod);
    return s;
}

// Every field holds one of the values that the inputs and the calculation can give.
inline std::string paramsFault(const NetworkParams& p) {
    std::string f;
    auto fail = [&](std::string_view what) { f += std::string(what) + "; "; };
    if (!inRange(p.etazhi, 0, 15)) fail("etazhi");
    if (p.vysota != kNotEnteredVysota) {
        const double halves = p.vysota * 2;
        if (!(halves >= 1 && halves <= 20 && halves == std::floor(halves))) fail("vysota");
    }
    if (!isOneOf(p.markaKab, {kNotEnteredMarkaKab, 2})) fail("markaKab");
    if (!isOneOf(p.tipKab, {kNotEnteredTipKab, 3})) fail("tipKab");
    if (!inRange(p.urovenUs, 90, 129)) fail("urovenUs");
    if (!inRange(p.kanaly, 2, 99)) fail("kanaly");
    if (!inRange(p.urovenAb, 60, 80)) fail("urovenAb");
    if (!inRange(p.razbros, 1, 20)) fail("razbros");
    if (!isOneOf(p.markaOtv, {0, 1, kNotEnteredMarkaOtv})) fail("markaOtv");
    if (!isOneOf(p.diapazon, {kNotEnteredDiapazon, 0, 1})) fail("diapazon");
    if (!isOneOf(p.terDel, {6, 7})) fail("terDel");
    if (!isOneOf(p.sdvig, {0, 1})) fail("sdvig");
    if (!isOneOf(p.tochnost, {0, 1, 0.01})) fail("tochnost");
    if (!isOneOf(p.okrugl, {0, 1})) fail("okrugl");
    if (!inRange(p.kolOtv, 0, 8)) fail("kolOtv");

    // The losses are unset or one cable's pair, and set whenever a type is chosen.
    bool catalogued = false;
    bool perMetre = p.poteriM == 0;
    for (const KabelTip& k : katalogKab) {
        catalogued = catalogued || (p.poteriL == k.poteriL && p.poteriU == k.poteriU);
        perMetre = perMetre || p.poteriM == k.poteriL / 100 || p.poteriM == k.poteriU / 100;
    }
    const bool unset = p.poteriL == 0 && p.poteriU == 0;
    if (!(catalogued || unset)) fail("poteriL/poteriU not a catalogue pair");
    if (p.tipKab == 3 && !catalogued) fail("tipKab 3 without a cable's losses");
    if (!perMetre) fail("poteriM");
    return f;
}

// The tap table is empty or one whole table of the chosen brand.
inline std::string tapsFault(const TapTable& t, int markaOtv) {
    if (t == TapTable{}) return {};
    if (markaOtv == 0 || markaOtv == 1) {
        for (int k = 1; k <= 4; ++k)
            if (t == katalogOtv(markaOtv, k)) return {};
    }
    return "tap table is neither empty nor a table of brand " + num(markaOtv);
}

// The smallest tap value that the selection may use, 0 when the table offers none.
inline double smallestEligibleTap(const TapTable& t, int terDel) {
    for (int j = terDel; j >= 0; --j)
        if (t[j].otv > 0) return t[j].otv;
    return 0;
}

// The message of the first check that refuses the parameters, empty when all pass.
inline std::string_view expectedRefusal(const NetworkParams& p) {
    if (p.etazhi == kNotEnteredEtazhi) return texts::kNoFloors;
    if (p.vysota == kNotEnteredVysota) return texts::kNoHeight;
    if (p.markaKab == kNotEnteredMarkaKab) return texts::kNoCableBrand;
    if (p.tipKab == kNotEnteredTipKab) return texts::kNoCableType;
    if (p.urovenUs == kNotEnteredUrovenUs) return texts::kNoAmplifier;
    if (p.markaOtv == kNotEnteredMarkaOtv) return texts::kNoTapBrand;
    if (p.tochnost == kNotEnteredTochnost) return texts::kNoPrecision;
    if (p.diapazon == kNotEnteredDiapazon) return texts::kNoBand;
    return {};
}

inline bool nothingEntered(const NetworkParams& p) {
    return p.etazhi == kNotEnteredEtazhi && p.vysota == kNotEnteredVysota &&
           p.markaKab == kNotEnteredMarkaKab && p.tipKab == kNotEnteredTipKab &&
           p.urovenUs == kNotEnteredUrovenUs && p.markaOtv == kNotEnteredMarkaOtv &&
           p.tochnost == kNotEnteredTochnost && p.diapazon == kNotEnteredDiapazon;
}

// The most work a calculation of these parameters may do. Each pass starts one step
// lower than the one before, from at most urovenUs (the channel correction is never
// negative); once the start is no more than the window's lower bound plus the
// smallest eligible tap, nothing fits at the top floor and the pass is the last.
// The top floor's level is lowered one step at a time down to 70 at most; a floor's
// window narrows by two steps at a time until it is empty. One step of slack covers
// the rounding of repeated subtraction of 0.01.
struct RunBounds {
    long passes = 0;
    long lowerings = 0;
    long scans = 0;
    long redraws = 0;
};

inline RunBounds runBounds(const NetworkParams& p, const TapTable& taps, const RunStats& s) {
    RunBounds b;
    const double t = p.tochnost;
    const double lower = p.urovenAb - p.razbros / 2.0;
    const double minOtv = smallestEligibleTap(taps, p.terDel);
    b.passes = 1;
    if (p.sdvig != 0 && minOtv > 0) {
        const double span = p.urovenUs - lower - minOtv;
        if (span > 0) b.passes = static_cast<long>(std::floor(span / t)) + 3;
    }
    const long passes = std::min(s.passes, b.passes);
    for (long i = 0; i < passes; ++i) {
        const double start = p.urovenUs - static_cast<double>(i) * t;
        if (start > 70 - t) b.lowerings += static_cast<long>(std::floor((start - 70) / t)) + 2;
    }
    const long podborCalls = passes * p.etazhi;
    const long narrowings = static_cast<long>(std::floor(p.razbros / (2 * t))) + 2;
    b.scans = podborCalls * (narrowings + 1) + s.lowerings;
    b.redraws = podborCalls + 2;
    return b;
}

inline std::string boundsFault(const NetworkParams& p, const TapTable& taps, const RunStats& s) {
    const RunBounds b = runBounds(p, taps, s);
    std::string f;
    auto check = [&](std::string_view what, long got, long bound) {
        if (got > bound) f += std::string(what) + " " + num(got) + " > " + num(bound) + "; ";
    };
    check("passes", s.passes, b.passes);
    check("lowerings", s.lowerings, b.lowerings);
    check("scans", s.scans, b.scans);
    check("redraws", s.redraws, b.redraws);
    if (s.passes < 1 || s.scans < 1 || s.redraws < 1) f += "a run past the checks did nothing; ";
    return f;
}

// Whether a floor row holds a result of a calculation with these parameters: a tap
// value the selection may choose and a level inside the target window (or, with the
// whole-number display, that level cut toward zero).
inline bool isResult(const FloorRow& r, const NetworkParams& p, const TapTable& taps) {
    bool tapOk = false;
    for (int k = 0; k <= p.terDel; ++k)
        tapOk = tapOk || (taps[k].otv != 0 && r.otv == taps[k].otv);
    const double lower = p.urovenAb - p.razbros / 2.0;
    const double upper = p.urovenAb + p.razbros / 2.0;
    const bool levelOk = p.okrugl == 0 ? lower < r.otvod && r.otvod < upper
                                       : r.otvod == std::trunc(r.otvod) &&
                                             std::trunc(lower) <= r.otvod && r.otvod < upper;
    return tapOk && levelOk;
}

// The floor table right after a calculation that got past its checks, given what the
// run did and the message it ended with (empty when it ended without one).
// The first pass fills the floors from the top down, so until a pass stops, the floors
// it reached hold results and those below still hold 0; a later pass starts only after
// a complete one and overwrites results with results.
inline std::string floorsAfterRunFault(const NetworkParams& p, const TapTable& taps,
                                       const FloorTable& f, const RunStats& s,
                                       std::string_view endMessage) {
    std::string fault;
    if (f[0] != FloorRow{}) fault += "row 0 not zero; ";
    for (int n = p.etazhi + 1; n < 16; ++n)
        if (f[n] != FloorRow{}) fault += "row " + num(n) + " above the floors not zero; ";
    int lowestResult = p.etazhi + 1;
    for (int n = p.etazhi; n >= 1 && isResult(f[n], p, taps); --n)
        lowestResult = n;
    for (int n = lowestResult - 1; n >= 1; --n) {
        const bool zero = f[n] == FloorRow{};
        if (!zero && isResult(f[n], p, taps)) {
            fault += "results below a floor without one; ";
            break;
        }
        if (!zero) {
            fault += "row " + num(n) + " is neither 0 nor a result; ";
            break;
        }
    }
    const bool complete = lowestResult == 1;
    if (s.passes > 1 && !complete) fault += "a later pass left floors without results; ";
    if (endMessage.empty() && !complete) fault += "a run without a message left floors empty; ";
    if (endMessage == texts::kSpread && lowestResult > p.etazhi)
        fault += "the spread message with no floor done; ";
    if (endMessage == texts::kTapBrandMissing && s.passes == 1 && lowestResult <= p.etazhi)
        fault += "the top floor failed in the first pass but has a result; ";
    if (endMessage.empty() && p.sdvig != 0 && f[1].otv != smallestEligibleTap(taps, p.terDel)) {
        fault += "shift mode ended with floor 1 off the smallest tap; ";
    }
    if (p.sdvig == 0 && s.passes != 1) fault += "more than one pass without shift mode; ";
    return fault.empty() ? fault : fault + "(" + dump(f) + ")";
}

}  // namespace invariants
