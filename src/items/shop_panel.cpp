// The shop panel.
#include "items/shop_panel.hpp"

#include "data/screen_titles.hpp"
#include "engine/engine.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/panel_frame.hpp"

namespace qm {

void Tienda::build() { depth = -100; }

void Tienda::handle_press() {
  if (k().panel_left_button().hit(*this)) exit_panel();
}

engine::InstanceId Tienda::own_button() const {
  const auto* b = engine().first<Bot_Tienda>();
  return b ? b->id() : engine::noone;
}

void Tienda::on_draw(engine::Canvas& c) {
  const auto& t = data::screen_titles();
  dibujar_marco_panel(c, *this, tr(t.tienda), tr(t.salir));
}

}  // namespace qm
