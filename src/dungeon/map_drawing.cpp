// The map's pictures from rectangles, each with the faint shadow the game's pictures carry.
#include "dungeon/map_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace qm {

namespace {

// Paints the dungeon's pictures from plain rectangles, with disco stacking one-pixel rows for
// round shapes. A typical piece lays down a translucent black shape shifted right and down, then
// its body, then the details, so the order of the calls is the stacking order. Colour and alpha
// are state of the canvas: caja and disco leave them changed, and the picture functions that use
// them finish with restaurar, so the next drawing starts from opaque black. dibujar_rocas and
// dibujar_placa go through named layers instead of painting straight onto the screen.
constexpr engine::Color kRoca{78, 64, 56}, kRocaLuz{112, 96, 84}, kRocaSombra{52, 42, 37};
constexpr double kSombra = 0.2;

// Both corners are included, so a box of width w ends at x + w - 1.
void caja(engine::Canvas& c, double x1, double y1, double x2, double y2, engine::Color col, double a = 1) {
  c.set_colour(col);
  c.set_alpha(a);
  c.rect(x1, y1, x2, y2);
}

// A filled disc (or ellipse) of horizontal spans.
void disco(engine::Canvas& c, double cx, double cy, double rx, double ry, engine::Color col, double a = 1) {
  c.set_colour(col);
  c.set_alpha(a);
  const int n = static_cast<int>(std::ceil(ry));
  for (int k = -n; k <= n; ++k) {
    const double t = k / ry;
    // n is rounded up, so a fractional ry has end rows outside the ellipse, where the root below
    // would get a negative number.
    if (t < -1 || t > 1) continue;
    // Half the width of the row: with both radii 5, the row k = 3 gives 5 × 0.8 = 4 and runs from
    // cx - 4 to cx + 3.
    const double w = rx * std::sqrt(1 - t * t);
    c.rect(std::round(cx - w), cy + k, std::round(cx + w) - 1, cy + k);
  }
}

void restaurar(engine::Canvas& c) {
  c.set_colour(engine::black);
  c.set_alpha(1);
}

}  // namespace

void dibujar_roca(engine::Canvas& c, double x, double y, double w, double h) {
  const double W = c.width(), H = c.height();
  // Cuts the rock to the canvas plus one stone on each side, so a wall far larger than the screen
  // costs no more than the part in view.
  const double x1 = std::max(x, -24.0), y1 = std::max(y, -24.0);
  const double x2 = std::min(x + w, W + 24), y2 = std::min(y + h, H + 24);
  if (x1 >= x2 || y1 >= y2) return;
  caja(c, x1 + 3, y1 + 3, x2 + 2, y2 + 2, engine::black, kSombra);
  caja(c, x1, y1, x2 - 1, y2 - 1, kRoca);
  // One stone a cell, so the rock reads as rock at any size.
  const double c0 = x + std::floor((x1 - x) / 24) * 24, r0 = y + std::floor((y1 - y) / 24) * 24;
  // Stones are counted from the rock's own corner, not from the cut edge, so they don't slide
  // while the map scrolls: a rock at x = -100 is cut at -24, and its first stone starts at -28.
  for (double cy = r0; cy < y2; cy += 24)
    for (double cx = c0; cx < x2; cx += 24) {
      caja(c, cx + 2, cy + 2, cx + 21, cy + 3, kRocaLuz);
      caja(c, cx + 2, cy + 20, cx + 21, cy + 21, kRocaSombra);
      caja(c, cx + 20, cy + 4, cx + 21, cy + 19, kRocaSombra);
    }
  restaurar(c);
}

