// What a daily-dungeon floor is stocked with: the egg table (probab_huevos), the item table (probab_objetos),
// the enemy pick (get_enemigo) and the weighted pick they share.
#pragma once
#include <string>
#include <vector>

#include "data/spawn_values.hpp"

namespace platform {
class Random;
}

namespace qm {

struct Globals;

/// Rows of ids with their shares (the weights divided by their sum, so the shares add up to 1).
struct TablaReparto {
  std::vector<int> id;
  std::vector<double> p;
  int maxNM() const { return static_cast<int>(id.size()); }
};

/// What the tables read besides the element and the floor.
struct EntradaReparto {
  data::ValoresReparto v;
  /// The acting creature's level.
  double L = 1;
};
/// The values as the game holds them now, for floor f.
EntradaReparto entrada_reparto(const Globals& g, double f);

/// One draw r in [0, 1) walked along the shares; a tie stays on the lower row, and whatever the sum leaves
/// short of 1 falls to the last row.
int elegir_reparto(const TablaReparto& t, platform::Random& rnd);

TablaReparto probab_huevos(const std::string& elemento, const EntradaReparto& e);
TablaReparto probab_objetos(const std::string& elemento, const EntradaReparto& e);
/// The enemy list for the element, floor and level, before the pick.
TablaReparto lista_enemigos(const std::string& elemento, const EntradaReparto& e);
/// The difficulty band 0-4 of floor f for a creature of level L; a value on a bound takes the higher band.
int banda_enemigos(double f, double L);
int get_enemigo(const std::string& elemento, const EntradaReparto& e, platform::Random& rnd);

}  // namespace qm
