// The enemy lists of the daily dungeon: the leading row, each element's decoy egg, and each element's rows for
// the five difficulty bands; the fixed list of a code outside the six.
#pragma once
#include <span>
#include <string_view>

namespace qm::data {

struct FilaEnemigo {
  int kind;
  int peso;
};

/// Kind 49, weight 2: the first row of every list.
const FilaEnemigo& enemy_row_first();
/// The element's decoy egg with weight 10, or nothing for a code outside the six.
const FilaEnemigo* enemy_decoy(std::string_view elemento);
/// The rows after the two leading ones for an element and band 0-4; empty for a code outside the six.
std::span<const FilaEnemigo> enemy_rows(std::string_view elemento, int banda);
/// The rows after kind 49 for a code outside the six, whatever the band.
std::span<const FilaEnemigo> enemy_rows_other();

}  // namespace qm::data
