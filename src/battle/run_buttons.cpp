// The run buttons.
#include "battle/run_buttons.hpp"

#include "battle/run_dialogs.hpp"
#include "battle/run_menus.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "shell/creature_figures.hpp"
#include "shell/handoffs.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

// The run button's rule, with its menu and the dialogs that keep it still.
template <class... Bloquean>
bool nada_de(const engine::Engine& e) {
  // True when no instance of the listed types exists; a single one of them makes it false.
  return (!e.exists<Bloquean>() && ...);
}

}  // namespace

// The same press opens or closes. An open menu is itself on the list that makes libre false, so
// the second press falls to the closing branch. With another listed dialog up and no menu open,
// neither branch runs and the press does nothing.
void Bot_Home::on_press() {
  if (!guardas_comunes()) return;
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  RunController* run = engine().first<RunController>();
  // The null test on run stands before run->listo, and the opening branch relies on it when it
  // writes run->img_show.
  const bool libre = g.encuentro.batalla == 0 &&
                     nada_de<GoHome, GoHomeT, NuevoHuevo, NuevoItem, AvisoVolver, SubirPiso>(engine()) && run &&
                     run->listo == 1;
  if (libre) {
    p.sel = id();
    play_FX(game(), sfx::kOpen);
    if (engine().room_is(sala::kMazmorra)) engine().create<GoHome>(0, 0);
    else engine().create<GoHomeT>(0, 0);
    g.vista_mapa.dun_visu = 0;
    enlaces_shell(game()).buzon.destruir(engine());
    run->img_show = 1;
  } else if (engine().exists<GoHome>() || engine().exists<GoHomeT>()) {
    p.sel = engine::noone;
    engine().destroy_all<MascotaP>();
    engine().destroy_all<GoHome>();
    engine().destroy_all<GoHomeT>();
    g.vista_mapa.dun_visu = 1;
    // run is tested again here because a missing controller also makes libre false and can lead to
    // this branch.
    if (run) run->mostfl = 1;
    play_FX(game(), sfx::kClose);
  }
}

void Bot_Home::on_key(const engine::KeyEvent& k) {
  if (k.key == engine::Key::Back) on_press();
}

void Bot_HomeM::on_press() {
  if (!guardas_comunes()) return;
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  RunController* run = engine().first<RunController>();
  // The mission rooms wait on a shorter list. CaminoLibre holds the button still here, while the
  // item, egg and stairs dialogs are not looked at.
  const bool libre =
      g.encuentro.batalla == 0 && nada_de<GoHomeM, CaminoLibre, AvisoVolver>(engine()) && run && run->listo == 1;
  if (libre) {
    p.sel = id();
    play_FX(game(), sfx::kOpen);
    engine().create<GoHomeM>(0, 0);
    g.vista_mapa.dun_visu = 0;
    enlaces_shell(game()).buzon.destruir(engine());
    run->img_show = 1;
  } else if (engine().exists<GoHomeM>()) {
    p.sel = engine::noone;
    engine().destroy_all<MascotaP>();
    engine().destroy_all<GoHomeM>();
    g.vista_mapa.dun_visu = 1;
    if (run) run->mostfl = 1;
    play_FX(game(), sfx::kClose);
  }
}

void Bot_HomeM::on_key(const engine::KeyEvent& k) {
  if (k.key == engine::Key::Back) on_press();
}

}  // namespace qm
