// The map's pieces by kind, what every piece shares, and the secret-floor flag.
#include "dungeon/map_hooks.hpp"

#include "engine/engine.hpp"

namespace qm {

int contar_piezas(Game& game, ClasePieza c) {
  int n = 0;
  for (const PiezaMapa* p : game.engine().all<PiezaMapa>())
    if (p->clase() == c) ++n;
  return n;
}

void activar_piezas(Game& game, bool activas) {
  engine::Engine& e = game.engine();
  for (PiezaMapa* p : e.all<PiezaMapa>()) {
    if (activas)
      e.activate(*p);
    else
      e.deactivate(*p);
  }
}

void quitar_piezas(Game& game, ClasePieza c) {
  for (PiezaMapa* p : game.engine().all<PiezaMapa>())
    if (p->clase() == c) p->destroy();
}

int desenmascarar_senuelos(Game& game) {
  int n = 0;
  for (PiezaMapa* p : game.engine().all<PiezaMapa>())
    if (p->clase() == ClasePieza::Enemigo && p->senuelo()) {
      p->desenmascarar();
      ++n;
    }
  return n;
}

int en_piso_secreto(const Game& game) { return game.g.estado_piso.enPisoS == 1 ? 1 : 0; }

// ---- Every piece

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
