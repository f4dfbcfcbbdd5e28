#include "model/network_params.h"

void loadStartValues(NetworkParams& p) {
    p.urovenAb = 70;
    p.razbros = 10;
    p.kanaly = 6;
    p.markaOtv = kNotEnteredMarkaOtv;
    p.diapazon = kNotEnteredDiapazon;
    p.urovenUs = kNotEnteredUrovenUs;
    p.terDel = 6;
    p.etazhi = kNotEnteredEtazhi;
    p.tochnost = kNotEnteredTochnost;
    p.okrugl = 0;
    p.vysota = kNotEnteredVysota;
    p.markaKab = kNotEnteredMarkaKab;
    p.tipKab = kNotEnteredTipKab;
}
