// The shared behaviour of panels and dialogs.
#include "shell/templates.hpp"

#include "engine/engine.hpp"
#include "platform/checked_number.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"

namespace qm {

int Plantilla::qlang() const { return platform::to_int(G().config.qlang); }

void Plantilla::compute_anchors() {
  hv = anchor_hv(engine().view_h());
  hv2 = anchor_hv2(engine().view_h());
}

void PlantillaPanel::on_create() {
  paso = kPasoInicial;
  compute_anchors();
  set_timer(kTimerPuerta, 1);
  // Comes last so that a derived panel's build() finds the anchors and the first step already set.
  build();
}

void PlantillaPanel::on_timer(int n) {
  if (n == kTimerPuerta) {
    pantalla().ok = 1;
  } else if (n == kTimerCierre) {
    auto& p = pantalla();
    p.ok = 1;
    // The view saved in avista comes back and the bar button loses its highlight before the panel
    // goes.
    p.vista = p.avista;
    p.sel = engine::noone;
    destroy();
  }
}

void PlantillaPanel::on_key(const engine::KeyEvent& key) {
  if (key.key == engine::Key::Back) {
    // Back takes the same road as a tap on the bar button, ahead of the gate and step tests below,
    // which hold for the arrow keys only.
    engine().perform_press(own_button());
    return;
  }
  if (!gate_open() || paso != kPasoInicial) return;
  PagedList* list = page_list();
  if (!list) return;
  PagedList::Result r = PagedList::Result::None;
  if (key.key == engine::Key::Right) r = list->key_right();
  else if (key.key == engine::Key::Left) r = list->key_left();
  if (r == PagedList::Result::Turned) play_FX(game(), sfx::kPage);
}

void PlantillaPanel::on_global_press() {
  if (gate_open()) handle_press();
}

void PlantillaPanel::exit_panel() {
  // Closing the gate at once drops any further press of this frame; kTimerCierre opens it again as
  // the panel goes.
  close_gate();
  play_FX(game(), sfx::kClose);
  set_timer(kTimerCierre, 1);
}

void PlantillaAviso::on_create() {
  // There is a run controller only during a run; elsewhere the lookup gives null and this is
  // skipped.
  if (auto* run = engine().first<RunController>()) run->mostfl = 0;
  compute_anchors();
  paso = kPasoInicial;
  set_timer(kTimerPuerta, 1);
  frame_speed = 0.1;
  if (sets_importante_) pantalla().importante = 1;
  // Over the refuge, the panels and the bar.
  depth = -10000;
  play_FX(game(), sfx::kNotice);
  build();
}

void PlantillaAviso::on_draw_screen(engine::Canvas& c) { draw_card(c, 28, hv - 180, 260, hv + 56); }

void PlantillaAviso::on_timer(int n) {
  if (n == kTimerPuerta) pantalla().ok = 1;
  else if (n == kTimerCierre) close_now();
}

void PlantillaAviso::on_global_press() {
  if (gate_open()) handle_press();
}

void PlantillaAviso::choose(bool affirmative) {
  // The dialog lives on until the timer fires, so the closed gate is what keeps a second button
  // from being chosen meanwhile.
  close_gate();
  play_FX(game(), affirmative ? sfx::kOpen : sfx::kClose);
  set_timer(kTimerCierre, 1);
}

void PlantillaAviso::close_now() {
  auto& p = pantalla();
  switch (cierre_) {
    case Cierre::Refugio:
      p.importante = 0;
      p.ok = 1;
      p.vista = p.avista;
      destroy();
      break;
    case Cierre::Run:
      // Unlike the refuge case, the gate is not opened here, and importante is cleared only if
      // this dialog raised it, so a value set by something else survives.
      G().vista_mapa.dun_visu = 1;
      if (sets_importante_) p.importante = 0;
      if (auto* run = engine().first<RunController>()) run->set_timer(RunController::kTimerReanudar, 2);
      destroy();
      break;
    case Cierre::Propio:
      // Nothing is restored on this road: an override of close_own must open the gate and destroy
      // the dialog itself where that is wanted.
      close_own();
      break;
  }
}

}  // namespace qm
