// The creature sprite map, built once from the built-in image table, and its lookup.
#include "creature/sprites.hpp"

#include "creature/species.hpp"
#include "data/creature_sprite_names.hpp"

namespace qm {

namespace {

using Mapa = std::unordered_map<std::string, engine::SpriteId>;

std::string clave_forma(int kind, int forma) { return "sp_" + std::to_string(kind) + "_" + std::to_string(forma); }
std::string clave_icono(int kind) { return "sp_" + std::to_string(kind) + "_x"; }

// Reading the stage counts through datos_especie builds the species table on demand, so the two
// init calls may come in either order.
Mapa construir() {
  Mapa m;
  for (int k = 0; k < monstruos; ++k) {
    const int n = datos_especie(k).stages_r;
    // The stage count includes the egg, so n stages give n - 1 forms: with n = 4, f runs 0 to 2
    // and the image table is asked for stages 1 to 3.
    for (int f = 0; f <= n - 2; ++f) {
      const data::NombresSprite s = data::carga_sp_legacy(f + 1, k);
      const std::string c = clave_forma(k, f);
      m.emplace(c, engine::sprite(s.sp));
      m.emplace(c + "_mal", engine::sprite(s.sp_mal));
      m.emplace(c + "_comer", engine::sprite(s.sp_comer));
    }
    m.emplace(clave_icono(k), engine::sprite(data::carga_sp_legacy(1, k).sp_x));
  }
  return m;
}

// Uses find because the shared map is const and a missing key must give no_sprite, not a new
// entry.
engine::SpriteId buscar(const std::string& clave) {
  const Mapa& m = zezorav_data_sprites();
  auto it = m.find(clave);
  return it == m.end() ? engine::no_sprite : it->second;
}

}  // namespace

void zezorav_init_sprites() { (void)zezorav_data_sprites(); }

const Mapa& zezorav_data_sprites() {
  static const Mapa m = construir();
  return m;
}

SpritesMascota carga(int stage, int kind) {
  SpritesMascota s;
  // Looked up whatever the stage, so an egg gets its kind's icon too.
  s.sp_x = buscar(clave_icono(kind));
  if (stage >= 1) {
    // Forms count from 0 and stages from 1: stage 3 of kind 12 reads "sp_12_2".
    const std::string c = clave_forma(kind, stage - 1);
    s.sp = buscar(c);
    s.sp_mal = buscar(c + "_mal");
    s.sp_comer = buscar(c + "_comer");
  } else if (stage < 0) {
    s.sp = s.sp_mal = s.sp_comer = engine::sprite(data::sprite_huevo);
  } else {
    s.sp = engine::sprite(data::sprite_etapa0);
    s.sp_mal = engine::sprite(data::sprite_etapa0_mal);
    s.sp_comer = engine::sprite(data::sprite_etapa0_comer);
  }
  return s;
}

engine::SpriteId sprite_tumba() { return engine::sprite(data::sprite_tumba); }

}  // namespace qm
