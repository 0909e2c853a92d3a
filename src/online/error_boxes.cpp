// ErrorC and ErrorNo.
#include "online/error_boxes.hpp"

#include "data/error_box_texts.hpp"
#include "engine/engine.hpp"
#include "shell/creature_figures.hpp"

namespace qm {

// Title and button are the same for every box here; the body is the one text a derived box
// supplies, through mensaje().
const char* CajaError::titulo() const { return tr(data::error_box_texts().titulo); }
const char* CajaError::texto() const { return tr(mensaje()); }
const char* CajaError::boton() const { return tr(data::error_box_texts().boton); }

void CajaError::handle_press() {
  // A press anywhere but the right button leaves the box up.
  if (!k().right_button().hit(*this)) return;
  choose(true);
  al_aceptar();
}

// Replaces the stock closing, as Cierre::Propio asks. vista is taken back from avista, so avista
// must still hold the view from before the box.
void CajaError::close_own() {
  auto& p = pantalla();
  p.ok = 1;
  p.vista = p.avista;
  p.sel = engine::noone;
  p.importante = 0;
  destroy();
}

void CajaError::on_draw_screen(engine::Canvas& c) {
  PlantillaAviso::on_draw_screen(c);
  draw_title_body(c, hv, titulo(), texto());
  draw_button(c, *this, 150, hv + 12, boton());
}

const Texto& ErrorC::mensaje() const { return data::error_box_texts().lenta; }

const Texto& ErrorNo::mensaje() const { return data::error_box_texts().sin_red; }

void ErrorNo::al_aceptar() {
  // The portrait of a confirmation the lost network interrupted goes with the box.
  engine().destroy_all<MascotaP>();
}

}  // namespace qm
