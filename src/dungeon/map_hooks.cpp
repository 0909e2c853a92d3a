// The map's pieces by kind, and the floor's hooks that the floor files fill.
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
    if (activas) e.activate(*p);
    else e.deactivate(*p);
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

// The floor record and its files come with the daily floors; until then no floor is secret and nothing is kept.
int en_piso_secreto(const Game&) { return 0; }
void dungeon_save(Game&) {}

}  // namespace qm
