// Evolution rules: the rule record of a kind and the test of whether a creature is due to hatch or evolve.
#pragma once
#include "data/evolution_rules.hpp"

namespace qm {

struct FichaMascota;

/// Runs rule `evo` (a kind's evo_r): its figures. An unknown number gives an empty rule (no stages).
const ReglaEvolucion& regla_evolucion(int evo);

/// 1 when the creature is due to hatch (an egg with no rubs left) or to evolve under rule `evo`, else 0.
/// The rule's figures are regla_evolucion(evo). Changes nothing; the caller hatches or evolves.
int comprobar_evolucion(int evo, const FichaMascota& m);

}  // namespace qm
