// EstadoPiso: the current floor of the daily dungeon (kept in the floor files, not in the game data).
#pragma once
#include <string>

namespace qm {

struct EstadoPiso {
  /// The floor's id: 40 lower-case hex characters, written into both floor files.
  std::string dungeonCode;
  /// 1 on a secret floor.
  double enPisoS = 0;
  /// 1 on a legendary-egg floor (derived from the floor number and the progress, never stored).
  double legendSeek = 0;
  /// What was placed when the floor was made; they keep these values however many pieces are taken.
  double mon_creadas = 0;
  double ene_creados = 0;
  double obj_creados = 0;
  double hue_creados = 0;

  bool operator==(const EstadoPiso&) const = default;
};

}  // namespace qm
