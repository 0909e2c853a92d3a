// The background layers.
#include "shell/backgrounds.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace qm {

FondoBG fondo_bg(const engine::Engine& e, const Globals& g) {
  for (const char* r : {"room0", "R_KeyReminder", "FinTiempo", "CONFIGR", "room31"})
    if (e.room_is(r)) return FondoBG::tema;
  if (g.vista_mapa.dun_visu == 0 && g.encuentro.batalla == 0) return FondoBG::tema;
  if (g.encuentro.dibuba == 1) return FondoBG::batalla;
  return FondoBG::mazmorra;
}

namespace {

// The view's middle in world coordinates; a picture's own origin (the art's, its centre) lands there.
double medio_x(const engine::Engine& e) { return e.view_x + 144; }
double medio_y(const engine::Engine& e) { return e.view_y + std::round(e.view_h() / 2.0); }

// Backgrounds are opaque pictures, drawn whole whatever opacity the screens before left.
void opaco(engine::Canvas& c, engine::SpriteId s, double x, double y) {
  if (s != engine::no_sprite) c.sprite(s, 0, x, y, 1, 1, engine::white, 1);
}

}  // namespace

void BG::on_draw(engine::Canvas& c) {
  const CapasTema& f = G().capas;
  const FondoBG cual = fondo_bg(engine(), G());
  const CapaTema& capa = cual == FondoBG::tema      ? f.tema_fondo_b
                         : cual == FondoBG::batalla ? f.sp_bg_batalla
                                                    : f.sp_bg_mazmorra;
  opaco(c, capa.sp, medio_x(engine()), medio_y(engine()));
}

void Super1::on_draw(engine::Canvas& c) {
  const CapasTema& f = G().capas;
  // The lower layer is the one drawn blended: it lets the background show through.
  if (f.tema_fondo.sp != engine::no_sprite) c.sprite(f.tema_fondo.sp, 0, medio_x(engine()), medio_y(engine()));
  opaco(c, f.tema_cabecera.sp, engine().view_x, engine().view_y);
}

}  // namespace qm
