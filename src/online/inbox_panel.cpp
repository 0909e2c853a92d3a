// The inbox panel.
#include "online/inbox_panel.hpp"

#include "data/screen_titles.hpp"
#include "dungeon/run_state.hpp"
#include "engine/engine.hpp"
#include "save/settings_file.hpp"
#include "shell/header_clock.hpp"
#include "shell/panel_frame.hpp"
#include "shell/signals.hpp"

namespace qm {

void SocialMenu::build() {
  depth = -100;
  if (auto* run = engine().first<RunController>()) run->mostfl = 0;
  if (auto* r = engine().first<Reloj>()) r->enabledMenu = 1;
}

void SocialMenu::on_destroy() {
  if (auto* r = engine().first<Reloj>()) r->enabledMenu = 0;
}

void SocialMenu::on_timer(int n) {
  if (n != 0) {
    PlantillaPanel::on_timer(n);
    return;
  }
  auto& p = pantalla();
  p.ok = 1;
  if (engine().room_is("room0")) {
    p.vista = p.avista;
  } else {
    if (auto* run = engine().first<RunController>()) {
      run->mostfl = 1;
      run->img_show = 1;
    }
    G().vista_mapa.dun_visu = 1;
  }
  p.sel = engine::noone;
  p.importante = 0;
  destroy();
}

void SocialMenu::on_key(const engine::KeyEvent& key) {
  if (key.key == engine::Key::Back) {
    if (auto* r = engine().first<Reloj>()) engine().user_event(r->id(), 10);
    return;
  }
  PlantillaPanel::on_key(key);
}

void SocialMenu::on_user(int n) {
  // The sign-in changed: the setting it switched is kept.
  if (n == 0) {
    Archivos a = archivos(game());
    guardar_config(a, G().config);
  }
}

void SocialMenu::handle_press() {
  if (k().panel_left_button().hit(*this)) exit_panel();
}

void SocialMenu::on_draw(engine::Canvas& c) {
  const auto& t = data::screen_titles();
  dibujar_marco_panel(c, *this, tr(t.buzon), tr(t.salir));
}

}  // namespace qm
