// What the run rooms ask of the screens above them: the battle, and the run dialogs and menus (battle/). Each
// game holds one table, filled by the top wiring (src/wiring.cpp) before its first room.
#pragma once
#include <string>

#include "core/creators.hpp"
#include "core/game.hpp"
#include "engine/sprite.hpp"

namespace qm {

/// What the run screen shows of a battle beside the map.
struct FigurasBatalla {
  double nv = 0, hp = 0, maxhp = 0;
  /// The creature's and the monster's element pictures.
  int index_mas = 0, index_ene = 0;
};

struct EnlacesRun {
  /// Starts the battle against the touched monster, of a kind at a level.
  void (*batalla)(Game& game, int tipo, double nv) = nullptr;
  /// The battle's figures while it shows them beside the map; false while no battle does.
  bool (*figuras_batalla)(Game& game, FigurasBatalla& f) = nullptr;
  /// The daily dungeon's stairs question, the tower door's floor-cleared dialog, and the notice that sends the
  /// creature home.
  Creador subir_piso, torre_ok_piso, aviso_volver;
  /// The egg found (its kind) and the item found (its id, name and picture, and whether the bag takes it).
  void (*nuevo_huevo)(Game& game, int tipo) = nullptr;
  void (*nuevo_item)(Game& game, double id, const std::string& nombre, engine::SpriteId ico, bool cabe) = nullptr;
  /// The first-visit explanations of the daily dungeon and of the missions.
  Creador explicacion_mazmorra, explicacion_mision;
  /// The pause menus of the daily dungeon, the tower and the missions.
  Creador menu_mazmorra, menu_torre, menu_mision;
};

inline EnlacesRun& enlaces_run(Game& game) { return game.enlaces<EnlacesRun>(); }

}  // namespace qm
