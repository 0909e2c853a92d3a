// The six legendary-egg floors of the daily dungeon: floor, missions needed, flag entry and the egg's kind.
#pragma once
#include <span>

namespace qm::data {

struct FilaPisoLegendario {
  int piso;
  /// The floor holds its egg only once more missions than this are completed.
  int misiones_mas_de;
  /// The entry of ProgresoAventura::legend set once the egg is taken.
  int legend;
  int tipo;
};

std::span<const FilaPisoLegendario> legendary_floors();

}  // namespace qm::data
