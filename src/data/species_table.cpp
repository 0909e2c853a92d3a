// The built-in table of the 70 creature kinds, in kind order.
#include "data/species_table.hpp"

#include <array>

namespace qm::data {

namespace {
// name, element, HP, attack, defence, speed, rarity, luck, rule
constexpr std::array<FilaEspecie, 70> filas{{
    {"Glacister", "AGU", 56, 42, 40, 42, 3, 20, 0},  // 0 ra_glacanem
    {"Caterre", "TIE", 42, 55, 38, 45, 3, 20, 1},  // 1 ra_caterre
    {"Noctaer", "VIE", 50, 40, 60, 30, 3, 10, 2},  // 2 ra_noctaer
    {"Musignis", "FUE", 40, 60, 30, 50, 3, 10, 3},  // 3 ra_musignis
    {"Tenebape", "OSC", 45, 45, 45, 45, 3, 25, 4},  // 4 ra_tenebape
    {"Aquicem", "LUZ", 52, 40, 52, 36, 3, 35, 5},  // 5 ra_aquicem
    {"Ramigra", "OSC", 60, 65, 20, 55, 3, 42, 6},  // 6 ra_ramigra
    {"Hipatriis", "AGU", 75, 75, 65, 5, 4, 12, 7},  // 7 ra_hipatriis
    {"Serdrill", "TIE", 32, 42, 26, 70, 1, 22, 8},  // 8 ra_serdrill
    {"Arcanum", "FUE", 52, 58, 48, 48, 3, 45, 9},  // 9 ra_arcanum
    {"Arapede", "OSC", 25, 42, 25, 80, 1, 8, 10},  // 10 ra_arapede
    {"Lumentis", "LUZ", 49, 57, 45, 39, 4, 32, 11},  // 11 ra_lumentis
    {"Sevita", "TIE", 84, 44, 32, 20, 2, 22, 12},  // 12 ra_sevita
    {"Levinub", "VIE", 50, 48, 30, 62, 4, 55, 13},  // 13 ra_levinub
    {"Fealex", "VIE", 60, 40, 58, 42, 4, 40, 14},  // 14 ra_fealaex
    {"Testuvi", "AGU", 72, 28, 75, 5, 3, 10, 15},  // 15 ra_testuvi
    {"Stellyo", "FUE", 50, 60, 30, 60, 3, 20, 16},  // 16 ra_stellyo
    {"Leoverum", "LUZ", 64, 52, 52, 39, 4, 60, 17},  // 17 ra_leoverum
    {"Cocleam", "AGU", 74, 25, 83, 8, 3, 40, 18},  // 18 ra_cocleam
    {"Sermone", "OSC", 58, 62, 40, 50, 4, 20, 19},  // 19 ra_sermone
    {"Jejunapi", "VIE", 48, 48, 24, 80, 2, 38, 20},  // 20 ra_jejunapi
    {"Olux", "LUZ", 48, 42, 52, 30, 1, 20, 21},  // 21 ra_olux
    {"Letarus", "TIE", 50, 68, 40, 42, 3, 28, 22},  // 22 ra_letarus
    {"Princeps", "FUE", 80, 30, 30, 30, 1, 40, 23},  // 23 ra_princeps
    {"Marmorti", "FUE", 75, 50, 40, 65, 5, 50, 24},  // 24 ra_marmorti
    {"Pisglad", "AGU", 50, 70, 20, 40, 1, 5, 25},  // 25 ra_pisglad
    {"Coonra", "VIE", 52, 48, 40, 40, 2, 38, 26},  // 26 ra_coonra
    {"Hircum", "OSC", 42, 65, 41, 41, 2, 30, 27},  // 27 ra_hircum
    {"Lepusan", "TIE", 52, 43, 43, 42, 2, 25, 28},  // 28 ra_lepusan
    {"Tuxan", "VIE", 45, 60, 60, 25, 3, 30, 29},  // 29 ra_tuxan
    {"Metamis", "LUZ", 75, 40, 40, 40, 2, 32, 30},  // 30 ra_metamis
    {"Elphas", "FUE", 50, 65, 65, 20, 3, 10, 31},  // 31 ra_elphas
    {"Anatis", "AGU", 40, 58, 46, 46, 2, 20, 32},  // 32 ra_anatis
    {"Suiya", "FUE", 60, 60, 35, 35, 2, 26, 33},  // 33 ra_suiya
    {"Ecoter", "TIE", 38, 37, 37, 68, 3, 38, 34},  // 34 ra_ecoter
    {"Lucegno", "LUZ", 50, 82, 50, 45, 5, 32, 35},  // 35 ra_lucegno
    {"Cotester", "OSC", 45, 35, 72, 38, 2, 20, 36},  // 36 ra_cotester
    {"Gavidrak", "TIE", 60, 60, 40, 40, 4, 40, 37},  // 37 ra_gavidrak
    {"Rumpere", "VIE", 50, 46, 47, 46, 3, 35, 38},  // 38 ra_rumpere
    {"Pinaqua", "AGU", 45, 60, 50, 35, 3, 20, 39},  // 39 ra_pinaqua
    {"Lolligo", "AGU", 42, 42, 42, 42, 1, 40, 40},  // 40 ra_lolligo
    {"Nipard", "OSC", 20, 40, 20, 90, 2, 20, 41},  // 41 ra_nipard
    {"Rufuma", "FUE", 45, 45, 45, 45, 2, 30, 42},  // 42 ra_rufuma
    {"Dinodent", "OSC", 60, 80, 40, 20, 3, 10, 43},  // 43 ra_dinodent
    {"Sciros", "LUZ", 40, 50, 40, 50, 2, 35, 44},  // 44 ra_sciros
    {"Gigasea", "AGU", 95, 50, 50, 5, 5, 10, 45},  // 45 ra_gigasea
    {"Magnocu", "VIE", 43, 44, 43, 50, 2, 25, 46},  // 46 ra_magnocu
    {"Nebulo", "VIE", 60, 75, 45, 60, 5, 15, 47},  // 47 ra_nebulo
    {"Alacer", "LUZ", 39, 38, 39, 65, 1, 33, 48},  // 48 ra_alacer
    {"Cradix", "TIE", 80, 80, 45, 35, 5, 40, 49},  // 49 ra_cradix
    {"Draffy", "VIE", 50, 35, 35, 70, 3, 47, 50},  // 50 ra_draffy
    {"Altemer", "FUE", 70, 40, 40, 40, 3, 25, 51},  // 51 ra_altemer
    {"Nonamet", "OSC", 65, 65, 65, 55, 5, 65, 52},  // 52 ra_nonamet
    {"Adamas", "TIE", 60, 40, 95, 5, 4, 19, 53},  // 53 ra_adamas
    {"Rhinop", "LUZ", 55, 95, 10, 40, 4, 50, 54},  // 54 ra_rhinop
    {"Milacer", "AGU", 45, 45, 45, 45, 2, 20, 55},  // 55 ra_milacer
    {"Plassus", "FUE", 60, 40, 30, 40, 1, 5, 56},  // 56 ra_plassus
    {"Tormip", "OSC", 40, 38, 30, 62, 1, 40, 57},  // 57 ra_tormip
    {"Rupet", "TIE", 30, 70, 70, 10, 2, 15, 58},  // 58 ra_rupet
    {"Mucrone", "LUZ", 60, 80, 35, 25, 4, 10, 59},  // 59 ra_mucrone
    {"Sanima", "ALM", 70, 60, 60, 60, 5, 50, 60},  // 60 ra_sanima
    {"Omnes", "COS", 63, 63, 63, 63, 5, 50, 61},  // 61 ra_omnes
    {"Corpave", "MAT", 60, 70, 60, 60, 5, 50, 62},  // 62 ra_corpave
    {"Ospel", "ALM", 80, 55, 55, 30, 2, 10, 63},  // 63 ra_ospel
    {"Phini", "ALM", 50, 35, 35, 70, 2, 20, 64},  // 64 ra_phini
    {"Viather", "COS", 55, 55, 55, 55, 3, 20, 65},  // 65 ra_viather
    {"Puddip", "COS", 40, 70, 40, 40, 2, 15, 66},  // 66 ra_puddip
    {"Fyator", "MAT", 47, 47, 47, 47, 2, 30, 67},  // 67 ra_fyator
    {"Fustrap", "MAT", 35, 70, 70, 35, 3, 20, 68},  // 68 ra_fustrap
    {"Ankolos", "COS", 80, 70, 70, 60, 5, 5, 69},  // 69 ra_ankolos
}};
}  // namespace

std::span<const FilaEspecie> species_table() { return filas; }

}  // namespace qm::data
