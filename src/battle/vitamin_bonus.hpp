// BonoVitamina: the temporary battle boosts that vitamins give.
#pragma once

namespace qm {

struct BonoVitamina {
  /// Battle rounds the attack, defence and speed boosts still last; 0 no boost.
  double bonus_at = 0, bonus_def = 0, bonus_vel = 0;
  /// The boosts' multipliers; 1 is neutral.
  double bonus_atc = 1, bonus_defc = 1, bonus_velc = 1;

  bool operator==(const BonoVitamina&) const = default;
};

}  // namespace qm
