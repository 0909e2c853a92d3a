// The refuge screen's own texts in both languages: the egg hint, the info panel's labels, the side panel's labels.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosRefugio {
  // The hint above a viewed egg: blinking before a rub, steady while rubbing.
  Texto frota;
  Texto sigue;
  // The info panel's labels, in row order.
  Texto esp, elm, idr, mhp, atq, def, vel, exp;
  /// Followed by the level, in place of speed and EXP for a dead creature.
  Texto murio;
  /// What an egg shows for every figure but its rescuer.
  Texto oculto;
  /// Shown as the EXP still needed at level 100.
  Texto sin_exp;
  // The side panel's labels.
  Texto nivel;
  Texto hp;
};

const TextosRefugio& refuge_texts();

}  // namespace qm::data
