// Creature image names: one name per look of each form, one icon per kind, and the images common to all kinds.
#include "data/creature_sprite_names.hpp"

namespace qm::data {

const char* const sprite_huevo = "creature_egg";
const char* const sprite_tumba = "creature_tomb";
const char* const sprite_etapa0 = "creature_stage0";
const char* const sprite_etapa0_mal = "creature_stage0_sick";
const char* const sprite_etapa0_comer = "creature_stage0_eating";

NombresSprite carga_sp_legacy(int stage, int kind) {
  NombresSprite n;
  const std::string k = std::to_string(kind);
  n.sp_x = "creature_icon_" + k;
  if (stage >= 1) {
    const std::string forma = "creature_" + k + "_" + std::to_string(stage - 1);
    n.sp = forma;
    n.sp_mal = forma + "_sick";
    n.sp_comer = forma + "_eating";
  } else if (stage < 0) {
    n.sp = n.sp_mal = n.sp_comer = sprite_huevo;
  } else {
    n.sp = sprite_etapa0;
    n.sp_mal = sprite_etapa0_mal;
    n.sp_comer = sprite_etapa0_comer;
  }
  return n;
}

}  // namespace qm::data
