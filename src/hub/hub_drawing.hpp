// What every page of the hub draws the same way: pictures fitted in the row's cells, the selection cursor, the page
// dots and arrows, bracketed labels of disabled buttons, and the body text.
#pragma once
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/instance.hpp"
#include "shell/paged_grid.hpp"
#include "shell/ui.hpp"

namespace qm::hub {

/// A picture fitted and centred in cell `col` of the row; `oscuro` draws it dark at opacity `a` (a blinking hint).
void dibujar_en_celda(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, int frame, int col,
                      const Controles& k, bool oscuro = false, double a = 1);
/// A small number in the corner of a cell.
void numero_en_celda(engine::Canvas& c, int col, const Controles& k, int n);
/// The cursor over cell `col` (nothing when it lies off the page).
void dibujar_cursor(engine::Canvas& c, const engine::Instance& self, int col, const Controles& k);
/// A button's label on its face when active; only the bracketed label, without a face, when not.
void boton(engine::Canvas& c, const engine::Instance& self, double left, double top, std::string_view label,
           bool activo);
/// The body text under the title.
void cuerpo(engine::Canvas& c, double hv, std::string_view text);
/// A line of text at (x, y), aligned as asked.
void linea(engine::Canvas& c, double x, double y, std::string_view text, engine::HAlign h = engine::HAlign::Left,
           engine::Font f = engine::Font::font1);

}  // namespace qm::hub