void dibujar_rocas(engine::Canvas& c, const std::vector<Roca>& rocas, double desX, double desY, bool losas) {
  if (rocas.empty()) return;
  double x0 = rocas[0].x, y0 = rocas[0].y, x1 = x0, y1 = y0;
  std::uint64_t version = losas ? 1 : 0;
  for (const Roca& r : rocas) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
    for (double v : {r.x, r.y, r.w, r.h}) {
      std::uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      // Folds the bits of every position and size into one number, seeded by the tile choice, so a
      // change of floor changes the layers' version. The arithmetic is unsigned and wraps on
      // overflow.
      version = (version ^ bits) * 1099511628211ull;
    }
  }
  // Room for the shadows, which fall 3 px right and down.
  x1 += 3;
  y1 += 3;
  // Kept in square pieces of whole cells, made as they first come into view: a whole floor at once would take
  // longer than a frame.
  constexpr double kTrozo = 20 * 24;
  // The view in map coordinates. With desX = -600 and a floor starting at 0, the view begins at
  // 600, so the first piece drawn is number 1, which starts at 480.
  const double vx0 = -desX, vy0 = -desY, vx1 = vx0 + c.width(), vy1 = vy0 + c.height();
  const int c0 = static_cast<int>(std::floor((std::max(vx0, x0) - x0) / kTrozo));
  const int r0 = static_cast<int>(std::floor((std::max(vy0, y0) - y0) / kTrozo));
  for (int r = r0; y0 + r * kTrozo < std::min(vy1, y1); ++r)
    for (int k = c0; x0 + k * kTrozo < std::min(vx1, x1); ++k) {
      const double ox = x0 + k * kTrozo, oy = y0 + r * kTrozo;
      const int n = static_cast<int>(kTrozo);
      // Scrolling changes only where the piece is placed; its name, version and content stay the
      // same.
      c.layer("rocas " + std::to_string(k) + "," + std::to_string(r), n, n, ox + desX, oy + desY, version,
              [&](engine::Canvas& l) {
                // The joints lie on the map's cells, so they scroll with the rock.
                if (losas) dibujar_losas(l, -ox, -oy);
                // Every rock is offered to each piece, and dibujar_roca drops those out of reach.
                // Its margin of 24 px lets the shadow of a rock in the next piece cross the seam.
                for (const Roca& roca : rocas) dibujar_roca(l, roca.x - ox, roca.y - oy, roca.w, roca.h);
              });
    }
}

void dibujar_barrera(engine::Canvas& c, double x, double y, double w, double h, bool solo_enemigos) {
  if (x + w < 0 || y + h < 0 || x > c.width() || y > c.height()) return;
  // A barrier for enemies only is a thin line at half opacity across the middle, with no body or
  // shadow.
  if (solo_enemigos) {
    caja(c, x + 2, y + h / 2 - 1, x + w - 3, y + h / 2, {150, 120, 70}, 0.5);
  } else {
    caja(c, x + 3, y + 3, x + w + 2, y + h + 2, engine::black, kSombra);
    caja(c, x, y, x + w - 1, y + h - 1, {60, 50, 70});
    // A barrier 24 px wide gets four bars, at 3, 9, 15 and 21.
    for (double bx = x + 3; bx < x + w - 2; bx += 6) caja(c, bx, y + 1, bx + 2, y + h - 2, {230, 180, 60});
    caja(c, x, y + 4, x + w - 1, y + 6, {200, 150, 40});
    caja(c, x, y + h - 7, x + w - 1, y + h - 5, {200, 150, 40});
  }
  restaurar(c);
}

void dibujar_escalera(engine::Canvas& c, double x, double y) {
  caja(c, x + 3, y + 3, x + 26, y + 26, engine::black, kSombra);
  caja(c, x, y, x + 23, y + 23, {210, 200, 170});
  // Each step lies 5 px lower, starts 2 px further in and is 15 darker, going from 90 down to 45.
  // The darkest channel is 45 - 20 = 25, so the unsigned bytes never go below zero.
  for (int k = 0; k < 4; ++k) {
    const double sy = y + 3 + 5 * k;
    const auto tono = static_cast<std::uint8_t>(90 - 15 * k);
    caja(c, x + 3 + 2 * k, sy, x + 20, sy + 3,
         {tono, static_cast<std::uint8_t>(tono - 10), static_cast<std::uint8_t>(tono - 20)});
  }
  caja(c, x, y, x + 23, y + 1, {250, 240, 210});
  restaurar(c);
}

