// How warm an egg feels by the rubs it still needs: the last line of an egg's info panel.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct CalorHuevo {
  /// The line applies below this many rubs left (the last row to every count).
  double menos_de;
  Texto texto;
};

const std::array<CalorHuevo, 8>& egg_warmth_table();
/// The line for an egg with `frot` rubs left.
const Texto& calor_huevo(double frot);

}  // namespace qm::data
