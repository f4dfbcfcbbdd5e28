/*
 * Puts a parameter set into its opening state: the steppers' fields take their ranges' start
 * values, the choices their "not entered" markers, and fields not assigned here keep what they
 * held.
 */
#include "model/network_params.h"

#include "model/input_ranges.h"

void loadStartValues(NetworkParams& p) {
    p.urovenAb = inputs::kTarget.start;
    p.razbros = inputs::kSpread.start;
    p.kanaly = inputs::kChannels.start;
    p.markaOtv = kNotEnteredMarkaOtv;
    p.diapazon = kNotEnteredDiapazon;
    p.urovenUs = kNotEnteredUrovenUs;
    p.terDel = kTerDelOff;
    p.etazhi = kNotEnteredEtazhi;
    p.tochnost = kNotEnteredTochnost;
    p.okrugl = 0;
    p.vysota = kNotEnteredVysota;
    p.markaKab = kNotEnteredMarkaKab;
    p.tipKab = kNotEnteredTipKab;
}
