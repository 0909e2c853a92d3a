// Hit tests, layout and the shadowed drawing helpers.
#include "shell/ui.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "shell/paged_grid.hpp"

namespace qm {

namespace {
// -1 stands for the instance's own frame, which may be fractional and is rounded down: 2.7 draws
// frame 2. Other values pass through unchanged.
int frame_of(const engine::Instance& self, int frame) {
  return frame == -1 ? static_cast<int>(std::floor(self.frame)) : frame;
}
constexpr double kShadow = 0.2;
}  // namespace

// Because edges are outside, a tap at exactly x 96 hits neither cell 0 (48 to 96) nor cell 1 (96
// to 144).
int dentro(const engine::Instance& self, double left, double top, double right, double bottom) {
  const double x = self.engine().pointer_x(), y = self.engine().pointer_y();
  return (left < x && x < right && top < y && y < bottom) ? 1 : 0;
}

// Halves round away from zero: a view 513 high gives 257 + 54 = 311. The second anchor is 62 below
// this one.
double anchor_hv(int view_h) { return std::round(view_h / 2.0) + 54; }
double anchor_hv2(int view_h) { return std::round(view_h / 2.0) + 116; }

// The grid is built from the list's current fields at each call, so no separate grid has to be
// kept in step with the list.
PagedList::Result PagedList::press(const engine::Instance& self, const Controles& k) {
  switch ((Rejilla{pagina, sel, count, maxP()}.tocar(self, k))) {
    case Rejilla::Toque::Celda: return Result::Selected;
    case Rejilla::Toque::Pagina: return Result::Turned;
    default: return Result::None;
  }
}

PagedList::Result PagedList::key_right() { return Rejilla{pagina, sel, count, maxP()}.siguiente() ? Result::Turned : Result::None; }

PagedList::Result PagedList::key_left() { return Rejilla{pagina, sel, count, maxP()}.anterior() ? Result::Turned : Result::None; }

void draw(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y) {
  int f = frame_of(self, frame);
  c.sprite(s, f, x, y, 1, 1, engine::white, c.alpha());
  // The shadow stays at 0.2 whatever the canvas opacity; draw_ext is the sprite helper that scales
  // it.
  c.sprite(s, f, x + 3, y + 3, 1, 1, engine::black, kShadow);
}

// Differs from draw only in the shadow's offset, 2 instead of 3.
void drawN(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y) {
  int f = frame_of(self, frame);
  c.sprite(s, f, x, y, 1, 1, engine::white, c.alpha());
  c.sprite(s, f, x + 2, y + 2, 1, 1, engine::black, kShadow);
}

// Ignores the canvas opacity and draws at 1. The shadow's offset stays 3 at any scale.
void draw_scale(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y,
                double xs, double ys) {
  int f = frame_of(self, frame);
  c.sprite(s, f, x, y, xs, ys, engine::white, 1);
  c.sprite(s, f, x + 3, y + 3, xs, ys, engine::black, kShadow);
}

void drawCut(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y,
             int left, int top, int width, int height) {
  int f = frame_of(self, frame);
  c.sprite_part(s, f, left, top, width, height, x, y, 1, 1, engine::white, 1);
  c.sprite_part(s, f, left, top, width, height, x + 3, y + 3, 1, 1, engine::black, kShadow);
}

// Both copies take black here, where the other sprite helpers give the main copy white. The shadow
// fades with a: 0.5 gives 0.1.
void draw_ext(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y,
              double a) {
  int f = frame_of(self, frame);
  c.sprite(s, f, x, y, 1, 1, engine::black, a);
  c.sprite(s, f, x + 3, y + 3, 1, 1, engine::black, kShadow * a);
}

namespace {
void shadowed_text(engine::Canvas& c, double x, double y, std::string_view text, double wrap, double sep, double a,
                   double shadow) {
  c.set_colour(engine::black);
  c.set_alpha(a);
  c.text(x, y, text, sep, wrap);
  c.set_alpha(shadow);
  c.text(x + 3, y + 3, text, sep, wrap);
  // The opacity goes to 1, not back to what it was, so a caller drawing several faded texts must
  // set it again before each or use drawTextA.
  c.set_alpha(1);
}
}  // namespace

void drawText(engine::Canvas& c, double x, double y, std::string_view text, double wrap) {
  shadowed_text(c, x, y, text, wrap, 20, c.alpha(), kShadow);
}

// As drawText, but with a line separation of 16 instead of 20.
void drawTextc(engine::Canvas& c, double x, double y, std::string_view text, double wrap) {
  shadowed_text(c, x, y, text, wrap, 16, c.alpha(), kShadow);
}

void drawTextA(engine::Canvas& c, double x, double y, std::string_view text, double wrap, double a) {
  shadowed_text(c, x, y, text, wrap, 20, a, kShadow * a);
}

void draw_card(engine::Canvas& c, double left, double top, double right, double bottom) {
  auto keep_colour = c.colour();
  double keep_alpha = c.alpha();
  // The card is opaque even when the caller is fading; colour and opacity are put back at the end,
  // since the text helpers read the canvas opacity.
  c.set_alpha(1);
  c.set_colour({238, 234, 222});
  c.rect(left, top, right, bottom);
  c.set_colour({60, 52, 44});
  // Drawn after the fill, which would otherwise cover it.
  c.rect(left, top, right, bottom, true);
  c.set_colour(keep_colour);
  c.set_alpha(keep_alpha);
}

void draw_title_body(engine::Canvas& c, double hv, std::string_view title, std::string_view body) {
  auto keep = c.halign();
  c.set_font(engine::Font::font2);
  c.set_halign(engine::HAlign::Center);
  drawText(c, 144, hv - 165, title, 200);
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  // 44 plus the width of 200 ends at 244, so the body's column is centred on 144 like the title.
  // Only the alignment is restored; font1 stays set.
  drawText(c, 44, hv - 145, body, 200);
  c.set_halign(keep);
}

void draw_button(engine::Canvas& c, const engine::Instance& self, double left, double top, std::string_view label) {
  draw(c, self, engine::sprite("button"), 0, left, top);
  auto keep = c.halign();
  c.set_halign(engine::HAlign::Center);
  c.set_font(engine::Font::font1);
  // Any left other than 48 puts the label at 195, so the frame fits only the two standard columns.
  drawText(c, left == 48 ? 95 : 195, top + 2 + 6, label, -1);
  c.set_halign(keep);
}

void draw_pages(engine::Canvas& c, const engine::Instance& self, const PagedList& list, const Controles& k) {
  // An empty list counts as one page; five entries make two.
  dibujar_paginas(c, self, list.pagina, list.maxP(), k);
}

// Finds where the characters end, returns the name if it fits whole, and otherwise searches for
// the longest cut. For 120 px it looks at no more than 121 characters or 484 bytes.
std::string nombre_ajustado(engine::Canvas& c, std::string_view nombre, double ancho) {
  // No more characters than pixels can fit (a character of no width is rare enough to be cut with the rest);
  // the byte limit keeps stray continuation bytes from stretching a character.
  const std::size_t tope = static_cast<std::size_t>(std::max(1.0, std::floor(ancho))) + 1;
  std::vector<std::size_t> fines;  // where each of the first characters ends
  for (std::size_t i = 0; i < nombre.size() && fines.size() < tope && i < 4 * tope;) {
    // Takes a lead byte and the UTF-8 continuation bytes (10xxxxxx) after it, so a cut never
    // splits a character: "ñ" is two bytes but one entry.
    do ++i;
    while (i < nombre.size() && (static_cast<unsigned char>(nombre[i]) & 0xC0) == 0x80 && i < 4 * tope);
    fines.push_back(i);
  }
  // False when the scan stopped before the end of the name; such a name is shortened without being
  // measured whole.
  const bool entero = fines.empty() || fines.back() == nombre.size();
  if (entero && c.string_width(nombre) <= ancho) return std::string(nombre);
  // n counts characters from 1: "año" has ends 1, 3 and 4, so n = 2 gives "añ.".
  auto con_punto = [&](std::size_t n) { return std::string(nombre.substr(0, fines[n - 1])) + "."; };
  // The most characters that fit with the stop; at least one, so something of the name shows.
  std::size_t bien = 1, mal = fines.size() + 1;
  // bien fits or is the minimum of 1, and mal is too many. With 10 characters of which 6 fit, the
  // tries are 6, 8 and 7, ending at 6.
  while (mal - bien > 1) {
    const std::size_t medio = (bien + mal) / 2;
    if (c.string_width(con_punto(medio)) <= ancho) bien = medio;
    else mal = medio;
  }
  return con_punto(bien);
}

std::string nombre_en_texto(engine::Canvas& c, std::string_view nombre, engine::Font fuente) {
  // Eight of the widest capitals in the title font.
  constexpr double kAncho = 120;
  const engine::Font antes = c.font();
  // The width is measured in the current font, so fuente must be set before the call.
  c.set_font(fuente);
  std::string out = nombre_ajustado(c, nombre, kAncho);
  c.set_font(antes);
  return out;
}

}  // namespace qm
