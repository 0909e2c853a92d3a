// Creature sprites: the map of every form's looks and kind icons, and the lookup of a stage of a kind.
#pragma once
#include <string>
#include <unordered_map>

#include "engine/sprite.hpp"

namespace qm {

/// The images of one stage of a kind.
struct SpritesMascota {
  engine::SpriteId sp = engine::no_sprite;        // normal
  engine::SpriteId sp_mal = engine::no_sprite;    // sick
  engine::SpriteId sp_comer = engine::no_sprite;  // eating
  engine::SpriteId sp_x = engine::no_sprite;      // the kind's icon
};

/// Builds the map from the species stage counts. Idempotent.
void zezorav_init_sprites();
/// "sp_<kind>_<form>", "sp_<kind>_<form>_mal", "sp_<kind>_<form>_comer" and "sp_<kind>_x": 724 keys.
const std::unordered_map<std::string, engine::SpriteId>& zezorav_data_sprites();

/// The images of stage `stage` of kind `kind`: its form's looks from stage 1 on, the egg for any egg, the common
/// set at the obsolete stage 0. A stage past the kind's last form, or an unknown kind, gives no_sprite.
SpritesMascota carga(int stage, int kind);

/// The tomb drawn for a dead creature.
engine::SpriteId sprite_tumba();

}  // namespace qm
