// The shop's fixed articles, by the missions completed: the list every day's stock starts with.
#pragma once
#include <span>

namespace qm::data {

struct ArticulosBase {
  /// The fewest missions completed the row applies from.
  int desde_misiones;
  std::span<const int> articulos;
};

/// Rows from the fewest missions up; the last row whose threshold is reached applies.
std::span<const ArticulosBase> shop_base_articles();

}  // namespace qm::data
