// What every piece of the map shares.
#include "dungeon/map_hooks.hpp"

#include "engine/engine.hpp"

namespace qm {

namespace {
// The map window is 294 pixels square.
constexpr double kVentana = 294;
}  // namespace

double PiezaMapa::sx() const { return x + G().vista_mapa.desX; }
double PiezaMapa::sy() const { return y + G().vista_mapa.desY; }

bool PiezaMapa::en_ventana() const {
  const double X = sx(), Y = sy();
  const double top = G().vista_mapa.inicio_d;
  return X > 0 && X < kVentana && Y > top && Y < top + kVentana;
}

bool PiezaMapa::mapa_visible() const { return G().vista_mapa.dun_visu == 1; }

}  // namespace qm
