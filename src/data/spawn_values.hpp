// What the weights of the daily dungeon's spawn tables read: the floor and the player's progress.
#pragma once

namespace qm::data {

struct ValoresReparto {
  double f = 1;  // the floor number
  double M = 0;  // missions completed
  double Z = 0;  // the player's zone
  double D = 0;  // diamonds held
  double F = 0;  // forms discovered
  double R = 0;  // rescues
};

/// A weight or a condition of a row, worked out from the values.
using PesoFila = double (*)(const ValoresReparto&);
using CondicionFila = bool (*)(const ValoresReparto&);

}  // namespace qm::data
