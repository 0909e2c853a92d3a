// The hand-over to the online screen. Until that screen stands, the screen state goes straight back to the
// refuge, as if it had opened and closed at once.
#include "online/online_handoff.hpp"

#include "shell/game.hpp"

namespace qm {

void abrir_online_game(Game& game) {
  EstadoPantalla& p = game.g.pantalla;
  p.importante = 0;
  p.ok = 1;
  p.vista = p.avista;
  p.sel = engine::noone;
}

}  // namespace qm
