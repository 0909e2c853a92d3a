// ErrorC and ErrorNo.
#include "online/error_boxes.hpp"

#include "data/error_box_texts.hpp"
#include "engine/engine.hpp"

namespace qm {

namespace {
// Drawn in front of the refuge and of any panel left under the box.
constexpr int kProfundidad = -10000;
// The card behind the texts, so the box reads over any screen.
constexpr engine::Color kFondo{238, 234, 222};
constexpr engine::Color kBorde{60, 52, 44};
}  // namespace

const char* CajaError::titulo() const { return tr(data::error_box_texts().titulo); }
const char* CajaError::texto() const { return tr(mensaje()); }
const char* CajaError::boton() const { return tr(data::error_box_texts().boton); }

void CajaError::build() { depth = kProfundidad; }

void CajaError::handle_press() {
  if (!k().right_button().hit(*this)) return;
  choose(true);
  al_aceptar();
}

void CajaError::close_own() {
  auto& p = pantalla();
  p.ok = 1;
  p.vista = p.avista;
  p.sel = engine::noone;
  p.importante = 0;
  destroy();
}

void CajaError::on_draw_screen(engine::Canvas& c) {
  auto keep = c.halign();
  c.set_alpha(1);
  c.set_colour(kFondo);
  c.rect(28, hv - 180, 260, hv + 56);
  c.set_colour(kBorde);
  c.rect(28, hv - 180, 260, hv + 56, true);
  c.set_font(engine::Font::font2);
  c.set_halign(engine::HAlign::Center);
  drawText(c, 144, hv - 165, titulo(), 200);
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawText(c, 44, hv - 145, texto(), 200);
  draw_button(c, *this, 150, hv + 12, boton());
  c.set_halign(keep);
}

const Texto& ErrorC::mensaje() const { return data::error_box_texts().lenta; }

const Texto& ErrorNo::mensaje() const { return data::error_box_texts().sin_red; }

void ErrorNo::al_aceptar() {
  // The creature portrait (MascotaP) an interrupted send may leave goes with the box; the game has no
  // portrait object yet, so there is nothing to remove.
}

}  // namespace qm
