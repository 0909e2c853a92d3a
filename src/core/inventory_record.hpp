// Mochila, the inventory, and RanuraMochila, one of its slots.
#pragma once
#include <array>

namespace qm {

struct RanuraMochila {
  double objeto = 0;   // item id 0-96
  double cobjeto = 0;  // units held, 1-99

  bool operator==(const RanuraMochila&) const = default;
};

/// Slots in order of first acquisition; at most 48 kinds.
struct Mochila {
  static constexpr int max_ranuras = 48;
  int n_objetos = 4;
  /// The starting inventory: a refuge theme, the Bubbles theme, medicine and small food.
  std::array<RanuraMochila, max_ranuras> ranura{{{90, 1}, {2, 1}, {1, 3}, {0, 8}}};

  bool operator==(const Mochila&) const = default;
};

}  // namespace qm
