#include "model/controls.h"

#include <array>
#include <string>

namespace {

std::array<std::string, kCtlCount> makeNames() {
    std::array<std::string, kCtlCount> names{
        "zeptxt",    "megtxt", "urovtxt", "NOM_1",  "URTXT",  "MIN",       "zep",    "meg",
        "uroven",    "ini_1",  "ini_001", "OKRINI", "KN_L",   "KN_U",      "TERIND", "Parain",
        "IND_1",     "IND_2",  "IND_3",   "IND_4",  "kabel",  "CommScope", "Cavel",  "Belden",
        "Medialink", "OTV",    "USTA",    "PROZ",   "Textout"};
    for (int n = 1; n <= 15; ++n) {
        names[ctlIndex(etBox(n))] = "et_" + std::to_string(n);
        names[ctlIndex(otvodBox(n))] = "OTVOD_" + std::to_string(n);
    }
    return names;
}

}  // namespace

std::string_view ctlName(Ctl c) {
    static const std::array<std::string, kCtlCount> names = makeNames();
    return names[ctlIndex(c)];
}
