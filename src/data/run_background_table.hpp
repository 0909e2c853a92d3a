// The built-in table of the run backgrounds: the argument of each run and its pair of image files.
#pragma once
#include <span>

namespace qm::data {

struct FilaFondoRun {
  /// A dungeon element code, a mission number as text, or "TOR" for the tower.
  const char* argumento;
  /// The map picture's file, then the battle picture's.
  const char* mapa;
  const char* batalla;
};

/// Rows in lookup order.
std::span<const FilaFondoRun> run_background_table();

}  // namespace qm::data
