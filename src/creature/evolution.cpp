// Running a kind's evolution rule and the evolution test.
#include "creature/evolution.hpp"

#include "creature/creature_record.hpp"
#include "data/evolution_rules.hpp"

namespace qm {

const ReglaEvolucion& regla_evolucion(int evo) {
  static const ReglaEvolucion ninguna{};
  const auto reglas = data::evolution_rules();
  if (evo < 0 || static_cast<std::size_t>(evo) >= reglas.size()) return ninguna;
  return reglas[static_cast<std::size_t>(evo)];
}

int comprobar_evolucion(int evo, const FichaMascota& m) {
  const ReglaEvolucion& r = regla_evolucion(evo);
  const double s = m.nivel;
  if (s == -1) return m.frot == 0 ? 1 : 0;
  // The last form, anything above it, and stray negative stages never evolve.
  if (!(s >= 0 && s < r.evo_max - 1)) return 0;
  // Stage 0 only survives from old saves: move it on at once.
  if (s == 0) return 1;
  const auto i = static_cast<std::size_t>(s);
  const bool lista = m.nv >= r.evo_nivel[i] && m.ataque >= r.evo_at[i] && m.defensa >= r.evo_def[i] &&
                     m.hambre >= r.evo_hambre[i] && m.salud >= r.evo_salud[i] &&
                     m.cansancio <= r.evo_energia[i] && m.felicidad >= r.evo_felicidad[i];
  return lista ? 1 : 0;
}

}  // namespace qm
