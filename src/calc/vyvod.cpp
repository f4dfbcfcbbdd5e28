#include "calc/vyvod.h"

#include <cmath>

#include "calc/report.h"
#include "model/colors.h"
#include "model/tap_catalogue.h"

namespace {
// A floor whose outlet level is below this shows in the low-level colour, dBuV.
constexpr double kLowLevel = 50;
}  // namespace

void Vyvod::write(ControlView& ui) {
    otchet(ui);
    for (int n = 1; n <= kMaxFloors; ++n)
        ui.setBackColor(etBox(n), colors::kResults);
    for (int n = 1; n <= kMaxFloors; ++n)
        ui.setBackColor(otvodBox(n), colors::kResults);
    for (int n = 1; n <= kMaxFloors; ++n) {
        const FloorRow& f = floors_[n];
        if (f.otvod < kLowLevel) {
            ui.setBackColor(etBox(n), colors::kLowLevel);
            ui.setBackColor(otvodBox(n), colors::kLowLevel);
        }
        ui.setNumber(etBox(n), f.otv);
        ui.setNumber(otvodBox(n), f.otvod);
        // A terminating divider ends the riser at floor 1.
        if (n == 1 && isTerminatingDivider(f.otv)) {
            ui.setText(Ctl::et_1, "Т.Д.");
        }
    }
}

void Vyvod::otchet(ControlView& ui) {
    // Within a run only the network level moves; the text is formed again only when
    // the level's whole part changes.
    const double level = std::trunc(urSeti_);
    if (!reportFormed_ || level != reportLevel_) {
        report_ = reportText(ReportValues::of(p_, urSeti_));
        reportLevel_ = level;
        reportFormed_ = true;
    }
    ui.setText(Ctl::Textout, report_);
}
