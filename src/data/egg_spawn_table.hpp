// The egg rows of the daily dungeon's spawn table: the rows every element shares, each element's own rows, and
// the row of floor 15.
#pragma once
#include <span>

#include "data/spawn_values.hpp"

namespace qm::data {

struct FilaHuevo {
  /// The element code whose block holds the row; nullptr for the shared rows and for "any other code".
  const char* elemento;
  int kind;
  CondicionFila cond;
  PesoFila peso;
};

/// Rows 1-12, every element.
std::span<const FilaHuevo> egg_rows_common();
/// The rows of the six element codes, in element blocks.
std::span<const FilaHuevo> egg_rows_elements();
/// The rows of a code outside the six.
std::span<const FilaHuevo> egg_rows_other();
/// The last row on floor 15, whatever the element.
const FilaHuevo& egg_row_floor15();

}  // namespace qm::data
