// The inventory panel.
#include "items/inventory_panel.hpp"

#include "data/screen_titles.hpp"
#include "engine/engine.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/panel_frame.hpp"

namespace qm {

void Inventario::build() { depth = -100; }

void Inventario::handle_press() {
  if (k().panel_left_button().hit(*this)) exit_panel();
}

engine::InstanceId Inventario::own_button() const {
  const auto* b = engine().first<Bot_Inventario>();
  return b ? b->id() : engine::noone;
}

void Inventario::on_draw(engine::Canvas& c) {
  const auto& t = data::screen_titles();
  dibujar_marco_panel(c, *this, tr(t.inventario), tr(t.salir));
}

}  // namespace qm
