// The run pause menus.
#include "battle/run_menus.hpp"

#include "creature/care.hpp"
#include "data/screen_titles.hpp"
#include "dungeon/floor_resume.hpp"
#include "dungeon/run_state.hpp"
#include "engine/engine.hpp"
#include "save/gamedata_file.hpp"

namespace qm {

void MenuRun::on_draw_screen(engine::Canvas& c) {
  PlantillaAviso::on_draw_screen(c);
  const auto& t = data::screen_titles();
  draw_title_body(c, hv, tr(t.pausa), "");
  draw_button(c, *this, 48, hv + 12, tr(t.salir));
  draw_button(c, *this, 150, hv + 12, tr(t.seguir));
}

void MenuRun::handle_press() {
  if (paso != 0) return;
  if (k().right_button().hit(*this)) {
    choose(true);
  } else if (k().left_button().hit(*this)) {
    choose(false);
    a_casa();
  }
}

void MenuRun::a_casa() {
  Game& gm = game();
  actualizar(gm, 0);
  guardar_datos(gm);
  EstadoPantalla& p = pantalla();
  p.sel = engine::noone;
  p.importante = 0;
  p.vista = p.avista;
  p.ok = 1;
  engine().goto_room("room0");
}

void GoHome::a_casa() {
  Globals& g = G();
  g.ficha.total_obtained_coins += g.aventura.mon_ac;
  g.ficha.monedero += g.aventura.mon_ac;
  dungeon_save(game());
  MenuRun::a_casa();
}

void MenuRun::close_own() {
  auto& p = pantalla();
  p.sel = engine::noone;
  G().vista_mapa.dun_visu = 1;
  if (limpia_importante_) p.importante = 0;
  if (auto* run = engine().first<RunController>()) run->set_timer(11, 2);
  destroy();
}

}  // namespace qm
