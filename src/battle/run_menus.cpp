// The run pause menus.
#include "battle/run_menus.hpp"

#include "data/screen_titles.hpp"
#include "dungeon/run_state.hpp"
#include "engine/engine.hpp"

namespace qm {

void MenuRun::on_draw_screen(engine::Canvas& c) {
  PlantillaAviso::on_draw_screen(c);
  const auto& t = data::screen_titles();
  draw_title_body(c, hv, tr(t.pausa), "");
  draw_button(c, *this, 150, hv + 12, tr(t.seguir));
}

void MenuRun::handle_press() {
  if (paso == 0 && k().right_button().hit(*this)) choose(true);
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
