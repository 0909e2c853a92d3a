// The built-in creature image table: the image names of each form's looks, each kind's icon and the common images.
#pragma once
#include <string>

namespace qm::data {

struct NombresSprite {
  std::string sp, sp_mal, sp_comer, sp_x;  // normal, sick, eating, the kind's icon
};

/// The images of a stage of a kind, chosen as the sprite lookup chooses them (egg below 0, the common set at 0).
NombresSprite carga_sp_legacy(int stage, int kind);

extern const char* const sprite_huevo;   // every egg, in all three looks
extern const char* const sprite_tumba;   // a dead creature
extern const char* const sprite_etapa0;  // the obsolete stage 0: normal, sick, eating
extern const char* const sprite_etapa0_mal;
extern const char* const sprite_etapa0_comer;

}  // namespace qm::data
