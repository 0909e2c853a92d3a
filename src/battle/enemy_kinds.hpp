// The enemy kinds as routines chosen by number: each writes its kind's row of data::enemy_kinds() onto the battle.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/enemy_kinds.hpp"
#include "engine/sprite.hpp"

namespace qm {

/// What a kind's routine writes: the look, the element and the base figures.
struct FichaEnemigo {
  engine::SpriteId e_sp = engine::no_sprite;
  /// The element's name in Spanish, and its code.
  std::string e_tipn;
  std::string e_tipo;
  int e_hp = 0, e_at = 0, e_def = 0, e_vel = 0;
  int e_exp = 0;
};

using RutinaEnemigo = void (*)(FichaEnemigo&);
using TablaEnemigos = std::array<RutinaEnemigo, data::kTiposEnemigo>;

/// Fills `enemy` with each kind's routine, kinds 0-84: the one routine that writes a row, for that row.
void carga_enemigos(TablaEnemigos& enemy);
/// The picture a kind shows in battle: its own, or the one the decoy eggs and the dragons share.
std::string nombre_sprite_enemigo(int kind);
/// Each kind's element index 0-8, by kind 0-84 (the colours of their pictures).
std::vector<int> enemy_elements();

}  // namespace qm
