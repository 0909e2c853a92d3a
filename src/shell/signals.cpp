// Where the screens that follow the inbox and the sign-in are told.
#include "shell/signals.hpp"

#include "shell/game.hpp"

namespace qm {

Archivos archivos(Game& game) { return {game.save, game.settings, game.g.guardado}; }

AvisosBuzon avisos_buzon(Game&) { return {}; }

void senal_sesion(Game&) {}

}  // namespace qm
