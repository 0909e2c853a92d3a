// The item rows of the daily dungeon's spawn table: the 49 rows every element shares, then each element's themes.
#pragma once
#include <span>

#include "data/spawn_values.hpp"

namespace qm::data {

struct FilaObjetoReparto {
  /// The element code whose block holds the row; nullptr for the shared rows.
  const char* elemento;
  int item;
  PesoFila peso;
};

std::span<const FilaObjetoReparto> item_rows_common();
std::span<const FilaObjetoReparto> item_rows_elements();

}  // namespace qm::data
