// The run room's pieces by kind and the secret-floor flag.
#include "shell/run_room.hpp"

#include "engine/engine.hpp"

namespace qm {

// Counts, hides, removes and unmasks the run map's pieces by scanning every PiezaRun in the engine
// and asking each for its kind.
int contar_piezas(Game& game, ClasePieza c) {
  int n = 0;
  for (const PiezaRun* p : game.engine().all<PiezaRun>())
    if (p->clase() == c) ++n;
  return n;
}

// The scan must also reach deactivated pieces, or they could not be brought back.
void activar_piezas(Game& game, bool activas) {
  engine::Engine& e = game.engine();
  for (PiezaRun* p : e.all<PiezaRun>()) {
    if (activas)
      e.activate(*p);
    else
      e.deactivate(*p);
  }
}

void quitar_piezas(Game& game, ClasePieza c) {
  for (PiezaRun* p : game.engine().all<PiezaRun>())
    if (p->clase() == c) p->destroy();
}

int desenmascarar_senuelos(Game& game) {
  int n = 0;
  for (PiezaRun* p : game.engine().all<PiezaRun>())
    if (p->clase() == ClasePieza::Enemigo && p->senuelo()) {
      p->desenmascarar();
      ++n;
    }
  return n;
}

// Only the value 1 counts as a secret floor.
int en_piso_secreto(const Game& game) { return game.g.estado_piso.enPisoS == 1 ? 1 : 0; }

}  // namespace qm
