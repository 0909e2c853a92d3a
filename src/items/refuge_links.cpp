// The items' calls into the refuge and its bar.
#include "items/refuge_links.hpp"

#include "shell/game.hpp"

namespace qm {

void pedir_carrusel(Game&) {}

void avisar_paso_tutorial(Game&) {}

void abrir_renombrar(Game&) {}

engine::InstanceId crear_retrato(Game&, int, double, double) { return engine::noone; }

int fase_parpadeo(const Game& game) {
  // About every half second.
  auto& e = const_cast<Game&>(game).engine();
  return static_cast<int>((e.frame_number() / 30) % 2);
}

}  // namespace qm
