// The background layers.
#include "shell/backgrounds.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace qm {

CapasFondo capas_fondo(const Game&) {
  // Until the theme routines fill the layers, every room wears the Bubbles theme and the water backgrounds.
  CapasFondo c;
  c.tema_fondo_b = engine::sprite("bg_0");
  c.tema_fondo = engine::sprite("bgs_0");
  c.tema_cabecera = engine::sprite("bgc_0");
  c.sp_bg_mazmorra = engine::sprite("bg_agua");
  c.sp_bg_batalla = engine::sprite("bg_agua_b");
  return c;
}

FondoBG fondo_bg(const engine::Engine& e, const Globals& g) {
  for (const char* r : {"room0", "R_KeyReminder", "FinTiempo", "CONFIGR", "room31"})
    if (e.room_is(r)) return FondoBG::tema;
  if (g.vista_mapa.dun_visu == 0 && g.encuentro.batalla == 0) return FondoBG::tema;
  if (g.encuentro.dibuba == 1) return FondoBG::batalla;
  return FondoBG::mazmorra;
}

namespace {

// The view's middle in world coordinates.
double medio_x(const engine::Engine& e) { return e.view_x + 144; }
double medio_y(const engine::Engine& e) { return e.view_y + std::round(e.view_h() / 2.0); }

// Backgrounds are opaque pictures, drawn whole whatever opacity the screens before left.
void opaco(engine::Canvas& c, engine::SpriteId s, double x, double y) {
  if (s != engine::no_sprite) c.sprite(s, 0, x, y, 1, 1, engine::white, 1);
}

}  // namespace

void BG::on_draw(engine::Canvas& c) {
  const CapasFondo f = capas_fondo(game());
  engine::SpriteId s = f.tema_fondo_b;
  switch (fondo_bg(engine(), G())) {
    case FondoBG::tema: s = f.tema_fondo_b; break;
    case FondoBG::batalla: s = f.sp_bg_batalla; break;
    case FondoBG::mazmorra: s = f.sp_bg_mazmorra; break;
  }
  opaco(c, s, medio_x(engine()), medio_y(engine()));
}

void Super1::on_draw(engine::Canvas& c) {
  const CapasFondo f = capas_fondo(game());
  // The lower layer is the one drawn blended: it lets the background show through.
  if (f.tema_fondo != engine::no_sprite) c.sprite(f.tema_fondo, 0, medio_x(engine()), medio_y(engine()));
  opaco(c, f.tema_cabecera, engine().view_x, engine().view_y);
}

}  // namespace qm
