// One row of a gift-code table: the code and its reward.
#pragma once

namespace qm::data {

struct PremioCodigo {
  /// 8 capital letters A-Z; no code is in both tables.
  const char* codigo;
  /// 0 a creature or an egg, 1 an item, 2 coins.
  int t_recompensa;
  /// The creature's kind 0-69 or the item id 0-96; 0 for coins.
  int recompensa;
  /// The creature's level (1 for an egg), the item's units or the coins.
  double c_recompensa;
  /// The creature's stage, -1 an egg; nothing for items and coins.
  int et_mas;
  /// The hatched creature's name, " " otherwise.
  const char* mas_nom;
};

}  // namespace qm::data
