// The cable brand list kabel and the type list of "Commscop".
#include <array>

#include "handlers/main_form.h"
#include "model/cable_catalogue.h"

namespace {
// The type list of each brand, by the brand's list index.
constexpr std::array<Ctl, 4> kTypeLists{Ctl::Belden, Ctl::Cavel, Ctl::CommScope, Ctl::Medialink};
// The order in which the other lists are hidden.
constexpr std::array<Ctl, 4> kHideOrder{Ctl::CommScope, Ctl::Cavel, Ctl::Belden, Ctl::Medialink};
}  // namespace

void MainForm::kabel_Click() {
    const int brand = view_.listIndex(Ctl::kabel);
    if (brand < 0 || brand >= static_cast<int>(kTypeLists.size())) return;
    // Only "Commscop" has cable data. Another brand shows its own type list and leaves
    // the cable not entered, so that no calculation uses the losses of a cable that is
    // no longer the one shown; "Commscop" again brings back the type chosen before.
    params.markaKab = brand == kBrandCommscop ? kBrandCommscop : kNotEnteredMarkaKab;
    const Ctl own = kTypeLists[brand];
    view_.setVisible(own, true);
    for (Ctl list : kHideOrder) {
        if (list != own) view_.setVisible(list, false);
    }
}

void MainForm::CommScope_Click() {
    const int r = view_.listIndex(Ctl::CommScope);
    if (r < 0 || r >= static_cast<int>(katalogKab.size())) return;
    params.poteriL = katalogKab[r].poteriL;
    params.poteriU = katalogKab[r].poteriU;
    params.tipKab = kTipKabChosen;
}
