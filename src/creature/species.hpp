// The 70 creature kinds: each kind's fixed data and the lookup every caller uses.
#pragma once
#include <string>

#include "core/creature_kinds.hpp"

namespace qm {

/// One kind's row, as datos_especie hands it to its caller.
struct FichaEspecie {
  std::string nombre_r;  // name
  std::string tipo_r;    // element code ("AGU", ...)
  std::string b_tipo;    // the same element code
  double hp_r = 0, at_r = 0, def_r = 0, vel_r = 0;  // base HP, attack, defence, speed
  int evo_r = 0;        // the kind's evolution rule number
  double raro_r = 0;    // rarity 1-5
  double suerte_r = 0;  // luck
  int stages_r = 0;     // stage count, the egg included (3, 4 or 5)
};

/// Builds the kind lists (stage counts learned by running each kind's rule once). Idempotent.
void zezorav_init_species();
/// The row of a kind 0-69.
const FichaEspecie& datos_especie(int kind);

}  // namespace qm
