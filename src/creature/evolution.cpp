// Running a kind's evolution rule and the evolution test.
#include "creature/evolution.hpp"

#include "data/evolution_rules.hpp"

namespace qm {

const ReglaEvolucion& regla_evolucion(int evo) {
  static const ReglaEvolucion ninguna{};
  const auto reglas = data::evolution_rules();
  if (evo < 0 || static_cast<std::size_t>(evo) >= reglas.size()) return ninguna;
  return reglas[static_cast<std::size_t>(evo)];
}

}  // namespace qm
