// BonoVitamina: the battle boosts the vitamins give, battle rounds left and multiplier per stat; never saved.
#pragma once

namespace qm {

struct BonoVitamina {
  double bonus_at = 0, bonus_atc = 1;
  double bonus_def = 0, bonus_defc = 1;
  double bonus_vel = 0, bonus_velc = 1;

  bool operator==(const BonoVitamina&) const = default;
};

}  // namespace qm
