// ContextoMision: the mission being played: its number, start time, the run items used and its three rewards.
#pragma once
#include <array>

namespace qm {

struct ContextoMision {
  /// 1-10 the missions, 11 the Final Rescue, 12-20 the dragons; 0 none.
  double mision_actual = 0;
  /// Vitamins and potions used in the current mission.
  double b_usados = 0;
  double p_usadas = 0;
  /// Minutes: when the current mission started.
  double inicio_mision = 0;
  /// The mission's rewards, tiers 0 normal, 1 silver, 2 gold: id, kind (0 item, 1 coins, 2 egg), amount.
  std::array<double, 3> reco{};
  std::array<double, 3> reco_tipo{};
  std::array<double, 3> reco_cantidad{};

  bool operator==(const ContextoMision&) const = default;
};

}  // namespace qm
