// Evolution rules: the rule record of a kind and the test of whether a creature is due to hatch or evolve.
#pragma once
#include <array>

namespace qm {

struct FichaMascota;

/// One kind's rule of growth. Requirement entries are indexed by the stage being left (1 to evo_max - 2).
struct ReglaEvolucion {
  static constexpr int entradas = 5;
  const char* rutina = "";  // the rule's routine name ("ra_glacanem", ...)
  int evo_max = 0;          // stage count, the egg included
  double evo_frotar = 0;    // base rubs of the kind's egg
  std::array<double, entradas> evo_nivel{};      // minimum level
  std::array<double, entradas> evo_at{};         // minimum attack
  std::array<double, entradas> evo_def{};        // minimum defence
  std::array<double, entradas> evo_hambre{};     // minimum fullness, in points
  std::array<double, entradas> evo_salud{};      // minimum health
  std::array<double, entradas> evo_energia{};    // maximum tiredness
  std::array<double, entradas> evo_felicidad{};  // minimum happiness
};

/// Runs rule `evo` (a kind's evo_r): its figures. An unknown number gives an empty rule (no stages).
const ReglaEvolucion& regla_evolucion(int evo);

/// 1 when the creature is due to hatch (an egg with no rubs left) or to evolve under rule `evo`, else 0.
/// The rule's figures are regla_evolucion(evo). Changes nothing; the caller hatches or evolves.
int comprobar_evolucion(int evo, const FichaMascota& m);

}  // namespace qm
