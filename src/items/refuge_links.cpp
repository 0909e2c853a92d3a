// The items' calls into the refuge and its bar.
#include "items/refuge_links.hpp"

#include "shell/creature_figures.hpp"
#include "shell/game.hpp"
#include "shell/refuge_controller.hpp"

namespace qm {

void pedir_carrusel(Game& game) {
  if (auto* c = game.engine().first<CTRL_Mascotas>()) c->set_timer(9, 1);
}

void avisar_paso_tutorial(Game&) {}

void abrir_renombrar(Game&) {}

engine::InstanceId crear_retrato(Game& game, int slot, double x, double y) {
  MascotaP& p = game.engine().create<MascotaP>(x, y);
  p.id_mascota = slot;
  return p.id();
}

int fase_parpadeo(const Game& game) {
  // About every half second.
  auto& e = const_cast<Game&>(game).engine();
  return static_cast<int>((e.frame_number() / 30) % 2);
}

}  // namespace qm
