// The achievement groups and their tiers.
#include "data/achievement_tiers.hpp"

namespace qm::data {

namespace {
// Defines which counter value earns which achievement. Each group ties one counter to a list of
// tiers, and each tier pairs an achievement index with its threshold, in rising order of
// threshold. Across the groups every index from 0 to 63 appears exactly once, so a new tier needs
// an index of its own and an id to go with it. The indices of a group need not be consecutive: the
// first tiers of the first six groups hold 0 to 5.
constexpr EscalonLogro kVistas[] = {{0, 1}, {6, 5}, {7, 15}, {8, 25}, {9, 35}, {10, 50}, {11, 60}, {12, 65}, {13, 70}};
constexpr EscalonLogro kRescates[] = {{1, 1},    {14, 15},  {15, 50},  {16, 100}, {17, 200},
                                      {18, 350}, {19, 500}, {20, 700}, {21, 1000}};
constexpr EscalonLogro kPiso[] = {{2, 5}, {38, 10}, {39, 15}, {40, 20}, {41, 30}, {42, 35}, {43, 40}, {44, 50}};
constexpr EscalonLogro kFormas[] = {{3, 2},   {22, 5},   {23, 15},  {24, 30}, {25, 60},
                                    {26, 100}, {27, 150}, {28, 200}, {29, 218}};
constexpr EscalonLogro kMisiones[] = {{4, 1}, {45, 5}, {46, 10}, {47, 11}, {48, 12}, {49, 16}, {50, 20}};
// Progress to the first tier runs from the group's base of 3 up to 4, not from 0.
constexpr EscalonLogro kCapacidad[] = {{5, 4},  {30, 5},  {31, 6},  {32, 7}, {33, 8},
                                       {34, 9}, {35, 10}, {36, 11}, {37, 12}};
// Each index is 49 plus the grade, as kLogroRangoBase expects: grade 7 gives 56.
constexpr EscalonLogro kRango[] = {{51, 2}, {52, 3}, {53, 4}, {54, 5}, {55, 6}, {56, 7}};
constexpr EscalonLogro kSecreto[] = {{57, 1}};
constexpr EscalonLogro kDiamantes[] = {{58, 1}, {59, 5}};
constexpr EscalonLogro kTorre[] = {{60, 5}, {61, 10}, {62, 25}, {63, 50}};

// Rows must follow the order of GrupoLogro, since that enum is the index into this table. The
// second column is a separate number for the iOS report and doesn't follow the row: rescates is
// row 1 but reports as 0.
const GrupoLogros kGruposTabla[] = {
    {"totalVistas", 2, 0, kVistas},
    {"rescates", 0, 0, kRescates},
    {"piso", 3, 0, kPiso},
    {"totalFormas", 4, 0, kFormas},
    {"misiones_c", 5, 0, kMisiones},
    // A new game already has 3 slots.
    {"maxMascotas", 6, 3, kCapacidad},
    // Reported with every iOS group.
    {"myrankg", -1, 0, kRango},
    {"secret floor", -1, 0, kSecreto},
    {"diamonds held", 7, 0, kDiamantes},
    {"piso_torre - 1", 8, 0, kTorre},
};
}  // namespace

std::span<const GrupoLogros> achievement_groups() { return kGruposTabla; }

}  // namespace qm::data
