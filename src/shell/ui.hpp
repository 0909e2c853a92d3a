// What every screen shares: the strict hit test, the layout anchors and standard controls, paged lists, and
// the drawing helpers that draw a sprite or a text with its faint shadow.
#pragma once
#include <string>
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/instance.hpp"

namespace qm {

class Obj;

/// 1 when the pointer (view coordinates) lies strictly inside the rectangle; points on an edge are outside.
int dentro(const engine::Instance& self, double left, double top, double right, double bottom);

/// round(view height / 2) + 54 and + 116.
double anchor_hv(int view_h);
double anchor_hv2(int view_h);

/// A tap area, left..right × top..bottom (tested with dentro).
struct Area {
  double left, top, right, bottom;
  bool hit(const engine::Instance& self) const { return dentro(self, left, top, right, bottom) == 1; }
};

/// The standard controls around the anchors.
struct Controles {
  double hv, hv2;
  explicit Controles(double hv_, double hv2_) : hv(hv_), hv2(hv2_) {}
  Area left_button() const { return {48, hv + 12, 140, hv + 44}; }
  Area right_button() const { return {150, hv + 12, 238, hv + 44}; }
  Area panel_left_button() const { return {48, hv - 48, 140, hv - 16}; }
  Area panel_right_button() const { return {150, hv - 48, 238, hv - 16}; }
  Area cell(int c) const { return {48.0 + 48 * c, hv, 96.0 + 48 * c, hv + 49}; }
  Area next_arrow() const { return {255, hv2 - 55, 289, hv2 - 11}; }
  Area previous_arrow() const { return {0, hv2 - 55, 34, hv2 - 11}; }
};

/// A list shown four entries a page.
struct PagedList {
  int count = 0;
  int pagina = 0;
  /// The selected entry, or -1.
  int sel = -1;

  int maxP() const { return count <= 0 ? 1 : (count + 3) / 4; }
  bool has_next() const { return pagina < maxP() - 1; }
  bool has_previous() const { return pagina > 0; }
  void reset(int n) {
    count = n;
    pagina = 0;
    sel = n > 0 ? 0 : -1;
  }

  enum class Result { None, Selected, Turned };
  /// A tap on a cell holding an entry selects it; an arrow turns the page. Sounds are the caller's.
  Result press(const engine::Instance& self, const Controles& k);
  /// The arrow keys turn the page as the arrows do.
  Result key_left();
  Result key_right();
};

// ---- Drawing helpers: a main copy, then a black shadow copy over it. A frame of -1 is the calling
// instance's current frame. The text helpers leave the drawing colour black and the opacity at 1.

void draw(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y);
void drawN(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y);
void draw_scale(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y,
                double xscale, double yscale);
void drawCut(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y,
             int left, int top, int width, int height);
void draw_ext(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, double x, double y,
              double a);
void drawText(engine::Canvas& c, double x, double y, std::string_view text, double wrap);
void drawTextc(engine::Canvas& c, double x, double y, std::string_view text, double wrap);
void drawTextA(engine::Canvas& c, double x, double y, std::string_view text, double wrap, double a);
/// A name as it fits `ancho` px in the current font: whole when it fits, else as many whole characters as fit
/// before a full stop. Only the first characters of a long name are measured, so any length costs the same.
std::string nombre_ajustado(engine::Canvas& c, std::string_view nombre, double ancho);
/// A name set into a title or a sentence in `fuente`: as nombre_ajustado, to a width that every name the pads
/// write fits, so the words around it keep their lines. The font is left as it was.
std::string nombre_en_texto(engine::Canvas& c, std::string_view nombre, engine::Font fuente);

/// The card behind a dialog's texts, so it reads over any screen.
void draw_card(engine::Canvas& c, double left, double top, double right, double bottom);
/// The standard title (centred at x 144, hv − 165, font2) and body (at 44, hv − 145, font1), 200 wide.
void draw_title_body(engine::Canvas& c, double hv, std::string_view title, std::string_view body);

/// The standard button frame with its label centred on it: `left` is 48 or 150, `top` the frame's y.
void draw_button(engine::Canvas& c, const engine::Instance& self, double left, double top, std::string_view label);
/// The page arrows (only where a page lies that way) and the page dots of a paged list.
void draw_pages(engine::Canvas& c, const engine::Instance& self, const PagedList& list, const Controles& k);

}  // namespace qm