void dibujar_moneda(engine::Canvas& c, double x, double y, double frame) {
  static constexpr double anchos[4] = {7, 5, 2, 5};
  // The widths narrow and widen again like a turning coin. The mask keeps the index from 0 to 3:
  // frame 6.4 gives 2, the coin seen edge-on.
  const double rx = anchos[static_cast<int>(std::floor(frame)) & 3];
  disco(c, x + 15, y + 15, rx, 7, engine::black, kSombra);
  disco(c, x + 12, y + 12, rx, 7, {200, 150, 20});
  // Edge-on, rx - 2 is 0, so the bright face is held at a radius of 1.
  disco(c, x + 12, y + 12, std::max(1.0, rx - 2), 5, {250, 210, 60});
  restaurar(c);
}

void dibujar_huevo(engine::Canvas& c, double x, double y, double frame, bool marcado) {
  if (marcado) {
    // Each frame is about a quarter of a wave, so the glow runs through 0.35, 0.60, 0.35 and 0.10.
    const double a = 0.35 + 0.25 * std::sin(frame * 1.57);
    disco(c, x + 12, y + 12, 11, 12, {170, 80, 220}, a);
  }
  disco(c, x + 15, y + 16, 7, 9, engine::black, kSombra);
  disco(c, x + 12, y + 13, 7, 9, {245, 235, 205});
  caja(c, x + 9, y + 9, x + 10, y + 10, {150, 120, 90});
  caja(c, x + 14, y + 13, x + 15, y + 14, {150, 120, 90});
  caja(c, x + 10, y + 17, x + 11, y + 18, {150, 120, 90});
  restaurar(c);
}

void dibujar_trampa(engine::Canvas& c, double x, double y, double frame) {
  // The spikes stand at the corners on odd frames and at the sides on even ones, which reads as
  // spinning.
  const bool giro = static_cast<int>(std::floor(frame)) % 2 == 1;
  disco(c, x + 15, y + 15, 8, 8, engine::black, kSombra);
  disco(c, x + 12, y + 12, 8, 8, {170, 30, 30});
  const engine::Color punta{240, 230, 220};
  if (giro) {
    caja(c, x + 2, y + 2, x + 5, y + 5, punta);
    caja(c, x + 18, y + 2, x + 21, y + 5, punta);
    caja(c, x + 2, y + 18, x + 5, y + 21, punta);
    caja(c, x + 18, y + 18, x + 21, y + 21, punta);
  } else {
    caja(c, x + 10, y, x + 13, y + 3, punta);
    caja(c, x + 10, y + 20, x + 13, y + 23, punta);
    caja(c, x, y + 10, x + 3, y + 13, punta);
    caja(c, x + 20, y + 10, x + 23, y + 13, punta);
  }
  disco(c, x + 12, y + 12, 3, 3, {255, 200, 60});
  restaurar(c);
}

void dibujar_monstruo(engine::Canvas& c, double x, double y, int dir, double frame) {
  const double bob = static_cast<int>(std::floor(frame)) % 2 == 1 ? 1 : 0;
  const double by = y + bob;
  disco(c, x + 15, by + 16, 9, 8, engine::black, kSombra);
  caja(c, x + 5, by + 2, x + 7, by + 6, {90, 30, 110});
  caja(c, x + 16, by + 2, x + 18, by + 6, {90, 30, 110});
  disco(c, x + 12, by + 13, 9, 8, {120, 50, 150});
  // The eyes shift toward the heading: 0 right, 1 up, 2 left, 3 down.
  const double ex = dir == 0 ? 3 : dir == 2 ? -3 : 0;
  const double ey = dir == 1 ? -2 : dir == 3 ? 2 : 0;
  // Facing up shows the back of the head, so no eyes are drawn.
  if (dir != 1) {
    caja(c, x + 7 + ex, by + 10 + ey, x + 10 + ex, by + 13 + ey, engine::white);
    caja(c, x + 14 + ex, by + 10 + ey, x + 17 + ex, by + 13 + ey, engine::white);
    // The pupils move 1 px more than the whites when looking sideways: heading right, the white
    // starts at x + 10 and the pupil at x + 12, against its leading edge.
    caja(c, x + 8 + ex + ex / 3, by + 11 + ey, x + 9 + ex + ex / 3, by + 12 + ey, {200, 20, 30});
    caja(c, x + 15 + ex + ex / 3, by + 11 + ey, x + 16 + ex + ex / 3, by + 12 + ey, {200, 20, 30});
  }
  caja(c, x + 5, by + 19, x + 8, by + 21, {80, 25, 100});
  caja(c, x + 16, by + 19, x + 19, by + 21, {80, 25, 100});
  restaurar(c);
}

