// The monster's combo count by its draw: one column per cape, each a list of (upper bound, count) rows.
#pragma once
#include <span>

namespace qm::data {

struct FilaComboEnemigo {
  /// The row wins when the draw is below it; the last row takes the rest.
  double cota;
  int combo_en;
};

/// Column 0: no cape, or any room but the daily dungeon; 1: the King cape; 2: the Boost cape.
std::span<const FilaComboEnemigo> enemy_combo_table(int columna);

}  // namespace qm::data
