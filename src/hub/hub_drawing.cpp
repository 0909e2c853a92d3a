// The hub's shared drawing.
#include "hub/hub_drawing.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/engine.hpp"

namespace qm::hub {

namespace {
// The largest side a picture may take inside a 48-px cell.
constexpr double kLado = 40;
constexpr double kSombra = 0.2;
// Creature frames are 96 px square with the ground line 44 px below their origin.
constexpr int kFiguraLado = 96;
constexpr double kSuelo = 44;
constexpr double kEscalaFigura = 0.7;
// The width the page dots may take, right-aligned on the sheet.
}  // namespace

void dibujar_en_celda(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, int col,
                      const Controles& k, bool oscuro, double a) {
  if (s == engine::no_sprite) return;
  const engine::SpriteInfo i = c.info(s);
  const Area celda = k.cell(col);
  const int f = frame < 0 ? static_cast<int>(self.frame) : frame;
  if (i.width == kFiguraLado && i.height == kFiguraLado) {
    // A creature's frame: the figure stands on its ground line, a little above the cell's bottom.
    const double x = (celda.left + celda.right) / 2, y = celda.bottom - 4 - kSuelo * kEscalaFigura;
    c.sprite(s, f, x, y, kEscalaFigura, kEscalaFigura, oscuro ? engine::black : engine::white, a);
    c.sprite(s, f, x + 2, y + 2, kEscalaFigura, kEscalaFigura, engine::black, kSombra * a);
    return;
  }
  const double lado = std::max(1, std::max(i.width, i.height));
  const double esc = std::min(1.0, kLado / lado);
  const double cx = (celda.left + celda.right) / 2, cy = (celda.top + celda.bottom) / 2;
  const double x = cx - (i.width / 2.0 - i.xorigin) * esc, y = cy - (i.height / 2.0 - i.yorigin) * esc;
  c.sprite(s, f, x, y, esc, esc, oscuro ? engine::black : engine::white, a);
  c.sprite(s, f, x + 3, y + 3, esc, esc, engine::black, kSombra * a);
}

void numero_en_celda(engine::Canvas& c, int col, const Controles& k, int n) {
  const Area celda = k.cell(col);
  const auto keep = c.halign();
  const auto colour = c.colour();
  const double alpha = c.alpha();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Right);
  // Light on a dark outline, so it reads over any tile.
  c.set_colour(engine::black);
  c.set_alpha(0.8);
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    c.text(celda.right - 8 + dx, celda.bottom - 24 + dy, std::to_string(n));
  c.set_colour(engine::white);
  c.set_alpha(1);
  c.text(celda.right - 8, celda.bottom - 24, std::to_string(n));
  c.set_colour(colour);
  c.set_alpha(alpha);
  c.set_halign(keep);
}

void dibujar_cursor(engine::Canvas& c, const engine::Instance& self, int col, const Controles& k) {
  if (col < 0 || col > 3) return;
  const engine::SpriteId cursor = engine::sprite("cursor");
  const int frames = std::max(1, c.info(cursor).frames);
  const int f = static_cast<int>((self.engine().frame_number() / 10) % frames);
  draw(c, self, cursor, f, k.cell(col).left, k.hv);
}

void boton(engine::Canvas& c, const engine::Instance& self, double left, double top, std::string_view label,
           bool activo) {
  if (activo) {
    draw_button(c, self, left, top, label);
    return;
  }
  if (label.empty()) return;
  linea(c, left == 48 ? 95 : 195, top + 8, label, engine::HAlign::Center);
}

void cuerpo(engine::Canvas& c, double hv, std::string_view text) {
  const auto keep = c.halign();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawText(c, 44, hv - 145, text, 200);
  c.set_halign(keep);
}

void linea(engine::Canvas& c, double x, double y, std::string_view text, engine::HAlign h, engine::Font f) {
  const auto keep = c.halign();
  c.set_font(f);
  c.set_halign(h);
  drawText(c, x, y, text, -1);
  c.set_halign(keep);
}

}  // namespace qm::hub
