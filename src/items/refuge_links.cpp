// The items' calls into the refuge and its bar.
#include "items/refuge_links.hpp"

#include "core/game.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/creature_figures.hpp"
#include "shell/naming_pads.hpp"
#include "shell/refuge_controller.hpp"

namespace qm {

// Does nothing when no refuge controller exists, so an item routine may ask for the rebuild from
// another room.
void pedir_carrusel(Game& game) {
  if (auto* c = game.engine().first<CTRL_Mascotas>()) c->set_timer(CTRL_Mascotas::kTimerCarrusel, 1);
}

void avisar_paso_tutorial(Game& game) {
  game.engine().user_event_all<Bot_Game>(Bot_Game::kEventoPista);
  game.engine().user_event_all<Bot_Inventario>(Bot_Inventario::kEventoPista);
}

void abrir_renombrar(Game& game) { game.engine().create<CambiarNombre>(0, 0); }

// The slot is written on the new instance here, and the caller gets its id rather than a reference
// to it.
engine::InstanceId crear_retrato(Game& game, int slot, double x, double y) {
  MascotaP& p = game.engine().create<MascotaP>(x, y);
  p.id_mascota = slot;
  return p.id();
}

int fase_parpadeo(const Game& game) { return game.g.cabecera.hqver; }

}  // namespace qm
