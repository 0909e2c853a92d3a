// MundoJuego: the world seed behind the day's dungeon element.
#pragma once

namespace qm {

struct MundoJuego {
  /// Drawn at start-up for a new game, shifted once by the first run; saved as "seed".
  double semilla = 0;

  bool operator==(const MundoJuego&) const = default;
};

}  // namespace qm
