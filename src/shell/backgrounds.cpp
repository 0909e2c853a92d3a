// The background layers.
#include "shell/backgrounds.hpp"

#include <cmath>

#include "data/room_names.hpp"
#include "engine/engine.hpp"

namespace qm {

FondoBG fondo_bg(const engine::Engine& e, const Globals& g) {
  for (const char* r : {sala::kRefugio, sala::kCandado, sala::kFinTiempo, sala::kPrimeraVez, sala::kCongelada})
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

// In the refuge the theme's three layers are one picture, made again when the theme (or the view) changes.
bool unido(const engine::Engine& e, const Globals& g) {
  const BG* bg = e.first<BG>();
  const Super1* s1 = e.first<Super1>();
  return bg && s1 && bg->visible && s1->visible && fondo_bg(e, g) == FondoBG::tema;
}

void dibujar_super1(engine::Canvas& c, const CapasTema& f, double x, double y, double mx, double my) {
  // The lower layer is the one drawn blended: it lets the background show through.
  if (f.tema_fondo.sp != engine::no_sprite) c.sprite(f.tema_fondo.sp, 0, mx, my);
  opaco(c, f.tema_cabecera.sp, x, y);
}

}  // namespace

void BG::on_draw(engine::Canvas& c) {
  const CapasTema& f = G().capas;
  const FondoBG cual = fondo_bg(engine(), G());
  const CapaTema& capa = cual == FondoBG::tema      ? f.tema_fondo_b
                         : cual == FondoBG::batalla ? f.sp_bg_batalla
                                                    : f.sp_bg_mazmorra;
  if (unido(engine(), G())) {
    const double mx = 144, my = std::round(engine().view_h() / 2.0);
    c.layer("fondo", engine().view_w(), engine().view_h(), engine().view_x, engine().view_y, [&](engine::Canvas& l) {
      opaco(l, capa.sp, mx, my);
      dibujar_super1(l, f, 0, 0, mx, my);
    });
    return;
  }
  opaco(c, capa.sp, medio_x(engine()), medio_y(engine()));
}

void Super1::on_draw(engine::Canvas& c) {
  if (unido(engine(), G())) return;
  dibujar_super1(c, G().capas, engine().view_x, engine().view_y, medio_x(engine()), medio_y(engine()));
}

}  // namespace qm
