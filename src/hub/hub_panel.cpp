// The hub panel.
#include "hub/hub_panel.hpp"

#include "data/screen_titles.hpp"
#include "engine/engine.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/panel_frame.hpp"

namespace qm::hub {

void Game::build() { depth = -100; }

void Game::handle_press() {
  if (k().panel_left_button().hit(*this)) exit_panel();
}

engine::InstanceId Game::own_button() const {
  const auto* b = engine().first<Bot_Game>();
  return b ? b->id() : engine::noone;
}

void Game::on_draw(engine::Canvas& c) {
  const auto& t = data::screen_titles();
  dibujar_marco_panel(c, *this, tr(t.juego), tr(t.salir));
}

}  // namespace qm::hub
