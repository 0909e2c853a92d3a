// The kind lists, built once from the built-in table, and the lookup of a kind's row.
#include "creature/species.hpp"

#include <array>

#include "creature/evolution.hpp"
#include "data/species_table.hpp"

namespace qm {

namespace {

std::array<FichaEspecie, monstruos> construir() {
  std::array<FichaEspecie, monstruos> t{};
  const auto filas = data::species_table();
  for (int k = 0; k < monstruos; ++k) {
    const data::FilaEspecie& f = filas[static_cast<std::size_t>(k)];
    FichaEspecie& e = t[static_cast<std::size_t>(k)];
    e.nombre_r = f.nombre;
    e.tipo_r = f.tipo;
    e.b_tipo = f.tipo;
    e.hp_r = f.hp;
    e.at_r = f.at;
    e.def_r = f.df;
    e.vel_r = f.ve;
    e.evo_r = f.evo;
    e.raro_r = f.raro;
    e.suerte_r = f.suerte;
    // The stage count is whatever the kind's rule declares.
    e.stages_r = regla_evolucion(f.evo).evo_max;
  }
  return t;
}

const std::array<FichaEspecie, monstruos>& especies() {
  static const std::array<FichaEspecie, monstruos> t = construir();
  return t;
}

}  // namespace

void zezorav_init_species() { (void)especies(); }

const FichaEspecie& datos_especie(int kind) {
  // Callers never ask outside 0-69; an empty row keeps a bad kind from reading past the table.
  static const FichaEspecie ninguna{};
  if (kind < 0 || kind >= monstruos) return ninguna;
  return especies()[static_cast<std::size_t>(kind)];
}

}  // namespace qm
