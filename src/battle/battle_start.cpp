// Until the battle screen lands, a touched monster is beaten at once: the floor is saved without it, the
// controller runs its after-battle work and, in a mission room, the room opens as the battle's outcome would.
#include "battle/battle_start.hpp"

#include "battle/run_dialogs.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/floor_resume.hpp"
#include "dungeon/run_state.hpp"
#include "engine/engine.hpp"
#include "shell/game.hpp"

namespace qm {

namespace {

// The barriers fall and the notice tells the way is open.
template <class Aviso>
void abrir_camino(Game& game) {
  engine::Engine& e = game.engine();
  e.destroy_all<Bloqueo>();
  game.g.pantalla.ok = 0;
  game.g.vista_mapa.dun_visu = 0;
  e.create<Aviso>(0, 0);
}

void abrir_sala(Game& game, RunController& run) {
  engine::Engine& e = game.engine();
  Globals& g = game.g;
  const int quedan = e.count<Enemigo>();
  const bool con_salida = e.exists<Puerta>();
  g.encuentro.porderrotar = quedan;
  if (con_salida) {
    if (quedan == 0) abrir_camino<CaminoLibre2>(game);
  } else if (quedan == 1) {
    abrir_camino<CaminoLibre>(game);
  } else if (quedan == 0) {
    g.encuentro.porderrotar = -1;
    run.set_timer(4, 1);
  }
}

}  // namespace

void iniciar_batalla(Game& game) {
  engine::Engine& e = game.engine();
  dungeon_save(game);
  game.g.encuentro.batalla = 0;
  RunController* run = e.first<RunController>();
  if (!run) return;
  e.user_event(run->id(), 0);
  if (e.room_is("Torre"))
    run->on_timer(1);
  else if (!e.room_is("Dungeon"))
    abrir_sala(game, *run);
}

std::optional<FigurasBatalla> figuras_batalla(const Game&) { return std::nullopt; }

}  // namespace qm
