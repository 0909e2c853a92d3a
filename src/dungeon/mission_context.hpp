// ContextoMision: the mission being played (what the refuge resets of it at every entry).
#pragma once

namespace qm {

struct ContextoMision {
  /// The mission being played: 1-10 the missions, 11 the Final Rescue, 12-20 the dragons; 0 none.
  double mision_actual = 0;
  /// Vitamins and potions used in the current mission.
  double b_usados = 0;
  double p_usadas = 0;
  /// Minutes: when the current mission started.
  double inicio_mision = 0;

  bool operator==(const ContextoMision&) const = default;
};

}  // namespace qm
