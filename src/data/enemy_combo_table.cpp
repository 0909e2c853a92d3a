// The monster's combo table.
#include "data/enemy_combo_table.hpp"

#include <array>
#include <limits>

namespace qm::data {

namespace {

// Turns a draw into a combo count through three lists of rising upper bounds. Each list ends with
// this infinite bound, so any finite draw finds a row, even one of 1 or more.
constexpr double kResto = std::numeric_limits<double>::infinity();

// Bounds are cumulative, not separate chances: here the count 2 covers draws from 0.35 up to but
// not including 0.92. A draw of 0.5 gives 2 in this list, 4 in the King list and 1 in the Boost
// list.
constexpr std::array<FilaComboEnemigo, 6> kSinCapa{{{0.03, 0}, {0.35, 1}, {0.92, 2}, {0.96, 3}, {0.99, 4}, {kResto, 5}}};
// The last count jumps from 6 to 8, so this list never gives 7.
constexpr std::array<FilaComboEnemigo, 8> kCapaRey{
    {{0.02, 0}, {0.1, 1}, {0.3, 2}, {0.45, 3}, {0.85, 4}, {0.94, 5}, {0.98, 6}, {kResto, 8}}};
constexpr std::array<FilaComboEnemigo, 5> kCapaRefuerzo{{{0.06, 0}, {0.65, 1}, {0.96, 2}, {0.98, 3}, {kResto, 4}}};

}  // namespace

// Any column other than 1 or 2, negative ones included, gets the list without a cape.
std::span<const FilaComboEnemigo> enemy_combo_table(int columna) {
  if (columna == 1) return kCapaRey;
  if (columna == 2) return kCapaRefuerzo;
  return kSinCapa;
}

}  // namespace qm::data
