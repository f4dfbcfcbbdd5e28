/*
 * Defines the constant cable tables behind the type lists. The header's extern declarations give
 * these const arrays external linkage, so it must stay included.
 */
#include "model/cable_catalogue.h"

const std::array<KabelTip, 8> katalogKab{{
    {"F5967BV", 11.64, 20.08},
    {"F5995BV", 11.64, 20.08},
    {"F59TSV", 11.64, 20.08},
    {"F59SSV", 14.6, 24.8},
    {"F660BV", 11.64, 20.08},
    {"F690BV", 11.64, 20.08},
    {"F6TSV", 11.64, 20.08},
    {"F6SSV", 11.64, 20.08},
}};

// The order must match the kBrand constants: index 2 is kBrandCommscop, whose types are in
// katalogKab.
const std::array<std::string_view, 4> kabelBrands{"Belden", "Cavel ", "Commscop", "MediaLinr"};

const std::array<std::string_view, 10> cavelTypes{
    "SAT 50M, MN", "SAT 501",   "SAT 602",   "SAT 703B, N", "SAT 752F",
    "SAT 703-2G",  "SAT 501ZH", "SAT 703ZH", "SAT 501 AWG", "SAT 602 DF2"};

const std::array<std::string_view, 1> beldenTypes{"нет"};

const std::array<std::string_view, 6> medialinkTypes{"M5967BV", "M5995BV", "M660BV",
                                                     "M690BV",  "M6TSV",   "M6SSV"};