void dibujar_flecha(engine::Canvas& c, double x, double y, int dir, double alpha) {
  // A triangle pointing right, one span a column, turned to dir.
  auto espiga = [&](int k, int largo, engine::Color col, double a) {
    // The lengths passed in are even, so the span is centred on the cell: the base of 28 runs from
    // -2 to 25, the tip of 2 from 11 to 12.
    const double u = 4 + k, v0 = 12 - largo / 2, v1 = v0 + largo - 1;
    switch (dir) {
      case 0:
        caja(c, x + u, y + v0, x + u, y + v1, col, a);
        break;
      case 2:
        caja(c, x + 23 - u, y + v0, x + 23 - u, y + v1, col, a);
        break;
      case 1:
        caja(c, x + v0, y + 23 - u, x + v1, y + 23 - u, col, a);
        break;
      default:
        caja(c, x + v0, y + u, x + v1, y + u, col, a);
        break;
    }
  };
  for (int k = 0; k < 16; ++k) espiga(k, std::max(2, 2 * (16 - k) - 4), {40, 40, 40}, 0.45 * alpha);
  // The white arrow lies inside the dark one: at k = 1 the spans are 20 and 26 long, which leaves
  // a rim of 3 px on each side.
  for (int k = 1; k < 14; ++k) espiga(k, std::max(2, 2 * (15 - k) - 8), engine::white, 0.85 * alpha);
  restaurar(c);
}

void dibujar_telon(engine::Canvas& c, double x, double y, double w, double h) {
  caja(c, x, y, x + w - 1, y + h - 1, {70, 30, 90});
  for (double bx = x + 8; bx < x + w - 4; bx += 16) caja(c, bx, y, bx + 5, y + h - 1, {95, 45, 120});
  // The gold bands come after the folds so that they cross over them.
  caja(c, x, y, x + w - 1, y + 3, {230, 180, 60});
  caja(c, x, y + h - 4, x + w - 1, y + h - 1, {230, 180, 60});
  restaurar(c);
}

void dibujar_losas(engine::Canvas& c, double desX, double desY) {
  // The floor keeps the offset from 0 up to 24 for negative scrolls too: -30 gives -30 + 48 = 18,
  // so the first line is never missed at the left or top edge.
  const double ox = desX - std::floor(desX / 24) * 24, oy = desY - std::floor(desY / 24) * 24;
  for (double gx = ox; gx < c.width(); gx += 24) caja(c, gx, 0, gx, c.height() - 1, engine::black, 0.08);
  for (double gy = oy; gy < c.height(); gy += 24) caja(c, 0, gy, c.width() - 1, gy, engine::black, 0.08);
  restaurar(c);
}

void dibujar_placa(engine::Canvas& c, double x1, double y1, double x2, double y2) {
  // Kept as a picture: a translucent fill costs several times a copy.
  const int w = static_cast<int>(std::lround(x2 - x1 + 1)), h = static_cast<int>(std::lround(y2 - y1 + 1));
  // The size is part of the name, so plates of equal size share a layer and others don't clash.
  // The corners are inclusive: rows 0 to 47 make a picture 48 high.
  c.layer("placa " + std::to_string(w) + "x" + std::to_string(h), w, h, x1, y1,
          [](engine::Canvas& l) { caja(l, 0, 0, l.width() - 1, l.height() - 1, {245, 238, 220}, 0.82); });
  restaurar(c);
}

}  // namespace qm
