// ContextoMision: the mission being played (what the refuge resets of it at every entry).
#pragma once

namespace qm {

struct ContextoMision {
  /// Vitamins and potions used in the current mission.
  double b_usados = 0;
  double p_usadas = 0;
  /// Minutes: when the current mission started.
  double inicio_mision = 0;

  bool operator==(const ContextoMision&) const = default;
};

}  // namespace qm
