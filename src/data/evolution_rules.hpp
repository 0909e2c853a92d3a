// The 70 evolution rules, one per kind, in rule-number order, and the rule's record.
#pragma once
#include <array>
#include <span>

namespace qm {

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

}  // namespace qm

namespace qm::data {

/// Rules by number 0-69 (a kind's species row names its rule by this number).
std::span<const ReglaEvolucion> evolution_rules();

}  // namespace qm::data
