// The three zones of the rescue teams: their names in both languages, their emblems and the example kind that
// does not live there.
#pragma once
#include <span>

#include "data/texts.hpp"

namespace qm::data {

struct FilaZona {
  Texto nombre;
  /// The emblem's picture.
  const char* emblema;
  /// A kind that cannot be found in the zone, shown by the first run.
  int ejemplo;
};

/// By zone 0-2 (qzone).
std::span<const FilaZona> zone_table();

}  // namespace qm::data
