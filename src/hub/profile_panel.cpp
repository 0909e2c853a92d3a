// The profile panel.
#include "hub/profile_panel.hpp"

#include "data/screen_titles.hpp"
#include "engine/engine.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/panel_frame.hpp"

namespace qm {

void Perfil::build() { depth = -100; }

void Perfil::handle_press() {
  if (k().panel_left_button().hit(*this)) exit_panel();
}

engine::InstanceId Perfil::own_button() const {
  const auto* b = engine().first<Bot_Perfil>();
  return b ? b->id() : engine::noone;
}

void Perfil::on_draw(engine::Canvas& c) {
  const auto& t = data::screen_titles();
  dibujar_marco_panel(c, *this, tr(t.perfil), tr(t.salir));
}

}  // namespace qm
