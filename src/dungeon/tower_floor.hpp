// The Tower of Time's floors: new_tower builds floor piso_torre from a random source seeded by the floor number
// alone, so every player meets the same cave, stairs, start and monsters; get_enemigo_torre picks a kind.
#pragma once
#include <vector>

#include "dungeon/floor_grid.hpp"

namespace platform {
class Random;
}

namespace qm {

class Game;
class CTRL_Tower;

struct MonstruoTorre {
  Casilla celda;
  int kind = 0;
  int nv = 1;
  bool operator==(const MonstruoTorre&) const = default;
};

struct PisoTorre {
  Casilla escalera, inicio;
  std::vector<MonstruoTorre> monstruos;
  std::vector<RectMuro> muros;
  std::vector<Casilla> lista;
};

/// The floor after the fiftieth: the tower is done. A stored floor is held within 0 and this before it is used.
constexpr int kPisoTorreHecha = 51;
/// The whole floor of a tower floor number; the same number always gives the same floor.
PisoTorre generar_torre(int piso_torre);
/// An enemy kind for tower floor f.
int get_enemigo_torre(double f, platform::Random& rnd);

/// Builds floor piso_torre on its controller: the start into ini_mx, ini_my, the monsters placed into
/// ene_creados, and the pieces (walls, the hidden tower stairs, the monsters, the frame). Nothing is saved.
void new_tower(Game& game, CTRL_Tower& ctrl);

/// The seconds a tower floor allows for the monsters that stand on it.
int tiempo_torre(int piso_torre, int monstruos);

}  // namespace qm
