// Where the screens that follow the inbox and the sign-in are told.
#include "shell/signals.hpp"

#include "core/game.hpp"
#include "engine/engine.hpp"
#include "shell/handoffs.hpp"
#include "shell/header_clock.hpp"

namespace qm {

Archivos archivos(Game& game) { return {game.save, game.settings, game.g.guardado}; }

AvisosBuzon avisos_buzon(Game& game) {
  // The screens are looked up when the store changes, so a header made later is told too.
  Game* g = &game;
  return {[g] { g->engine().user_event_all<Reloj>(kSenalMensajes); },
          [g] { enlaces_shell(*g).buzon_mensajes_nuevos(g->engine(), 1); },
          [g](int nuevos) { enlaces_shell(*g).buzon_mensajes_nuevos(g->engine(), nuevos); }};
}

void senal_sesion(Game& game) {
  enlaces_shell(game).buzon.evento(game.engine(), kSenalSesion);
  game.engine().user_event_all<Reloj>(kSenalSesion);
}

}  // namespace qm
