// The enemy kinds' routine, one for every row of the kinds' table, and the table that chooses them by kind number.
#include "battle/enemy_kinds.hpp"

#include <utility>

#include "creature/elements.hpp"

namespace qm {

namespace {

void escribir(FichaEnemigo& e, int kind) {
  const data::FilaEnemigo& f = data::enemy_kinds()[static_cast<std::size_t>(kind)];
  e.e_sp = engine::sprite(nombre_sprite_enemigo(kind));
  e.e_tipn = f.e_tipn;
  e.e_tipo = f.e_tipo;
  e.e_hp = f.e_hp;
  e.e_at = f.e_at;
  e.e_def = f.e_def;
  e.e_vel = f.e_vel;
  e.e_exp = f.e_exp;
}

// Kind K's routine (the row names it in its `rutina` column).
template <std::size_t K>
void rutina(FichaEnemigo& e) {
  escribir(e, static_cast<int>(K));
}

template <std::size_t... K>
TablaEnemigos rutinas(std::index_sequence<K...>) {
  return {rutina<K>...};
}

}  // namespace

std::string nombre_sprite_enemigo(int kind) {
  if (kind < 0 || kind >= data::kTiposEnemigo) return "enemy_unknown";
  switch (data::enemy_kinds()[static_cast<std::size_t>(kind)].grupo) {
    case data::GrupoEnemigo::senuelo: return "enemy_egg";
    case data::GrupoEnemigo::dragon: return "enemy_dragon";
    default: return "enemy_" + std::to_string(kind);
  }
}

std::vector<int> enemy_elements() {
  std::vector<int> out;
  for (const auto& f : data::enemy_kinds()) out.push_back(get_element(f.e_tipo));
  return out;
}

void carga_enemigos(TablaEnemigos& enemy) { enemy = rutinas(std::make_index_sequence<data::kTiposEnemigo>{}); }

}  // namespace qm
