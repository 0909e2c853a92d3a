// What every piece of a run room's map shares (its place on the map and in the window), and the floor saver.
#pragma once
#include "dungeon/floor_grid.hpp"
#include "shell/run_room.hpp"

namespace qm {

/// The base of every piece on a run room's map (the avatar, the monsters and the traps too). Each draws itself at
/// its map position plus the view's scroll, and only while the map is shown.
class PiezaMapa : public PiezaRun {
 public:
  /// The screen position: the map position plus the scroll.
  double sx() const;
  double sy() const;
  /// Strictly inside the square map window.
  bool en_ventana() const;
  /// The box on the map, [x, x + ancho) × [y, y + alto).
  virtual double ancho() const { return kCelda; }
  virtual double alto() const { return kCelda; }
  bool contiene(double px, double py) const { return px >= x && px < x + ancho() && py >= y && py < y + alto(); }
  /// The map is shown.
  bool mapa_visible() const;
};

/// Rewrites the daily-dungeon floor's data file from what stands on the map now; acts only in room Dungeon.
void dungeon_save(Game& game);

}  // namespace qm
