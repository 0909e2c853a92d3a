// Where the screens that follow the inbox and the sign-in are told.
#include "shell/signals.hpp"

#include "core/game.hpp"
#include "engine/engine.hpp"
#include "online/inbox_panel.hpp"
#include "shell/header_clock.hpp"

namespace qm {

Archivos archivos(Game& game) { return {game.save, game.settings, game.g.guardado}; }

AvisosBuzon avisos_buzon(Game& game) {
  // The screens are looked up when the store changes, so a header made later is told too.
  engine::Engine* e = &game.engine();
  return {[e] { e->user_event_all<Reloj>(15); },
          [e] {
            for (SocialMenu* s : e->all<SocialMenu>()) s->mensaje_nuevo();
          },
          [e](int nuevos) {
            for (SocialMenu* s : e->all<SocialMenu>()) s->mensaje_nuevo(nuevos);
          }};
}

void senal_sesion(Game& game) {
  game.engine().user_event_all<SocialMenu>(0);
  game.engine().user_event_all<Reloj>(0);
}

}  // namespace qm
