// ContextoMision: the mission being played, its three reward tiers (its PremioMision) and what the refuge resets
// of it at every entry.
#pragma once
#include <array>

namespace qm {

struct ContextoMision {
  /// Reward tiers: 0 Normal, 1 Silver, 2 Gold.
  static constexpr int niveles = 3;
  /// 1-10 the missions, 11 the Final Rescue, 12-20 the dragons; 0 none started yet.
  double mision_actual = 0;
  /// PremioMision, by tier: the id (an item id or an egg's kind), the kind (0 item, 1 coins, 2 egg), the amount.
  std::array<double, niveles> reco{};
  std::array<double, niveles> reco_tipo{};
  std::array<double, niveles> reco_cantidad{};
  /// Vitamins and potions used in the current mission.
  double b_usados = 0;
  double p_usadas = 0;
  /// Minutes: when the current mission started.
  double inicio_mision = 0;

  bool operator==(const ContextoMision&) const = default;
};

}  // namespace qm
