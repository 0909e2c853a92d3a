// The refuge's side panel.
#include "shell/stats_panel.hpp"

#include <algorithm>
#include <cmath>

#include "creature/creature_record.hpp"
#include "data/refuge_texts.hpp"
#include "engine/engine.hpp"
#include "platform/checked_number.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

constexpr double kColumnaDerecha = 252;  // the icons' left edge; the column stands at x 259
constexpr double kColumnaIzquierda = 222;
constexpr double kSeparacion = 40;
constexpr int kAltoCubierta = 54;

// The cover grows as the gauge empties; a count of 0 or less (an older save's egg) shows the gauge full.
int cubierta(double maximo, double actual) {
  // Written as a negated test so that a maximum that is not a number also gives 0, and the
  // division below never meets a zero.
  if (!(maximo > 0)) return 0;
  // With a maximum of 100 and 25 left, 54 * 75 / 100 = 40.5 gives a cover of 40. A value above the
  // maximum comes out negative, hence the lower bound of 0.
  const double h = std::floor(kAltoCubierta * (maximo - actual) / maximo);
  return platform::to_int(h, 0, kAltoCubierta);
}

}  // namespace

// Works from the record alone and is called by both the drawing and the tap, so the two agree on
// whether the hunger icon is there. A dead creature gives an empty content, a negative nivel an
// egg, anything else the full panel.
ContenidoStats contenido_stats(const FichaMascota& m) {
  ContenidoStats s;
  if (m.muerto != 0) return s;
  if (m.nivel < 0) {
    s.huevo = true;
    s.cubierta = cubierta(m.maxFrot, m.frot);
    return s;
  }
  // A full stomach grows with the level: at nivel 2 it is 300, so hambre 90 gives 0.3 (very
  // hungry), 150 gives 0.5 (hungry) and 290 gives about 0.97 (no icon).
  const double r = m.hambre / (100 * (m.nivel + 1));
  // The hunger icon has to be pushed first: on_global_press tests a fixed square at the top of the
  // column, where the first icon is drawn.
  if (r < 0.35) s.iconos.push_back("icon_very_hungry");
  else if (r < 0.9555) s.iconos.push_back("icon_hungry");
  s.hambre = r < 0.9555;
  if (m.salud < 25) s.iconos.push_back("icon_very_sick");
  else if (m.salud < 50) s.iconos.push_back("icon_sick");
  if (m.cansancio > 80) s.iconos.push_back("icon_tired");
  s.figuras = true;
  s.cubierta = cubierta(m.maxHP, m.HP);
  s.estrella = m.mas_star == 1;
  return s;
}

void Stats::on_create() {
  x = 259;
  y = std::round(engine().view_h() / 2.0) - 100;
  depth = -5;
}

const FichaMascota* Stats::vista_ficha() const {
  const auto& r = G().refugio;
  const int v = pantalla().vista;
  // The last test keeps the index inside the slot array even if the count of creatures is larger
  // than it.
  if (v <= -1 || v >= r.mascotas || v >= Refugio::max_slots) return nullptr;
  return &r.slot[static_cast<std::size_t>(v)];
}

void Stats::on_global_press() {
  const FichaMascota* m = vista_ficha();
  if (pantalla().ok != 1 || !m) return;
  if (contenido_stats(*m).hambre && dentro(*this, 259, y - 8, 307, y + 40)) G().pantalla.parp_c = 1;
}

void Stats::on_draw(engine::Canvas& c) {
  const FichaMascota* m = vista_ficha();
  if (!m) return;
  const ContenidoStats s = contenido_stats(*m);
  const engine::SpriteId gauge = engine::sprite("gauge"), cover = engine::sprite("gauge_cover");
  auto dibujar_indicador = [&](double gx, double gy) {
    draw(c, *this, gauge, 0, gx, gy);
    // The cover hides the gauge from the top down, so the gauge seems to drain; at height 0 it is
    // skipped.
    if (s.cubierta > 0) c.sprite_part(cover, 0, 0, 0, 24, s.cubierta, gx, gy + 2);
  };
  if (s.huevo) {
    dibujar_indicador(kColumnaDerecha + 4, y);
    draw(c, *this, engine::sprite("icon_egg_care"), 0, kColumnaDerecha, y + 66);
    return;
  }
  // This is the dead creature's case: the panel stays blank.
  if (!s.figuras) return;
  double yy = y;
  for (const auto& i : s.iconos) {
    draw(c, *this, engine::sprite(i), 0, kColumnaDerecha, yy - 4);
    yy += kSeparacion;
  }
  const auto& t = data::refuge_texts();
  const int ql = platform::to_int(G().config.qlang);
  const auto keep = c.halign();
  c.set_font(engine::Font::small);
  c.set_halign(engine::HAlign::Center);
  const double cx = kColumnaIzquierda + 12;
  drawText(c, cx, y - 8, t.nivel.in(ql), -1);
  // The level shown is nv, rounded, while the icons and the egg test go by nivel.
  drawText(c, cx, y + 6, std::to_string(static_cast<long long>(std::lround(m->nv))), -1);
  drawText(c, cx, y + 26, t.hp.in(ql), -1);
  drawText(c, cx, y + 40, std::to_string(static_cast<long long>(std::lround(m->HP))), -1);
  c.set_halign(keep);
  dibujar_indicador(kColumnaIzquierda, y + 62);
  if (s.estrella) draw(c, *this, engine::sprite("icon_star"), 0, kColumnaIzquierda - 4, y + 126);
}

}  // namespace qm
