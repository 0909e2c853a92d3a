// SurtidoTienda, the day's shop stock as the whole game sees it.
#pragma once
#include <vector>

namespace qm {

/// The day's articles as the whole game sees them: item ids in display order.
struct SurtidoTienda {
  int n_articulos = 0;
  std::vector<int> articulo;
};

}  // namespace qm
