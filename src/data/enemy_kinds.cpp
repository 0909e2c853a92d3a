// The 85 enemy kinds, by kind number: routine name, element, base HP, attack, defence, speed, EXP base, group.
#include "data/enemy_kinds.hpp"

#include <array>

namespace qm::data {

namespace {

using enum GrupoEnemigo;

// A row's position is its kind number; the trailing numbers are only a reading aid. Inserting or
// moving a row renumbers the kinds after it, and the spawn lists refer to kinds by number, so they
// would point at other enemies. The element is written twice, as name and as code, and both must
// agree. The group cannot be worked out from the element: row 75 is COS but belongs to final, and
// row 76 is COS but a dragon. Kinds 33 to 38 share the same figures and differ only in routine and
// element, as do the dragons from 77 to 84.
constexpr std::array<FilaEnemigo, kTiposEnemigo> kTabla{{
    {"en_tierra1", "Tierra", "TIE", 49, 48, 35, 38, 18, ordinario},  // 0
    {"en_osc1", "Oscuridad", "OSC", 18, 62, 42, 51, 25, ordinario},  // 1
    {"en_agua1", "Agua", "AGU", 56, 45, 32, 37, 22, ordinario},  // 2
    {"en_fuego1", "Fuego", "FUE", 55, 48, 42, 35, 32, ordinario},  // 3
    {"en_viento1", "Viento", "VIE", 55, 40, 40, 55, 35, ordinario},  // 4
    {"en_luz1", "Luz", "LUZ", 52, 65, 45, 28, 30, ordinario},  // 5
    {"en_osc2", "Oscuridad", "OSC", 45, 54, 42, 40, 35, ordinario},  // 6
    {"en_viento2", "Viento", "VIE", 65, 55, 40, 40, 38, ordinario},  // 7
    {"en_viento3", "Viento", "VIE", 35, 30, 35, 60, 20, ordinario},  // 8
    {"en_viento4", "Viento", "VIE", 50, 40, 40, 40, 20, ordinario},  // 9
    {"en_viento5", "Viento", "VIE", 55, 48, 45, 32, 25, ordinario},  // 10
    {"en_tierra2", "Tierra", "TIE", 75, 68, 55, 5, 42, ordinario},  // 11
    {"en_tierra3", "Tierra", "TIE", 57, 65, 40, 28, 35, ordinario},  // 12
    {"en_tierra4", "Tierra", "TIE", 38, 39, 23, 60, 25, ordinario},  // 13
    {"en_agua2", "Agua", "AGU", 54, 54, 40, 32, 30, ordinario},  // 14
    {"en_agua3", "Agua", "AGU", 68, 62, 60, 38, 40, ordinario},  // 15
    {"en_fuego2", "Fuego", "FUE", 40, 55, 40, 45, 20, ordinario},  // 16
    {"en_fuego3", "Fuego", "FUE", 40, 35, 30, 55, 20, ordinario},  // 17
    {"en_fuego4", "Fuego", "FUE", 60, 58, 45, 40, 40, ordinario},  // 18
    {"en_osc3", "Oscuridad", "OSC", 35, 38, 29, 68, 20, ordinario},  // 19
    {"en_osc4", "Oscuridad", "OSC", 78, 57, 45, 20, 30, ordinario},  // 20
    {"en_osc5", "Oscuridad", "OSC", 85, 99, 55, 61, 50, ordinario},  // 21
    {"en_luz2", "Luz", "LUZ", 48, 52, 30, 50, 25, ordinario},  // 22
    {"en_luz3", "Luz", "LUZ", 35, 42, 30, 52, 20, ordinario},  // 23
    {"en_luz4", "Luz", "LUZ", 93, 78, 52, 60, 50, ordinario},  // 24
    {"en_agua4", "Agua", "AGU", 66, 50, 22, 42, 25, ordinario},  // 25
    {"en_agua5", "Agua", "AGU", 40, 50, 28, 42, 25, ordinario},  // 26
    {"en_agua6", "Agua", "AGU", 75, 80, 70, 60, 40, ordinario},  // 27
    {"en_tierra5", "Tierra", "TIE", 58, 49, 43, 30, 25, ordinario},  // 28
    {"en_tierra6", "Tierra", "TIE", 90, 90, 90, 90, 48, ordinario},  // 29
    {"en_fuego5", "Fuego", "FUE", 75, 75, 60, 40, 37, ordinario},  // 30
    {"en_luz5", "Luz", "LUZ", 70, 45, 70, 30, 35, ordinario},  // 31
    {"en_osc6", "Oscuridad", "OSC", 60, 36, 36, 58, 28, ordinario},  // 32
    {"en_huevo_agua", "Agua", "AGU", 52, 52, 52, 45, 32, senuelo},  // 33
    {"en_huevo_fuego", "Fuego", "FUE", 52, 52, 52, 45, 32, senuelo},  // 34
    {"en_huevo_viento", "Viento", "VIE", 52, 52, 52, 45, 32, senuelo},  // 35
    {"en_huevo_tierra", "Tierra", "TIE", 52, 52, 52, 45, 32, senuelo},  // 36
    {"en_huevo_luz", "Luz", "LUZ", 52, 52, 52, 45, 32, senuelo},  // 37
    {"en_huevo_osc", "Oscuridad", "OSC", 52, 52, 52, 45, 32, senuelo},  // 38
    {"en_tierra7", "Tierra", "TIE", 42, 65, 42, 50, 30, ordinario},  // 39
    {"en_tierra8", "Tierra", "TIE", 40, 40, 40, 60, 25, ordinario},  // 40
    {"en_tierra9", "Tierra", "TIE", 65, 30, 65, 30, 28, ordinario},  // 41
    {"en_tierra10", "Tierra", "TIE", 45, 65, 50, 50, 33, ordinario},  // 42
    {"en_fuego6", "Fuego", "FUE", 45, 45, 45, 45, 25, ordinario},  // 43
    {"en_fuego7", "Fuego", "FUE", 60, 40, 60, 20, 30, ordinario},  // 44
    {"en_fuego8", "Fuego", "FUE", 70, 70, 60, 10, 34, ordinario},  // 45
    {"en_fuego9", "Fuego", "FUE", 25, 50, 30, 85, 29, ordinario},  // 46
    {"en_agua7", "Agua", "AGU", 65, 65, 35, 35, 29, ordinario},  // 47
    {"en_agua8", "Agua", "AGU", 37, 37, 35, 70, 25, ordinario},  // 48
    {"en_agua9", "Agua", "AGU", 10, 20, 10, 90, 120, ordinario},  // 49
    {"en_agua10", "Agua", "AGU", 42, 42, 65, 42, 31, ordinario},  // 50
    {"en_viento6", "Viento", "VIE", 39, 38, 65, 38, 26, ordinario},  // 51
    {"en_viento7", "Viento", "VIE", 60, 60, 40, 40, 33, ordinario},  // 52
    {"en_viento8", "Viento", "VIE", 90, 60, 90, 60, 45, ordinario},  // 53
    {"en_viento9", "Viento", "VIE", 38, 60, 38, 75, 35, ordinario},  // 54
    {"en_luz6", "Luz", "LUZ", 45, 45, 45, 45, 24, ordinario},  // 55
    {"en_luz7", "Luz", "LUZ", 55, 65, 45, 45, 30, ordinario},  // 56
    {"en_luz8", "Luz", "LUZ", 50, 50, 50, 70, 37, ordinario},  // 57
    {"en_osc7", "Oscuridad", "OSC", 34, 33, 90, 33, 35, ordinario},  // 58
    {"en_osc8", "Oscuridad", "OSC", 25, 50, 90, 65, 39, ordinario},  // 59
    {"en_osc9", "Oscuridad", "OSC", 40, 50, 20, 90, 34, ordinario},  // 60
    {"en_alma1", "Alma", "ALM", 50, 40, 50, 50, 27, alma},  // 61
    {"en_alma2", "Alma", "ALM", 36, 36, 80, 36, 22, alma},  // 62
    {"en_alma3", "Alma", "ALM", 40, 65, 47, 47, 29, alma},  // 63
    {"en_alma4", "Alma", "ALM", 52, 60, 60, 48, 35, alma},  // 64
    {"en_alma5", "Alma", "ALM", 70, 70, 70, 70, 45, alma},  // 65
    {"en_alma6", "Alma", "ALM", 70, 20, 80, 30, 31, alma},  // 66
    {"en_cosmos1", "Cosmos", "COS", 50, 50, 50, 50, 32, cosmos},  // 67
    {"en_cosmos2", "Cosmos", "COS", 40, 50, 60, 70, 38, cosmos},  // 68
    {"en_cosmos3", "Cosmos", "COS", 60, 55, 55, 40, 34, cosmos},  // 69
    {"en_materia1", "Materia", "MAT", 48, 48, 48, 48, 30, materia},  // 70
    {"en_materia2", "Materia", "MAT", 48, 48, 68, 48, 35, materia},  // 71
    {"en_materia3", "Materia", "MAT", 60, 70, 70, 60, 48, materia},  // 72
    {"en_materia4", "Materia", "MAT", 40, 40, 40, 90, 36, materia},  // 73
    {"en_materia5", "Materia", "MAT", 50, 55, 55, 60, 39, materia},  // 74
    {"en_final", "Cosmos", "COS", 115, 75, 65, 40, 50, final},  // 75
    {"en_dragon_cosmos", "Cosmos", "COS", 310, 80, 90, 65, 80, dragon},  // 76
    {"en_dragon_luz", "Luz", "LUZ", 160, 75, 75, 60, 70, dragon},  // 77
    {"en_dragon_osc", "Oscuridad", "OSC", 160, 75, 75, 60, 70, dragon},  // 78
    {"en_dragon_alma", "Alma", "ALM", 160, 75, 75, 60, 70, dragon},  // 79
    {"en_dragon_materia", "Materia", "MAT", 160, 75, 75, 60, 70, dragon},  // 80
    {"en_dragon_agua", "Agua", "AGU", 160, 75, 75, 60, 70, dragon},  // 81
    {"en_dragon_fuego", "Fuego", "FUE", 160, 75, 75, 60, 70, dragon},  // 82
    {"en_dragon_viento", "Viento", "VIE", 160, 75, 75, 60, 70, dragon},  // 83
    {"en_dragon_tierra", "Tierra", "TIE", 160, 75, 75, 60, 70, dragon},  // 84
}};

}  // namespace

// The length of 85 is part of the span's type, so a table of another size would not convert to it.
// The length does not make indexing checked: the caller must keep the kind within 0 to 84. The
// rows are the static table itself, not a copy, so references to them stay valid for the whole
// run. They hold base figures only and are read-only, so anything that changes during play has to
// be kept elsewhere.
std::span<const FilaEnemigo, kTiposEnemigo> enemy_kinds() { return kTabla; }

}  // namespace qm::data
