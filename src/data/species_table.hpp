// The built-in table of the 70 creature kinds: name, element, base stats, rarity, luck and rule number.
#pragma once
#include <span>

namespace qm::data {

struct FilaEspecie {
  const char* nombre;  // shown to the player as written
  const char* tipo;    // element code
  double hp, at, df, ve;
  double raro;
  double suerte;
  int evo;  // index into the evolution rules
};

/// Rows by kind 0-69.
std::span<const FilaEspecie> species_table();

}  // namespace qm::data
