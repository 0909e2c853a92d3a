// Procedural interface art: element colours and symbols, buttons, page arrows and dots, the list cursor,
// bar buttons, header pieces, gauges, hearts, food and the "icon_<word>" tiles.
#include <cmath>
#include <string>

#include "platform/art_families.hpp"

namespace platform::art_detail {

using namespace paint;

namespace {
// Used wherever a full turn is divided up: sun rays, flower petals, windmill arms and the wavy hem
// in element_symbol. Angles are in radians, and since y grows downwards on the canvas, a positive
// angle turns clockwise on screen.
constexpr double kPi = 3.14159265358979323846;
constexpr Col kLine = rgb(58, 66, 96);
constexpr Col kWhite = rgb(255, 255, 255);
constexpr Col kBar = rgb(44, 50, 70);
}  // namespace

// The double modulo folds any int into 0..8, negatives included, because % in C++ keeps the sign
// of the left operand. For e = -1, -1 % 9 is -1, adding 9 gives 8, and the last colour is used; e
// = 9 wraps to 0. The table order has to stay in step with element_accent and the cases of
// element_symbol.
Col element_colour(int e) {
  static const Col c[9] = {rgb(86, 162, 234), rgb(240, 110, 60),  rgb(118, 208, 168),
                           rgb(184, 134, 82), rgb(252, 214, 90),  rgb(110, 86, 158),
                           rgb(226, 146, 218), rgb(78, 88, 182),  rgb(156, 166, 182)};
  return c[((e % 9) + 9) % 9];
}

// Second colour for the same index, folded in the same way, so an element out of range still gets
// a colour and an accent from the same row.
Col element_accent(int e) {
  static const Col c[9] = {rgb(44, 98, 196),   rgb(255, 208, 72),  rgb(236, 252, 240),
                           rgb(112, 164, 72),  rgb(255, 250, 226), rgb(226, 70, 104),
                           rgb(255, 236, 252), rgb(255, 226, 120), rgb(226, 130, 70)};
  return c[((e % 9) + 9) % 9];
}

// Draws into the painter it is given, centred on (cx, cy) and scaled by r. Shapes are signed
// distances, negative inside, so std::min joins two shapes, std::max intersects them and
// std::max(a, -b) takes b out of a. The four numbers after each function bound the area to be
// filled. Hand it an empty layer, as element_strip does, because the last case erases pixels.
void element_symbol(Painter& p, int e, double cx, double cy, double r, Col c) {
  switch (((e % 9) + 9) % 9) {
    case 0:  // a drop
      p.fill([&](double x, double y) { return sd_drop(x, y, cx, cy + r * 0.3, r * 0.62, 0.6, r * 1.2); }, cx - r,
             cy - r, cx + r, cy + r, c);
      break;
    case 1:  // a flame with a hollow core
      p.fill([&](double x, double y) {
        // A tall drop and a smaller one leaning to its left are joined into one flame, so the
        // colour is laid down once even where the two overlap.
        double outer = std::min(sd_drop(x, y, cx, cy + r * 0.35, r * 0.6, 0.5, r * 1.25),
                                sd_drop(x, y, cx - r * 0.35, cy + r * 0.45, r * 0.35, 0.4, r * 0.8, -0.5));
        double core = sd_drop(x, y, cx, cy + r * 0.5, r * 0.28, 0.3, r * 0.55);
        // Hollows the flame. A point 2 inside the outer shape and 1 inside the core gives max(-2,
        // 1) = 1, which is outside, so whatever lies underneath shows through.
        return std::max(outer, -core);
      }, cx - r, cy - r, cx + r, cy + r, c);
      break;
    case 2:  // gusts
      for (int i = 0; i < 3; ++i) {
        double y = cy - r * 0.5 + i * r * 0.5;
        // The middle gust reaches further right, to 0.55r against 0.25r for its neighbours, so the
        // three curls don't stack in a column.
        double x0 = cx - r * 0.85, x1 = cx + r * (i == 1 ? 0.55 : 0.25);
        p.capsule(x0, y, x1, y, r * 0.11, c);
        // The curl's centre sits r * 0.2 above the end of the line and its radius is also r * 0.2,
        // so the arc passes through the line's end. Both use r * 0.11 for thickness, which hides
        // the join. The parameter is called yy because y already holds the height of the gust.
        p.fill([&](double x, double yy) { return sd_arc(x, yy, x1, y - r * 0.2, r * 0.2, 1.6, r * 0.11, true); },
               x1 - r * 0.5, y - r * 0.6, x1 + r * 0.5, y + r * 0.3, c);
      }
      break;
    case 3:  // mountains
      // Both peaks stand on the same base line and overlap between cx - 0.2r and cx + 0.25r, which
      // makes them read as one ridge.
      p.triangle({cx - r * 0.95, cy + r * 0.6}, {cx + r * 0.25, cy + r * 0.6}, {cx - r * 0.35, cy - r * 0.55}, c);
      p.triangle({cx - r * 0.2, cy + r * 0.6}, {cx + r * 0.95, cy + r * 0.6}, {cx + r * 0.38, cy - r * 0.8}, c);
      break;
    case 4:  // a sun
      p.circle(cx, cy, r * 0.42, c);
      for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees. A ray starts at 0.62r less its own rounding of 0.09r, so
        // about 0.11r of empty space remains between it and the disc that ends at 0.42r.
        double a = i * kPi / 4;
        p.capsule(cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, cx + std::cos(a) * r * 0.9,
                  cy + std::sin(a) * r * 0.9, r * 0.09, c);
      }
      break;
    case 5:  // a crescent moon
      p.fill([&](double x, double y) {
        // The disc taken away is shifted up and to the right by about 0.455r. With its radius of
        // 0.62r it reaches 1.075r, past the moon's edge at 0.78r, so the bite opens the rim and
        // leaves a crescent instead of a ring.
        return std::max(sd_circle(x, y, cx, cy, r * 0.78), -sd_circle(x, y, cx + r * 0.38, cy - r * 0.25, r * 0.62));
      }, cx - r, cy - r, cx + r, cy + r, c);
      break;
    case 6: {  // a little ghost
      auto sdf = [&](double x, double y) {
        double body = std::min(sd_circle(x, y, cx, cy - r * 0.15, r * 0.55),
                               sd_rrect(x, y, cx - r * 0.55, cy - r * 0.15, cx + r * 0.55, cy + r * 0.55, 0.5));
        // Across the body the first factor runs from -1 to 1, so the sine covers one and a half
        // waves, 0.12r high. Where w is negative the hem rises and notches the bottom; where it is
        // positive the straight edge of the rounded rectangle is the limit.
        double w = std::sin((x - cx) / (r * 0.55) * kPi * 1.5) * r * 0.12;
        double hem = y - (cy + r * 0.55 + w);
        double eyes = std::min(sd_ellipse(x, y, cx - r * 0.2, cy - r * 0.15, r * 0.1, r * 0.15),
                               sd_ellipse(x, y, cx + r * 0.2, cy - r * 0.15, r * 0.1, r * 0.15));
        // The intersection with the hem has to come before the eyes are removed, and both are done
        // in the distance itself, so this case needs no change of blend mode.
        return std::max(std::max(body, hem), -eyes);
      };
      p.fill(sdf, cx - r, cy - r, cx + r, cy + r, c);
      break;
    }
    case 7:  // stars
      p.fill([&](double x, double y) { return sd_star(x, y, cx - r * 0.1, cy + r * 0.1, r * 0.75, 0.38, 4); },
             cx - r, cy - r, cx + r, cy + r, c);
      // The small star fits wholly in the upper right quarter, up to 0.9r across and 0.85r up, so
      // the area to fill is cut down to that quarter.
      p.fill([&](double x, double y) { return sd_star(x, y, cx + r * 0.6, cy - r * 0.55, r * 0.3, 0.4, 4); },
             cx, cy - r, cx + r, cy, c);
      break;
    // After the folding above, 8 is the one value left for this branch. The hexagon is the cube's
    // silhouette, and its three inner edges have to be erased afterwards since a single flat
    // colour can't show them.
    default:  // a cube
      p.polygon({{cx, cy - r * 0.85}, {cx + r * 0.78, cy - r * 0.42}, {cx + r * 0.78, cy + r * 0.45},
                 {cx, cy + r * 0.88}, {cx - r * 0.78, cy + r * 0.45}, {cx - r * 0.78, cy - r * 0.42}},
                c);
      p.set_blend(Blend::Erase);
      p.capsule(cx, cy, cx, cy + r * 0.8, r * 0.06, c);
      p.capsule(cx, cy, cx + r * 0.72, cy - r * 0.38, r * 0.06, c);
      p.capsule(cx, cy, cx - r * 0.72, cy - r * 0.38, r * 0.06, c);
      // The blend mode stays set on the painter between calls, so it is put back to Over here;
      // otherwise whatever the caller drew next would erase too.
      p.set_blend(Blend::Over);
      break;
  }
}

namespace {

// ---- Symbols: flat shapes in one colour, holes cut through (for tiles, bar buttons and badges) ----

using SymbolFn = void (*)(Painter&, double, double, double, Col);

// Symbols have one colour, so inner detail is made by removing paint. Whatever lies between cut
// and uncut takes away what is already on the painter, background included, hence the separate
// layers in icon_tile and header_insurance. Order matters: paint the solid parts first, then cut,
// then uncut before adding parts that sit inside a hole.
void cut(Painter& p) { p.set_blend(Blend::Erase); }
// Returns to Over, not to the mode that was set before cut, so a symbol expects to be entered with
// the painter in Over.
void uncut(Painter& p) { p.set_blend(Blend::Over); }

// Two round lobes over a triangle pointing down. The lobes meet by plain std::min, which keeps the
// notch between them sharp, while smin rounds the seam with the triangle over about r * 0.12. The
// lobes reach exactly cx - r and cx + r (0.48 + 0.52). Shared by the flat symbol and heart_image,
// so a change here alters both.
double heart_sdf(double x, double y, double cx, double cy, double r) {
  double a = sd_circle(x, y, cx - r * 0.48, cy - r * 0.22, r * 0.52);
  double b = sd_circle(x, y, cx + r * 0.48, cy - r * 0.22, r * 0.52);
  double t = sd_triangle(x, y, {cx - r * 0.95, cy - r * 0.02}, {cx + r * 0.95, cy - r * 0.02}, {cx, cy + r * 0.92});
  return smin(std::min(a, b), t, r * 0.12);
}

void sym_heart(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) { return heart_sdf(x, y, cx, cy, r); }, cx - r, cy - r, cx + r, cy + r, c);
}
// Adding a positive amount to a signed distance pulls the outline inwards, here by r * 0.04.
// Subtracting would swell it, as sym_home does with its roof.
void sym_star(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) { return sd_star(x, y, cx, cy + r * 0.08, r, 0.45) + r * 0.04; }, cx - r, cy - r,
         cx + r, cy + r, c);
}
void sym_coin(Painter& p, double cx, double cy, double r, Col c) {
  p.circle(cx, cy, r * 0.85, c);
  cut(p);
  // The absolute distance to a circle, less a half width, makes a ring. This one runs from 0.55r
  // to 0.69r, so the erased groove leaves a rim outside it, up to 0.85r, and a solid middle for
  // the slot. Several symbols below build their rings the same way.
  p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, cx, cy, r * 0.62)) - r * 0.07; }, cx - r, cy - r,
         cx + r, cy + r, c);
  p.rrect(cx - r * 0.12, cy - r * 0.35, cx + r * 0.12, cy + r * 0.35, r * 0.1, c);
  uncut(p);
}
void sym_egg(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    // Stretching x by k narrows the shape above the centre and widens it below. At dy = -0.45r, k
    // is 1.09 and the half width about 0.54r; at dy = +0.45r, k is 0.91 and it is about 0.65r. The
    // clamp holds k between 0.82 and 1.18 for points beyond the egg.
    double dy = y - cy, k = 1 + 0.18 * std::clamp(-dy / (r * 0.9), -1.0, 1.0);
    // Where k is over 1 the stretched x makes distances too large, so dividing by k brings them
    // back near true scale.
    return sd_ellipse((x - cx) * k, dy, 0, 0, r * 0.68, r * 0.9) / std::max(k, 1.0);
  }, cx - r, cy - r, cx + r, cy + r, c);
}
void sym_food(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    // Keeps the lower half of an ellipse: above the line cy + 0.05r the second term is positive
    // and wins the max. The rim drawn next covers the flat cut.
    return std::max(sd_ellipse(x, y, cx, cy + r * 0.05, r * 0.95, r * 0.75), cy + r * 0.05 - y);
  }, cx - r, cy, cx + r, cy + r, c);
  p.rrect(cx - r, cy - r * 0.05, cx + r, cy + r * 0.2, r * 0.1, c);
  p.circle(cx - r * 0.45, cy - r * 0.25, r * 0.26, c);
  p.circle(cx + r * 0.45, cy - r * 0.25, r * 0.26, c);
  p.circle(cx, cy - r * 0.45, r * 0.28, c);
}
void sym_cross_med(Painter& p, double cx, double cy, double r, Col c) {
  p.rrect(cx - r * 0.28, cy - r * 0.85, cx + r * 0.28, cy + r * 0.85, r * 0.12, c);
  p.rrect(cx - r * 0.85, cy - r * 0.28, cx + r * 0.85, cy + r * 0.28, r * 0.12, c);
}
void sym_sleep(Painter& p, double cx, double cy, double r, Col c) {
  // Glyphs are five cells wide and seven tall, placed by their top left corner. The large Z ends
  // at cx - 0.85r + 5 * 0.2r = cx + 0.15r, just short of the small one starting at cx + 0.2r.
  double cell = r * 0.2;
  p.glyph('Z', cx - r * 0.85, cy - r * 0.35, cell, c);
  p.glyph('Z', cx + r * 0.2, cy - r * 0.9, cell * 0.65, c);
}
void sym_mail(Painter& p, double cx, double cy, double r, Col c) {
  p.rrect(cx - r * 0.95, cy - r * 0.62, cx + r * 0.95, cy + r * 0.62, r * 0.12, c);
  // The flap is two erased strokes from the upper corners that meet at the same point, cy + 0.12r,
  // and show up as a V cut in the solid envelope.
  cut(p);
  p.capsule(cx - r * 0.78, cy - r * 0.45, cx, cy + r * 0.12, r * 0.08, c);
  p.capsule(cx + r * 0.78, cy - r * 0.45, cx, cy + r * 0.12, r * 0.08, c);
  uncut(p);
}
void sym_gift(Painter& p, double cx, double cy, double r, Col c) {
  // Box and lid overlap between cy - 0.15r and cy - 0.05r. The horizontal cut further down runs
  // through that overlap and parts them, and the upright cut makes the ribbon across both.
  p.rrect(cx - r * 0.75, cy - r * 0.15, cx + r * 0.75, cy + r * 0.85, r * 0.08, c);
  p.rrect(cx - r * 0.9, cy - r * 0.45, cx + r * 0.9, cy - r * 0.05, r * 0.08, c);
  p.fill([&](double x, double y) {
    return std::min(sd_ellipse_rot(x, y, cx - r * 0.3, cy - r * 0.65, r * 0.3, r * 0.16, -0.5),
                    sd_ellipse_rot(x, y, cx + r * 0.3, cy - r * 0.65, r * 0.3, r * 0.16, 0.5));
  }, cx - r, cy - r, cx + r, cy, c);
  cut(p);
  p.rrect(cx - r * 0.1, cy - r * 0.45, cx + r * 0.1, cy + r * 0.85, 0, c);
  p.rrect(cx - r * 0.9, cy - r * 0.12, cx + r * 0.9, cy - r * 0.04, 0, c);
  uncut(p);
}
void sym_lock(Painter& p, double cx, double cy, double r, Col c) {
  // The shackle is a ring with its lower part removed at cy - 0.1r. The body starts higher, at cy
  // - 0.15r, so the two overlap by 0.05r and no gap opens between them.
  p.fill([&](double x, double y) {
    return std::max(std::fabs(sd_circle(x, y, cx, cy - r * 0.2, r * 0.45)) - r * 0.12, y - (cy - r * 0.1));
  }, cx - r, cy - r, cx + r, cy, c);
  p.rrect(cx - r * 0.72, cy - r * 0.15, cx + r * 0.72, cy + r * 0.85, r * 0.15, c);
  cut(p);
  p.circle(cx, cy + r * 0.25, r * 0.15, c);
  p.rrect(cx - r * 0.06, cy + r * 0.25, cx + r * 0.06, cy + r * 0.55, 0, c);
  uncut(p);
}
void sym_check(Painter& p, double cx, double cy, double r, Col c) {
  p.capsule(cx - r * 0.7, cy, cx - r * 0.2, cy + r * 0.5, r * 0.16, c);
  p.capsule(cx - r * 0.2, cy + r * 0.5, cx + r * 0.75, cy - r * 0.6, r * 0.16, c);
}
void sym_cross(Painter& p, double cx, double cy, double r, Col c) {
  p.capsule(cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6, r * 0.16, c);
  p.capsule(cx + r * 0.6, cy - r * 0.6, cx - r * 0.6, cy + r * 0.6, r * 0.16, c);
}
void sym_clock(Painter& p, double cx, double cy, double r, Col c) {
  p.circle(cx, cy, r * 0.88, c);
  // Clearing the disc out to 0.68r leaves a rim 0.2r thick. The hands are painted after uncut,
  // into the emptied face; drawn before the cut they would be wiped away with it.
  cut(p);
  p.circle(cx, cy, r * 0.68, c);
  uncut(p);
  p.capsule(cx, cy, cx, cy - r * 0.48, r * 0.09, c);
  p.capsule(cx, cy, cx + r * 0.35, cy + r * 0.12, r * 0.09, c);
}
// The offsets centre the glyph: with a cell of 0.24r, 0.6r is two and a half cells and 0.84r is
// three and a half, half of the five by seven grid. Change the cell and both offsets have to
// follow.
void sym_question(Painter& p, double cx, double cy, double r, Col c) { p.glyph('?', cx - r * 0.6, cy - r * 0.84, r * 0.24, c); }
void sym_info(Painter& p, double cx, double cy, double r, Col c) {
  p.circle(cx, cy - r * 0.6, r * 0.17, c);
  p.rrect(cx - r * 0.15, cy - r * 0.25, cx + r * 0.15, cy + r * 0.8, r * 0.08, c);
}
void sym_plus(Painter& p, double cx, double cy, double r, Col c) {
  p.capsule(cx - r * 0.7, cy, cx + r * 0.7, cy, r * 0.16, c);
  p.capsule(cx, cy - r * 0.7, cx, cy + r * 0.7, r * 0.16, c);
}
void sym_minus(Painter& p, double cx, double cy, double r, Col c) { p.capsule(cx - r * 0.7, cy, cx + r * 0.7, cy, r * 0.16, c); }
void sym_trophy(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    // The ellipse would run from cy - 1.65r to cy + 0.25r. The second term flattens it at cy +
    // 0.2r, and the top of the fill area at cy - r bounds the mouth of the cup.
    return std::max(sd_ellipse(x, y, cx, cy - r * 0.7, r * 0.6, r * 0.95), y - (cy + r * 0.2));
  }, cx - r, cy - r, cx + r, cy + r * 0.3, c);
  p.fill([&](double x, double y) {
    // Two rings centred near the cup's sides. Their inner halves merge with the cup, so what
    // remains visible is a pair of handles.
    return std::min(std::fabs(sd_circle(x, y, cx - r * 0.62, cy - r * 0.35, r * 0.25)) - r * 0.07,
                    std::fabs(sd_circle(x, y, cx + r * 0.62, cy - r * 0.35, r * 0.25)) - r * 0.07);
  }, cx - r, cy - r, cx + r, cy, c);
  p.rrect(cx - r * 0.1, cy + r * 0.1, cx + r * 0.1, cy + r * 0.6, 0, c);
  p.rrect(cx - r * 0.5, cy + r * 0.55, cx + r * 0.5, cy + r * 0.85, r * 0.08, c);
}
void sym_music(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) { return sd_ellipse_rot(x, y, cx - r * 0.3, cy + r * 0.55, r * 0.32, r * 0.24, -0.4); },
         cx - r, cy, cx + r, cy + r, c);
  p.rrect(cx - r * 0.05, cy - r * 0.8, cx + r * 0.08, cy + r * 0.55, 0, c);
  p.fill([&](double x, double y) { return sd_drop(x, y, cx + r * 0.05, cy - r * 0.55, r * 0.22, 0.3, r * 0.6, 2.4); },
         cx - r, cy - r, cx + r, cy, c);
}
void sym_sound(Painter& p, double cx, double cy, double r, Col c) {
  p.polygon({{cx - r * 0.85, cy - r * 0.3}, {cx - r * 0.45, cy - r * 0.3}, {cx, cy - r * 0.75},
             {cx, cy + r * 0.75}, {cx - r * 0.45, cy + r * 0.3}, {cx - r * 0.85, cy + r * 0.3}},
            c);
  for (int i = 0; i < 2; ++i) {
    // Radii of 0.4r and 0.75r for the two waves. The second term in the max below keeps just what
    // lies right of cx + 0.15r, which turns the rings into arcs and leaves a gap to the speaker,
    // whose right edge is at cx.
    double rr = r * (0.4 + 0.35 * i);
    p.fill([&](double x, double y) {
      double d = std::fabs(sd_circle(x, y, cx, cy, rr)) - r * 0.08;
      return std::max(d, cx + r * 0.15 - x);
    }, cx, cy - r, cx + r, cy + r, c);
  }
}
void sym_shield(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    double top = sd_rrect(x, y, cx - r * 0.75, cy - r * 0.85, cx + r * 0.75, cy + r * 0.1, r * 0.15);
    double tip = sd_ellipse(x, y, cx, cy + r * 0.05, r * 0.75, r * 0.85);
    // Works out as the rounded rectangle joined with the ellipse's lower half, below cy + 0.05r.
    // Both are 0.75r wide to each side, so the straight flanks run into the curved point without a
    // step.
    return std::max(std::min(top, tip), std::min(top, std::max(tip, cy + r * 0.05 - y)));
  }, cx - r, cy - r, cx + r, cy + r, c);
  cut(p);
  p.rrect(cx - r * 0.09, cy - r * 0.55, cx + r * 0.09, cy + r * 0.45, 0, c);
  p.rrect(cx - r * 0.42, cy - r * 0.2, cx + r * 0.42, cy - r * 0.02, 0, c);
  uncut(p);
}
void sym_key(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, cx - r * 0.45, cy, r * 0.35)) - r * 0.12; },
         cx - r, cy - r, cx, cy + r, c);
  p.capsule(cx - r * 0.1, cy, cx + r * 0.85, cy, r * 0.11, c);
  p.rrect(cx + r * 0.45, cy, cx + r * 0.6, cy + r * 0.38, 0, c);
  p.rrect(cx + r * 0.7, cy, cx + r * 0.85, cy + r * 0.3, 0, c);
}
// The pages share their edge at cx and would merge into one shape, so the spine is erased along
// it. The text lines are mirrored pairs that slope towards the spine, one pair at cy - 0.2r and
// one at cy + 0.1r.
void sym_book(Painter& p, double cx, double cy, double r, Col c) {
  p.polygon({{cx - r * 0.9, cy - r * 0.65}, {cx, cy - r * 0.5}, {cx, cy + r * 0.8}, {cx - r * 0.9, cy + r * 0.6}}, c);
  p.polygon({{cx + r * 0.9, cy - r * 0.65}, {cx, cy - r * 0.5}, {cx, cy + r * 0.8}, {cx + r * 0.9, cy + r * 0.6}}, c);
  cut(p);
  p.capsule(cx, cy - r * 0.5, cx, cy + r * 0.8, r * 0.05, c);
  for (int i = 0; i < 2; ++i) {
    double y = cy - r * 0.2 + i * r * 0.3;
    p.capsule(cx - r * 0.7, y - r * 0.1, cx - r * 0.2, y, r * 0.05, c);
    p.capsule(cx + r * 0.7, y - r * 0.1, cx + r * 0.2, y, r * 0.05, c);
  }
  uncut(p);
}
void sym_sword(Painter& p, double cx, double cy, double r, Col c) {
  p.polygon({{cx - r * 0.16, cy + r * 0.3}, {cx - r * 0.16, cy - r * 0.6}, {cx, cy - r * 0.95},
             {cx + r * 0.16, cy - r * 0.6}, {cx + r * 0.16, cy + r * 0.3}},
            c);
  p.capsule(cx - r * 0.5, cy + r * 0.35, cx + r * 0.5, cy + r * 0.35, r * 0.1, c);
  p.capsule(cx, cy + r * 0.4, cx, cy + r * 0.75, r * 0.1, c);
  p.circle(cx, cy + r * 0.85, r * 0.13, c);
}
void sym_home(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    // Taking r * 0.04 off the distance pushes the outline out by that much and rounds the roof's
    // corners.
    return sd_triangle(x, y, {cx - r * 0.98, cy - r * 0.05}, {cx + r * 0.98, cy - r * 0.05}, {cx, cy - r * 0.9}) -
           r * 0.04;
  }, cx - r, cy - r, cx + r, cy, c);
  p.rrect(cx - r * 0.68, cy - r * 0.2, cx + r * 0.68, cy + r * 0.85, r * 0.05, c);
  cut(p);
  // The door's cut goes on to cy + 0.9r, past the wall's foot at cy + 0.85r, so no thin sill is
  // left below it.
  p.rrect(cx - r * 0.2, cy + r * 0.25, cx + r * 0.2, cy + r * 0.9, r * 0.08, c);
  uncut(p);
}
void sym_bag(Painter& p, double cx, double cy, double r, Col c) {
  // Just the top of this ring stays visible as a handle, since the body painted next starts at cy
  // - 0.45r, near the ring's centre.
  p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, cx, cy - r * 0.5, r * 0.32)) - r * 0.09; },
         cx - r, cy - r, cx + r, cy, c);
  p.rrect(cx - r * 0.78, cy - r * 0.45, cx + r * 0.78, cy + r * 0.88, r * 0.28, c);
  cut(p);
  p.rrect(cx - r * 0.78, cy - r * 0.02, cx + r * 0.78, cy + r * 0.06, 0, c);
  p.rrect(cx - r * 0.3, cy + r * 0.2, cx + r * 0.3, cy + r * 0.55, r * 0.08, c);
  uncut(p);
  // Refills the middle of the pocket erased above, leaving an outline 0.12r wide at the sides and
  // 0.08r above and below. It has to come after uncut, or it would erase instead of paint.
  p.rrect(cx - r * 0.18, cy + r * 0.28, cx + r * 0.18, cy + r * 0.47, r * 0.05, c);
}
void sym_shop(Painter& p, double cx, double cy, double r, Col c) {
  p.rrect(cx - r * 0.82, cy - r * 0.2, cx + r * 0.82, cy + r * 0.85, r * 0.05, c);
  p.rrect(cx - r * 0.95, cy - r * 0.85, cx + r * 0.95, cy - r * 0.45, r * 0.08, c);
  // Scallops of the awning, 0.475r apart with a radius of 0.24r, so neighbours just touch (0.48
  // against 0.475) and form an unbroken edge. The three stripes erased below use the same spacing.
  for (int i = 0; i < 4; ++i) p.circle(cx - r * 0.71 + i * r * 0.475, cy - r * 0.42, r * 0.24, c);
  cut(p);
  p.rrect(cx - r * 0.6, cy + r * 0.05, cx - r * 0.1, cy + r * 0.85, r * 0.05, c);
  p.rrect(cx + r * 0.1, cy + r * 0.05, cx + r * 0.6, cy + r * 0.45, r * 0.05, c);
  for (int i = 0; i < 3; ++i)
    p.rrect(cx - r * 0.5 + i * r * 0.475 - r * 0.04, cy - r * 0.85, cx - r * 0.5 + i * r * 0.475 + r * 0.04,
            cy - r * 0.45, 0, c);
  uncut(p);
}
void sym_user(Painter& p, double cx, double cy, double r, Col c) {
  p.circle(cx, cy - r * 0.38, r * 0.4, c);
  p.fill([&](double x, double y) {
    // The shoulders are the upper half of an ellipse, cut flat at its own centre line, cy + 0.9r.
    return std::max(sd_ellipse(x, y, cx, cy + r * 0.9, r * 0.85, r * 0.75), y - (cy + r * 0.9));
  }, cx - r, cy, cx + r, cy + r, c);
}
void sym_globe(Painter& p, double cx, double cy, double r, Col c) {
  p.circle(cx, cy, r * 0.88, c);
  cut(p);
  p.fill([&](double x, double y) { return std::fabs(sd_ellipse(x, y, cx, cy, r * 0.38, r * 0.88)) - r * 0.06; }, cx - r,
         cy - r, cx + r, cy + r, c);
  p.rrect(cx - r * 0.88, cy - r * 0.05, cx + r * 0.88, cy + r * 0.05, 0, c);
  p.rrect(cx - r * 0.05, cy - r * 0.88, cx + r * 0.05, cy + r * 0.88, 0, c);
  uncut(p);
}
void sym_gear(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    double a = std::atan2(y - cy, x - cx);
    // Eight teeth, because cos(a * 8) peaks eight times per turn. Multiplying by 3 and clamping
    // flattens the peaks and steepens the flanks, so the radius sits near 0.88r on a tooth and
    // 0.64r in a gap. The jump of atan2 from pi to -pi doesn't show, as the cosine is equal on
    // both sides.
    double teeth = std::clamp(std::cos(a * 8) * 3, -1.0, 1.0) * r * 0.12;
    return std::max(sd_circle(x, y, cx, cy, r * 0.76 + teeth), -sd_circle(x, y, cx, cy, r * 0.28));
  }, cx - r, cy - r, cx + r, cy + r, c);
}
void sym_up(Painter& p, double cx, double cy, double r, Col c) {
  p.triangle({cx - r * 0.75, cy}, {cx + r * 0.75, cy}, {cx, cy - r * 0.85}, c);
  p.rrect(cx - r * 0.28, cy - r * 0.05, cx + r * 0.28, cy + r * 0.85, r * 0.06, c);
}
void sym_compass(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, cx, cy, r * 0.8)) - r * 0.1; }, cx - r, cy - r,
         cx + r, cy + r, c);
  // A needle with four points, turned by 0.35 so that it doesn't line up with the axes. The pin at
  // its centre is erased last, since it has to go through the finished needle.
  p.fill([&](double x, double y) { return sd_star(x, y, cx, cy, r * 0.62, 0.28, 4, 0.35); }, cx - r, cy - r, cx + r,
         cy + r, c);
  cut(p);
  p.circle(cx, cy, r * 0.1, c);
  uncut(p);
}
void sym_map(Painter& p, double cx, double cy, double r, Col c) {
  p.polygon({{cx - r * 0.9, cy - r * 0.6}, {cx - r * 0.3, cy - r * 0.8}, {cx + r * 0.3, cy - r * 0.6},
             {cx + r * 0.9, cy - r * 0.8}, {cx + r * 0.9, cy + r * 0.6}, {cx + r * 0.3, cy + r * 0.8},
             {cx - r * 0.3, cy + r * 0.6}, {cx - r * 0.9, cy + r * 0.8}},
            c);
  cut(p);
  p.capsule(cx - r * 0.3, cy - r * 0.7, cx - r * 0.3, cy + r * 0.6, r * 0.05, c);
  p.capsule(cx + r * 0.3, cy - r * 0.6, cx + r * 0.3, cy + r * 0.7, r * 0.05, c);
  uncut(p);
}

// ---- The first run's zone emblems and answer pictures ----

void sym_meadow(Painter& p, double cx, double cy, double r, Col c) {
  // Two rolling hills, a flower on the nearer one and a note in the air: the meadow that sings.
  p.fill([&](double x, double y) {
    double hills = std::min(sd_ellipse(x, y, cx - r * 0.45, cy + r * 0.95, r * 0.75, r * 0.5),
                            sd_ellipse(x, y, cx + r * 0.45, cy + r * 1.0, r * 0.8, r * 0.62));
    // Flattens both hills on one ground line at cy + 0.9r, though their ellipses have different
    // centres and heights.
    return std::max(hills, y - (cy + r * 0.9));
  }, cx - r, cy, cx + r, cy + r, c);
  const double fx = cx + r * 0.35, fy = cy - r * 0.2;
  p.capsule(fx, fy, fx, cy + r * 0.45, r * 0.07, c);
  for (int i = 0; i < 5; ++i) {
    // Petals stand 72 degrees apart. Subtracting a quarter turn puts the first one straight up, y
    // being downwards.
    double a = i * 2 * kPi / 5 - kPi / 2;
    p.circle(fx + std::cos(a) * r * 0.24, fy + std::sin(a) * r * 0.24, r * 0.17, c);
  }
  cut(p);
  // The stem starts at the flower's centre, so this cut comes after stem and petals and clears the
  // end of the stem as well.
  p.circle(fx, fy, r * 0.09, c);
  uncut(p);
  p.ellipse(cx - r * 0.62, cy - r * 0.02, r * 0.17, r * 0.13, c);
  p.capsule(cx - r * 0.48, cy - r * 0.05, cx - r * 0.48, cy - r * 0.72, r * 0.06, c);
  p.capsule(cx - r * 0.48, cy - r * 0.72, cx - r * 0.22, cy - r * 0.55, r * 0.07, c);
}
void sym_peak(Painter& p, double cx, double cy, double r, Col c) {
  // A summit under a star, its snow line cut out.
  p.triangle({cx - r * 0.95, cy + r * 0.8}, {cx + r * 0.7, cy + r * 0.8}, {cx - r * 0.15, cy - r * 0.45}, c);
  p.triangle({cx + r * 0.05, cy + r * 0.8}, {cx + r * 0.95, cy + r * 0.8}, {cx + r * 0.5, cy + r * 0.1}, c);
  cut(p);
  // The four strokes share their end points and go from one slope of the large peak to the other,
  // which separates the snow cap completely. For instance the left slope is at about cx - 0.54r
  // when y is cy + 0.16r, next to the first point.
  p.capsule(cx - r * 0.55, cy + r * 0.16, cx - r * 0.32, cy + r * 0.02, r * 0.06, c);
  p.capsule(cx - r * 0.32, cy + r * 0.02, cx - r * 0.15, cy + r * 0.16, r * 0.06, c);
  p.capsule(cx - r * 0.15, cy + r * 0.16, cx + r * 0.02, cy + r * 0.02, r * 0.06, c);
  p.capsule(cx + r * 0.02, cy + r * 0.02, cx + r * 0.22, cy + r * 0.14, r * 0.06, c);
  uncut(p);
  p.fill([&](double x, double y) { return sd_star(x, y, cx + r * 0.55, cy - r * 0.58, r * 0.34, 0.42); },
         cx + r * 0.1, cy - r, cx + r, cy - r * 0.15, c);
}
void sym_forest(Painter& p, double cx, double cy, double r, Col c) {
  // Three firs and the tiny bodies drifting between them.
  auto tree = [&](double tx, double top, double w) {
    // Height from the tip to a foot line common to the three firs: 1.47r for the middle one, 0.82r
    // for those at the sides. The upper tier ends at 0.55h and the lower begins at 0.25h, so they
    // overlap. The trunk starts one pixel above the foot to avoid a seam.
    const double h = cy + r * 0.62 - top;
    p.triangle({tx - w, top + h * 0.55}, {tx + w, top + h * 0.55}, {tx, top}, c);
    p.triangle({tx - w * 1.2, top + h}, {tx + w * 1.2, top + h}, {tx, top + h * 0.25}, c);
    p.rrect(tx - w * 0.22, top + h - 1, tx + w * 0.22, cy + r * 0.9, 0.5, c);
  };
  tree(cx - r * 0.55, cy - r * 0.2, r * 0.3);
  tree(cx + r * 0.55, cy - r * 0.2, r * 0.3);
  tree(cx, cy - r * 0.85, r * 0.38);
  p.circle(cx - r * 0.78, cy - r * 0.62, r * 0.1, c);
  p.circle(cx + r * 0.72, cy - r * 0.75, r * 0.12, c);
  p.circle(cx + r * 0.35, cy - r * 0.45, r * 0.07, c);
}
void sym_chocolate(Painter& p, double cx, double cy, double r, Col c) {
  // A bar of squares with one corner bitten off.
  p.set_xf(Xf::rotate_about(cx, cy, -0.35));
  p.fill([&](double x, double y) {
    double bar = sd_rrect(x, y, cx - r * 0.55, cy - r * 0.85, cx + r * 0.55, cy + r * 0.85, r * 0.12);
    double bite = sd_circle(x, y, cx + r * 0.55, cy - r * 0.85, r * 0.32);
    // The bite is a circle centred on the bar's upper right corner, so it takes a quarter of a
    // disc out of it.
    return std::max(bar, -bite);
  }, cx - r * 1.2, cy - r * 1.2, cx + r * 1.2, cy + r * 1.2, c);
  cut(p);
  p.capsule(cx, cy - r * 0.72, cx, cy + r * 0.72, r * 0.05, c);
  // With i at -1 and 1 this gives two crosswise grooves; together with the lengthwise one they
  // divide the bar into two columns of three squares.
  for (int i = -1; i <= 1; i += 2) p.capsule(cx - r * 0.45, cy + i * r * 0.3, cx + r * 0.45, cy + i * r * 0.3, r * 0.05, c);
  uncut(p);
  p.reset_xf();
}
void sym_cream(Painter& p, double cx, double cy, double r, Col c) {
  // A swirl of whipped cream in a cup.
  p.polygon({{cx - r * 0.75, cy + r * 0.15}, {cx + r * 0.75, cy + r * 0.15}, {cx + r * 0.5, cy + r * 0.9},
             {cx - r * 0.5, cy + r * 0.9}},
            c);
  p.ellipse(cx, cy - r * 0.02, r * 0.72, r * 0.26, c);
  p.ellipse(cx, cy - r * 0.34, r * 0.52, r * 0.22, c);
  p.ellipse(cx, cy - r * 0.6, r * 0.32, r * 0.18, c);
  p.triangle({cx - r * 0.16, cy - r * 0.66}, {cx + r * 0.16, cy - r * 0.66}, {cx + r * 0.08, cy - r * 0.95}, c);
  // The tiers overlap and have one colour, so they would merge into a blob; these three strokes
  // erase the seams between cup and swirls.
  cut(p);
  p.capsule(cx - r * 0.7, cy + r * 0.16, cx + r * 0.7, cy + r * 0.16, r * 0.06, c);
  p.capsule(cx - r * 0.46, cy - r * 0.17, cx + r * 0.46, cy - r * 0.17, r * 0.045, c);
  p.capsule(cx - r * 0.28, cy - r * 0.46, cx + r * 0.28, cy - r * 0.46, r * 0.04, c);
  uncut(p);
}

// ---- The adventure and mission pages ----

void sym_dragon(Painter& p, double cx, double cy, double r, Col c) {
  // A dragon's head from the front: long horns, finned cheeks, slanted eyes and nostrils cut out.
  p.polygon({{cx - r * 0.5, cy - r * 0.4}, {cx + r * 0.5, cy - r * 0.4}, {cx + r * 0.45, cy + r * 0.3},
             {cx + r * 0.22, cy + r * 0.9}, {cx - r * 0.22, cy + r * 0.9}, {cx - r * 0.45, cy + r * 0.3}},
            c);
  // side is -1 for the left and 1 for the right and multiplies each x offset, so horn and cheek
  // fin are written once and mirrored exactly. The eyes and nostrils below use the same trick.
  for (int side = -1; side <= 1; side += 2) {
    p.triangle({cx + side * r * 0.48, cy - r * 0.3}, {cx + side * r * 0.18, cy - r * 0.42},
               {cx + side * r * 0.8, cy - r * 1.0}, c);
    p.triangle({cx + side * r * 0.44, cy - r * 0.15}, {cx + side * r * 0.4, cy + r * 0.3},
               {cx + side * r * 0.98, cy + r * 0.02}, c);
  }
  cut(p);
  for (int side = -1; side <= 1; side += 2) {
    p.capsule(cx + side * r * 0.34, cy - r * 0.14, cx + side * r * 0.12, cy + r * 0.02, r * 0.075, c);
    p.circle(cx + side * r * 0.1, cy + r * 0.64, r * 0.055, c);
  }
  uncut(p);
}
void sym_medal(Painter& p, double cx, double cy, double r, Col c) {
  // A medal on its ribbon, a star struck in it.
  p.polygon({{cx - r * 0.6, cy - r * 0.95}, {cx - r * 0.25, cy - r * 0.95}, {cx + r * 0.05, cy - r * 0.2},
             {cx - r * 0.3, cy - r * 0.2}},
            c);
  p.polygon({{cx + r * 0.6, cy - r * 0.95}, {cx + r * 0.25, cy - r * 0.95}, {cx - r * 0.05, cy - r * 0.2},
             {cx + r * 0.3, cy - r * 0.2}},
            c);
  p.fill([&](double x, double y) {
    // The star is removed inside this one distance, which doesn't erase paint already laid down.
    // It works because the ribbons end at cy - 0.2r, above the star's top at about cy - 0.06r;
    // longer ribbons would show through the star. The disc reaches up to cy - 0.3r and covers
    // their ends.
    return std::max(sd_circle(x, y, cx, cy + r * 0.3, r * 0.6),
                    -sd_star(x, y, cx, cy + r * 0.32, r * 0.38, 0.42));
  }, cx - r, cy - r * 0.4, cx + r, cy + r, c);
}

// The ten missions' places, in the order of the list: the valley farm, the shadow cave, the lake, the windmill,
// the temple of light, the great tree, the harbour, the mines, the cliff's whirlwind and the volcano.
void sym_barn(Painter& p, double cx, double cy, double r, Col c) {
  p.polygon({{cx - r * 0.8, cy - r * 0.15}, {cx, cy - r * 0.85}, {cx + r * 0.8, cy - r * 0.15},
             {cx + r * 0.8, cy + r * 0.8}, {cx - r * 0.8, cy + r * 0.8}},
            c);
  cut(p);
  p.rrect(cx - r * 0.32, cy + r * 0.1, cx + r * 0.32, cy + r * 0.8, 0.5, c);
  p.circle(cx, cy - r * 0.32, r * 0.13, c);
  uncut(p);
  // Braces painted back into the doorway after uncut. They stay within the hole, 0.3r against
  // 0.32r to each side.
  p.capsule(cx - r * 0.3, cy + r * 0.12, cx + r * 0.3, cy + r * 0.78, r * 0.06, c);
  p.capsule(cx + r * 0.3, cy + r * 0.12, cx - r * 0.3, cy + r * 0.78, r * 0.06, c);
}
void sym_cave(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    // Rock and mouth are upper halves of two ellipses with the same centre and ground line, so the
    // entrance reaches the ground with no strip of rock below. The eyes are then painted in the
    // hollow.
    double rock = std::max(sd_ellipse(x, y, cx, cy + r * 0.8, r * 0.95, r * 1.45), y - (cy + r * 0.8));
    double mouth = std::max(sd_ellipse(x, y, cx, cy + r * 0.8, r * 0.45, r * 0.85), y - (cy + r * 0.8));
    return std::max(rock, -mouth);
  }, cx - r, cy - r, cx + r, cy + r, c);
  p.ellipse(cx - r * 0.15, cy + r * 0.35, r * 0.07, r * 0.1, c);
  p.ellipse(cx + r * 0.15, cy + r * 0.35, r * 0.07, r * 0.1, c);
}
void sym_lake(Painter& p, double cx, double cy, double r, Col c) {
  for (int i = 0; i < 3; ++i) {
    double y = cy - r * 0.5 + i * r * 0.5;
    for (int k = 0; k < 3; ++k) {
      double x = cx - r * 0.6 + k * r * 0.6;
      // Three rows of three equal arcs. The parameters are px and py because x and y hold the
      // centre of the current wave.
      p.fill([&](double px, double py) { return sd_arc(px, py, x, y + r * 0.2, r * 0.3, 1.2, r * 0.08, false); },
             x - r * 0.4, y - r * 0.25, x + r * 0.4, y + r * 0.3, c);
    }
  }
}
void sym_windmill(Painter& p, double cx, double cy, double r, Col c) {
  p.polygon({{cx - r * 0.22, cy - r * 0.1}, {cx + r * 0.22, cy - r * 0.1}, {cx + r * 0.38, cy + r * 0.9},
             {cx - r * 0.38, cy + r * 0.9}},
            c);
  for (int i = 0; i < 4; ++i) {
    // Arms at 45, 135, 225 and 315 degrees around a hub at cy - 0.25r, an X rather than a plus, so
    // that none of them hides along the tower.
    double a = kPi / 4 + i * kPi / 2;
    double ex = cx + std::cos(a) * r * 0.85, ey = cy - r * 0.25 + std::sin(a) * r * 0.85;
    p.capsule(cx, cy - r * 0.25, ex, ey, r * 0.08, c);
    // The arm's direction turned by a quarter, 0.16r long. Adding it to two of the sail's corners
    // hangs the cloth on the same side of each arm, so the wheel seems to turn one way.
    double nx = -std::sin(a) * r * 0.16, ny = std::cos(a) * r * 0.16;
    p.polygon({{cx + std::cos(a) * r * 0.3, cy - r * 0.25 + std::sin(a) * r * 0.3},
               {ex, ey},
               {ex + nx, ey + ny},
               {cx + std::cos(a) * r * 0.3 + nx, cy - r * 0.25 + std::sin(a) * r * 0.3 + ny}},
              c);
  }
  cut(p);
  p.rrect(cx - r * 0.1, cy + r * 0.55, cx + r * 0.1, cy + r * 0.9, 0.5, c);
  uncut(p);
}
void sym_temple(Painter& p, double cx, double cy, double r, Col c) {
  p.triangle({cx - r * 0.9, cy - r * 0.3}, {cx + r * 0.9, cy - r * 0.3}, {cx, cy - r * 0.85}, c);
  p.rrect(cx - r * 0.85, cy - r * 0.3, cx + r * 0.85, cy - r * 0.15, 0.3, c);
  // The parts are kept apart by empty space instead of cuts: the columns start 0.05r below the
  // beam and end 0.05r above the step.
  for (int i = 0; i < 4; ++i) {
    double x = cx - r * 0.6 + i * r * 0.4;
    p.rrect(x - r * 0.09, cy - r * 0.1, x + r * 0.09, cy + r * 0.65, 0.3, c);
  }
  p.rrect(cx - r * 0.95, cy + r * 0.7, cx + r * 0.95, cy + r * 0.88, 0.3, c);
  cut(p);
  p.circle(cx, cy - r * 0.5, r * 0.1, c);
  uncut(p);
}
void sym_tree(Painter& p, double cx, double cy, double r, Col c) {
  p.circle(cx, cy - r * 0.35, r * 0.5, c);
  p.circle(cx - r * 0.45, cy - r * 0.05, r * 0.35, c);
  p.circle(cx + r * 0.45, cy - r * 0.05, r * 0.35, c);
  p.polygon({{cx - r * 0.16, cy}, {cx + r * 0.16, cy}, {cx + r * 0.22, cy + r * 0.7}, {cx - r * 0.22, cy + r * 0.7}}, c);
  // The roots spread under the ground.
  p.capsule(cx - r * 0.2, cy + r * 0.65, cx - r * 0.75, cy + r * 0.9, r * 0.08, c);
  p.capsule(cx + r * 0.2, cy + r * 0.65, cx + r * 0.75, cy + r * 0.9, r * 0.08, c);
  p.capsule(cx, cy + r * 0.65, cx, cy + r * 0.95, r * 0.08, c);
}
void sym_anchor(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, cx, cy - r * 0.7, r * 0.17)) - r * 0.06; },
         cx - r * 0.3, cy - r, cx + r * 0.3, cy - r * 0.4, c);
  p.capsule(cx, cy - r * 0.5, cx, cy + r * 0.8, r * 0.09, c);
  p.capsule(cx - r * 0.4, cy - r * 0.3, cx + r * 0.4, cy - r * 0.3, r * 0.08, c);
  p.fill([&](double x, double y) { return sd_arc(x, y, cx, cy + r * 0.1, r * 0.68, 1.1, r * 0.09, true); },
         cx - r, cy - r * 0.2, cx + r, cy + r, c);
  p.triangle({cx - r * 0.78, cy + r * 0.2}, {cx - r * 0.45, cy + r * 0.3}, {cx - r * 0.7, cy - r * 0.05}, c);
  p.triangle({cx + r * 0.78, cy + r * 0.2}, {cx + r * 0.45, cy + r * 0.3}, {cx + r * 0.7, cy - r * 0.05}, c);
}
void sym_pick(Painter& p, double cx, double cy, double r, Col c) {
  p.capsule(cx - r * 0.65, cy + r * 0.8, cx + r * 0.35, cy - r * 0.3, r * 0.1, c);
  p.fill([&](double x, double y) { return sd_arc(x, y, cx + r * 0.45, cy + r * 0.2, r * 0.85, 0.75, r * 0.11, false); },
         cx - r, cy - r, cx + r, cy + r * 0.2, c);
  p.fill([&](double x, double y) { return sd_star(x, y, cx + r * 0.55, cy + r * 0.55, r * 0.3, 0.45, 4); },
         cx + r * 0.2, cy + r * 0.2, cx + r * 0.9, cy + r * 0.9, c);
}
void sym_whirl(Painter& p, double cx, double cy, double r, Col c) {
  // A funnel of wind narrowing down to its tail.
  const double widths[4] = {0.85, 0.62, 0.42, 0.25};
  for (int i = 0; i < 4; ++i) {
    double y = cy - r * 0.7 + i * r * 0.4;
    double x = cx + (i % 2 ? r * 0.1 : -r * 0.05);
    p.capsule(x - r * widths[i], y, x + r * widths[i], y, r * 0.1, c);
  }
  p.capsule(cx + r * 0.05, cy + r * 0.55, cx - r * 0.1, cy + r * 0.9, r * 0.09, c);
}
void sym_volcano(Painter& p, double cx, double cy, double r, Col c) {
  p.polygon({{cx - r * 0.95, cy + r * 0.85}, {cx - r * 0.25, cy - r * 0.2}, {cx + r * 0.25, cy - r * 0.2},
             {cx + r * 0.95, cy + r * 0.85}},
            c);
  for (int i = -1; i <= 1; ++i)
    p.capsule(cx + i * r * 0.15, cy - r * 0.35, cx + i * r * 0.45, cy - r * 0.85, r * 0.08, c);
  cut(p);
  // The channel starts at the crater's rim, cy - 0.2r, so it is open at the top and runs down into
  // the cone like lava.
  p.polygon({{cx - r * 0.22, cy - r * 0.2}, {cx + r * 0.22, cy - r * 0.2}, {cx + r * 0.05, cy + r * 0.35},
             {cx - r * 0.1, cy + r * 0.05}},
            c);
  uncut(p);
}

// One row of the lookup table. The word is a view on a string literal, which lives as long as the
// program, so nothing has to be copied or freed.
struct SymbolEntry {
  std::string_view word;
  SymbolFn fn;
  Col tile;  // alpha 0: colour from the word
};

// Searched from the top with exact, case-sensitive comparison, so the words here are lower case
// and the first match wins. Synonyms get a row of their own and may differ in colour alone, such
// as "help" and "unknown". A word with an underscore, such as "mission_1", is found only as a
// whole: "mission_1_done" is split up and ends at "done", the check mark.
const SymbolEntry kSymbols[] = {
    {"heart", sym_heart, rgb(236, 96, 130)},
    {"love", sym_heart, rgb(236, 96, 130)},
    {"happy", sym_heart, rgb(236, 96, 130)},
    {"happiness", sym_heart, rgb(236, 96, 130)},
    {"star", sym_star, rgb(236, 180, 50)},
    {"protection", sym_star, rgb(236, 180, 50)},
    {"coin", sym_coin, rgb(224, 172, 44)},
    {"coins", sym_coin, rgb(224, 172, 44)},
    {"money", sym_coin, rgb(224, 172, 44)},
    {"wallet", sym_coin, rgb(224, 172, 44)},
    {"egg", sym_egg, rgb(120, 186, 170)},
    {"eggs", sym_egg, rgb(120, 186, 170)},
    {"incubator", sym_egg, rgb(120, 186, 170)},
    {"hungry", sym_food, rgb(236, 150, 60)},
    {"food", sym_food, rgb(236, 150, 60)},
    {"feed", sym_food, rgb(236, 150, 60)},
    {"sick", sym_cross_med, rgb(108, 176, 92)},
    {"medicine", sym_cross_med, rgb(108, 176, 92)},
    {"health", sym_cross_med, rgb(108, 176, 92)},
    {"tired", sym_sleep, rgb(90, 130, 210)},
    {"sleep", sym_sleep, rgb(90, 130, 210)},
    {"mail", sym_mail, rgb(90, 150, 210)},
    {"message", sym_mail, rgb(90, 150, 210)},
    {"messages", sym_mail, rgb(90, 150, 210)},
    {"inbox", sym_mail, rgb(90, 150, 210)},
    {"gift", sym_gift, rgb(220, 90, 110)},
    {"gifts", sym_gift, rgb(220, 90, 110)},
    {"present", sym_gift, rgb(220, 90, 110)},
    {"lock", sym_lock, rgb(120, 126, 146)},
    {"locked", sym_lock, rgb(120, 126, 146)},
    {"frozen", sym_lock, rgb(100, 160, 210)},
    {"check", sym_check, rgb(84, 176, 96)},
    {"ok", sym_check, rgb(84, 176, 96)},
    {"yes", sym_check, rgb(84, 176, 96)},
    {"saved", sym_check, rgb(84, 176, 96)},
    {"done", sym_check, rgb(84, 176, 96)},
    {"cross", sym_cross, rgb(214, 76, 76)},
    {"no", sym_cross, rgb(214, 76, 76)},
    {"close", sym_cross, rgb(214, 76, 76)},
    {"cancel", sym_cross, rgb(214, 76, 76)},
    {"error", sym_cross, rgb(214, 76, 76)},
    {"failed", sym_cross, rgb(214, 76, 76)},
    {"clock", sym_clock, rgb(110, 130, 190)},
    {"time", sym_clock, rgb(110, 130, 190)},
    {"timer", sym_clock, rgb(110, 130, 190)},
    {"question", sym_question, rgb(150, 110, 200)},
    {"help", sym_question, rgb(150, 110, 200)},
    {"unknown", sym_question, rgb(150, 150, 160)},
    {"info", sym_info, rgb(80, 150, 220)},
    {"plus", sym_plus, rgb(84, 176, 96)},
    {"add", sym_plus, rgb(84, 176, 96)},
    {"minus", sym_minus, rgb(214, 76, 76)},
    {"trophy", sym_trophy, rgb(226, 176, 50)},
    {"achievement", sym_trophy, rgb(226, 176, 50)},
    {"achievements", sym_trophy, rgb(226, 176, 50)},
    {"leaderboard", sym_trophy, rgb(226, 176, 50)},
    {"rank", sym_trophy, rgb(226, 176, 50)},
    {"music", sym_music, rgb(180, 110, 200)},
    {"sound", sym_sound, rgb(100, 150, 200)},
    {"effects", sym_sound, rgb(100, 150, 200)},
    {"shield", sym_shield, rgb(90, 140, 210)},
    {"insurance", sym_shield, rgb(90, 140, 210)},
    {"key", sym_key, rgb(210, 170, 60)},
    {"code", sym_key, rgb(210, 170, 60)},
    {"codes", sym_key, rgb(210, 170, 60)},
    {"book", sym_book, rgb(170, 110, 80)},
    {"album", sym_book, rgb(170, 110, 80)},
    {"encyclopedia", sym_book, rgb(170, 110, 80)},
    {"morvelary", sym_book, rgb(170, 110, 80)},
    {"sword", sym_sword, rgb(200, 90, 80)},
    {"battle", sym_sword, rgb(200, 90, 80)},
    {"attack", sym_sword, rgb(200, 90, 80)},
    {"home", sym_home, rgb(120, 170, 110)},
    {"refuge", sym_home, rgb(120, 170, 110)},
    {"keepers", sym_home, rgb(150, 120, 90)},
    {"bag", sym_bag, rgb(190, 130, 80)},
    {"inventory", sym_bag, rgb(190, 130, 80)},
    {"items", sym_bag, rgb(190, 130, 80)},
    {"shop", sym_shop, rgb(220, 120, 80)},
    {"store", sym_shop, rgb(220, 120, 80)},
    {"user", sym_user, rgb(110, 140, 200)},
    {"profile", sym_user, rgb(110, 140, 200)},
    {"account", sym_user, rgb(110, 140, 200)},
    {"rescuer", sym_user, rgb(110, 140, 200)},
    {"globe", sym_globe, rgb(70, 160, 200)},
    {"online", sym_globe, rgb(70, 160, 200)},
    {"web", sym_globe, rgb(70, 160, 200)},
    {"transfer", sym_globe, rgb(70, 160, 200)},
    {"gear", sym_gear, rgb(130, 136, 156)},
    {"settings", sym_gear, rgb(130, 136, 156)},
    {"config", sym_gear, rgb(130, 136, 156)},
    {"up", sym_up, rgb(84, 176, 96)},
    {"level", sym_up, rgb(84, 176, 96)},
    {"exp", sym_up, rgb(84, 176, 96)},
    {"compass", sym_compass, rgb(90, 160, 150)},
    {"hub", sym_compass, rgb(90, 160, 150)},
    {"adventure", sym_compass, rgb(90, 160, 150)},
    {"map", sym_map, rgb(150, 170, 90)},
    {"dungeon", sym_map, rgb(150, 170, 90)},
    {"meadow", sym_meadow, rgb(112, 184, 96)},
    {"peak", sym_peak, rgb(96, 108, 196)},
    {"forest", sym_forest, rgb(56, 136, 104)},
    {"chocolate", sym_chocolate, rgb(128, 78, 52)},
    {"cream", sym_cream, rgb(228, 150, 170)},
    {"dragon", sym_dragon, rgb(176, 64, 86)},
    {"gold", sym_medal, rgb(222, 170, 40)},
    {"silver", sym_medal, rgb(150, 160, 178)},
    {"mission_1", sym_barn, rgb(196, 100, 76)},
    {"mission_2", sym_cave, rgb(96, 84, 132)},
    {"mission_3", sym_lake, rgb(72, 148, 210)},
    {"mission_4", sym_windmill, rgb(170, 140, 92)},
    {"mission_5", sym_temple, rgb(214, 168, 60)},
    {"mission_6", sym_tree, rgb(84, 150, 84)},
    {"mission_7", sym_anchor, rgb(60, 110, 170)},
    {"mission_8", sym_pick, rgb(120, 112, 124)},
    {"mission_9", sym_whirl, rgb(110, 186, 190)},
    {"mission_10", sym_volcano, rgb(206, 84, 56)},
};

// The pointer goes into the static table, so it stays valid and the caller must not free it;
// nullptr means the word has no row.
const SymbolEntry* find_symbol(std::string_view word) {
  for (const auto& s : kSymbols)
    if (s.word == word) return &s;
  return nullptr;
}

// The symbol for a word: the whole word, else its first part that has one ("egg_care" -> egg).
const SymbolEntry* symbol_for(std::string_view word) {
  // The whole word goes first because splitting would break up names like "mission_10", whose
  // parts "mission" and "10" have no rows.
  if (const SymbolEntry* s = find_symbol(word)) return s;
  std::size_t start = 0;
  while (start < word.size()) {
    // For "very_sick" the first part is "very", which is passed over as a mere modifier, and the
    // second is "sick", which gives the medical cross. A double underscore yields an empty part
    // that matches nothing and the search goes on. An empty word never enters the loop.
    std::size_t us = word.find('_', start);
    std::string_view part = word.substr(start, us == std::string_view::npos ? std::string_view::npos : us - start);
    if (part != "very")
      if (const SymbolEntry* s = find_symbol(part)) return s;
    if (us == std::string_view::npos) break;
    start = us + 1;
  }
  return nullptr;
}

// The first letter or digit, upper case; '?' when there is none.
char first_letter(std::string_view s) {
  // Works byte by byte on plain ASCII, whatever the locale. The bytes of an accented letter in
  // UTF-8 fall outside these ranges and are skipped, as are underscores.
  for (char c : s) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  return '?';
}

// Derives a colour from the word alone, so an item with no colour of its own doesn't need a table
// entry. Hue takes any whole degree, saturation goes from 0.45 to 0.64 and value from 0.78 to
// 0.89, which keeps white lettering readable. The shifts take each part from different bits of the
// hash.
Col word_colour(std::string_view word) {
  std::uint64_t h = hash(word);
  return hsv(static_cast<double>(h % 360), 0.45 + (h >> 12) % 20 / 100.0, 0.78 + (h >> 20) % 12 / 100.0);
}

// ---- Images ----

Image icon_tile(std::string_view word) {
  constexpr int s = 32;
  const SymbolEntry* sym = symbol_for(word);
  // Two fallbacks in one: a word without a symbol and a symbol whose tile colour has alpha 0 both
  // get the colour made from the word.
  Col base = sym && sym->tile.a > 0 ? sym->tile : word_colour(word);
  // A "very_" prefix changes the tile's colour and adds the badge, while symbol_for drops it, so
  // "very_tired" has the same symbol as "tired".
  bool very = word.substr(0, 5) == "very_";
  if (very) base = adjust(base, -12, 1.25, 0.85);
  Painter p(s, s);
  Col line = shade(base, -0.5);
  p.outlined([&](double x, double y) { return sd_rrect(x, y, 1.5, 1.5, 30.5, 30.5, 7); }, 0, 0, s, s,
             [&](double, double y) { return mix(shade(base, 0.25), base, y / s); }, line, 1.2);
  // Atop paints only where the tile already has pixels, so the gloss can't spill past the rounded
  // corners.
  p.set_blend(Blend::Atop);
  p.rrect(4, 3, 28, 12, 5, alpha(rgb(255, 255, 255), 50));
  p.set_blend(Blend::Over);
  // The symbol gets a layer of its own for two reasons: its cuts would otherwise go through the
  // tile, and the same layer can be drawn twice, first tinted and offset as a shadow, then plain
  // on top.
  Painter glyph(s, s);
  if (sym) {
    sym->fn(glyph, 16, 16.5, 10.5, kWhite);
  } else {
    char ch = first_letter(word);
    // A cell of 3 makes the letter 15 by 21 pixels; half of that, 7.5 and 10.5, is taken from the
    // centre (16, 16.5).
    glyph.glyph(ch, 16 - 7.5, 16.5 - 10.5, 3, kWhite);
  }
  p.draw(glyph, 1, 1.2, 1, 1, alpha(line, 150));
  p.draw(glyph, 0, 0);
  if (very) {
    // An exclamation badge marks the stronger state.
    p.outlined([&](double x, double y) { return sd_circle(x, y, 25.5, 6.5, 5); }, 19, 0, 32, 13, rgb(255, 230, 90),
               line, 1.0);
    p.glyph('!', 25.5 - 2.5, 6.5 - 3.5, 1, line);
  }
  return to_image(p, 0, 0);
}

// The symbol goes straight onto an empty canvas, so its cuts become transparent holes and the bar
// behind shows through. With a radius of 15 around (24, 20) a margin of some 5 pixels remains
// above and below.
Image bar_button(SymbolFn fn) {
  Painter p(48, 40);
  fn(p, 24, 20, 15, kBar);
  return to_image(p, 0, 0);
}

Image button_frame() {
  constexpr int w = 92, h = 32;
  Painter p(w, h);
  p.outlined([&](double x, double y) { return sd_rrect(x, y, 1.5, 1.5, w - 1.5, h - 1.5, 10); }, 0, 0, w, h,
             [&](double, double y) { return mix(rgb(255, 255, 255), rgb(222, 230, 244), y / h); }, kLine, 1.6);
  // Both the light along the top and the shade along the bottom are confined to the button's own
  // pixels by Atop.
  p.set_blend(Blend::Atop);
  p.rrect(6, 4, w - 6, 11, 4, alpha(kWhite, 150));
  p.rrect(4, h - 7, w - 4, h - 3, 3, alpha(rgb(170, 184, 214), 120));
  p.set_blend(Blend::Over);
  return to_image(p, 0, 0);
}

Image arrow(bool right) {
  constexpr int w = 26, h = 34;
  Painter p(w, h);
  // The left arrow is the right one mirrored in the width of 26: x = 6 becomes 20 and x = 21
  // becomes 5. The highlight below follows, 10 against 16.
  std::vector<Pt> v = right ? std::vector<Pt>{{6, 5}, {21, 17}, {6, 29}} : std::vector<Pt>{{20, 5}, {5, 17}, {20, 29}};
  // Growing the triangle by 2.5 pixels rounds its corners and carries the tip from 21 to about
  // 23.5, still within the canvas.
  p.outlined([&](double x, double y) { return sd_polygon(x, y, v) - 2.5; }, 0, 0, w, h,
             [&](double, double y) { return mix(rgb(255, 236, 150), rgb(250, 184, 70), y / h); }, kLine, 1.6);
  p.set_blend(Blend::Atop);
  p.ellipse(right ? 10 : 16, 12, 4, 3, alpha(kWhite, 150));
  p.set_blend(Blend::Over);
  return to_image(p, 0, 0);
}

// The frame count also picks the style. With 2 the frames are empty and filled; with 3 they are
// empty, filled and current, the last one larger and golden. The empty dot is fainter in the set
// of three, with alpha 60 instead of 130.
Image dots(int frames) {
  std::vector<Painter> out;
  for (int f = 0; f < frames; ++f) {
    Painter p(12, 12);
    bool filled = f > 0;
    bool current = frames == 3 && f == 2;
    double r = current ? 5 : 4.2;
    Col fill = !filled ? alpha(kWhite, frames == 3 ? 60 : 130) : current ? rgb(255, 196, 64) : rgb(250, 250, 255);
    Col line = frames == 3 && !filled ? alpha(kLine, 140) : kLine;
    p.outlined([&](double x, double y) { return sd_circle(x, y, 6, 6, r); }, 0, 0, 12, 12, fill, line, 1.3);
    if (filled) p.circle(4.8, 4.6, 1.3, alpha(kWhite, 200));
    out.push_back(std::move(p));
  }
  return to_image(out, 0, 0);
}

Image cursor() {
  std::vector<Painter> out;
  for (int f = 0; f < 2; ++f) {
    Painter p(48, 48);
    // The second frame's ring sits 1.5 pixels further in, on a canvas of the same size and origin,
    // so alternating the frames makes the cursor pulse without moving.
    double in = f == 0 ? 1.5 : 3;
    Col gold = rgb(255, 200, 60);
    auto ring = [&](double x, double y) { return std::fabs(sd_rrect(x, y, in, in, 48 - in, 48 - in, 9)) - 1.6; };
    p.outlined(ring, 0, 0, 48, 48, gold, rgb(120, 80, 20), 1.0);
    // Corner sparkles.
    for (int k = 0; k < 2; ++k) {
      // The sparkles follow the inset: upper left at 4.5 and lower right at 43.5 in the first
      // frame, 6 and 42 in the second.
      double cx = k == 0 ? in + 3 : 48 - in - 3, cy = k == 0 ? in + 3 : 48 - in - 3;
      p.fill([&](double x, double y) { return sd_star(x, y, cx, cy, 4.5, 0.3, 4); }, cx - 5, cy - 5, cx + 5, cy + 5,
             rgb(255, 250, 220));
    }
    out.push_back(std::move(p));
  }
  return to_image(out, 0, 0);
}

Image heart_image() {
  std::vector<Painter> out;
  // One frame per colour, pink first and red second; the shape is identical, so swapping frames
  // changes nothing but the colour.
  const Col fills[2] = {rgb(255, 128, 168), rgb(236, 64, 96)};
  for (Col c : fills) {
    Painter p(18, 16);
    p.outlined([&](double x, double y) { return heart_sdf(x, y, 9, 8.2, 7.4); }, 0, 0, 18, 16, c,
               shade(c, -0.5), 1.2);
    p.set_blend(Blend::Atop);
    p.ellipse(5.6, 5.2, 2.2, 1.5, alpha(kWhite, 190));
    p.set_blend(Blend::Over);
    out.push_back(std::move(p));
  }
  return to_image(out, 0, 0);
}

Image food_image() {
  std::vector<Painter> out;
  constexpr int w = 28, h = 16;
  const Col bowl = rgb(222, 84, 72), kibble = rgb(176, 118, 64);
  for (int f = 0; f < 5; ++f) {
    Painter p(w, h);
    // Frame 0 is a full bowl and frame 4 an empty one, with 1, 0.75, 0.5, 0.25 and 0 of the meal
    // left. Dividing by 4.0 matters, as integer division would drop the steps in between.
    double fill = (4 - f) / 4.0;  // what is left of the meal
    if (fill > 0) {
      // The heap's half height goes from 6 pixels when full to 2.625 at a quarter. The base of 1.5
      // keeps the last portion visible above the rim.
      double ry = 1.5 + 4.5 * fill;
      p.outlined([&](double x, double y) { return sd_ellipse(x, y, 14, 8, 10.5, ry); }, 2, 8 - ry, 26, 10, kibble,
                 shade(kibble, -0.5), 1.0);
      // Seeded with a fixed word plus the frame number, so a frame gets the same pieces each time
      // it is drawn, while the frames differ from one another.
      Rng r(hash("kibble") + static_cast<std::uint64_t>(f));
      p.set_blend(Blend::Atop);
      for (int i = 0; i < 8; ++i) {
        // The three numbers are drawn one after another in a declaration, where the order is
        // fixed. As arguments of a single call their order of evaluation would be unspecified, and
        // another compiler could give a different picture.
        const double tono = r.real(-0.3, 0.25), y = r.real(8 - ry, 8), x = r.real(5, 23);
        p.circle(x, y, 1.3, shade(kibble, tono));
      }
      p.set_blend(Blend::Over);
    }
    auto body = [&](double x, double y) { return std::max(sd_ellipse(x, y, 14, 8, 12.5, 7), 8 - y); };
    p.outlined(body, 1, 8, 27, 15, [&](double, double y) { return mix(bowl, shade(bowl, -0.25), (y - 8) / 7); },
               shade(bowl, -0.55), 1.2);
    // The rim goes last, to hide both the lower part of the heap and the straight upper edge of
    // the bowl.
    p.outlined([&](double x, double y) { return sd_rrect(x, y, 1.5, 7, 26.5, 10, 1.5); }, 1, 6, 27, 11,
               shade(bowl, 0.25), shade(bowl, -0.55), 1.0);
    out.push_back(std::move(p));
  }
  // The origin is at the middle of the width, x = 14, so the bowl is placed by its centre
  // horizontally and by its top vertically.
  return to_image(out, w / 2, 0);
}

Image gauge(bool cover) {
  constexpr int w = 24;
  int h = cover ? 54 : 58;
  Painter p(w, h);
  // The cover is a plain dark slab, 18 pixels wide and 4 shorter than the gauge, and returns
  // before any of the gauge's own drawing.
  if (cover) {
    p.rrect(3, 0, w - 3, h, 2, rgb(70, 74, 92));
    return to_image(p, 0, 0);
  }
  p.outlined([&](double x, double y) { return sd_rrect(x, y, 1.5, 0.5, w - 1.5, h - 0.5, 7); }, 0, 0, w, h,
             rgb(250, 250, 252), kLine, 1.6);
  // Full at the top, red near empty at the bottom.
  p.fill([&](double x, double y) { return sd_rrect(x, y, 4, 2.5, w - 4, h - 3, 5); }, 3, 2, w - 3, h - 2,
         [&](double, double y) {
           // Two blends that meet in yellow at the middle, so there is no visible step: t = 0.25
           // is halfway from green to yellow, t = 0.75 halfway from yellow to red.
           double t = y / h;
           return t < 0.5 ? mix(rgb(110, 214, 96), rgb(250, 210, 70), t * 2) : mix(rgb(250, 210, 70), rgb(236, 80, 70), (t - 0.5) * 2);
         });
  p.set_blend(Blend::Atop);
  p.rrect(6, 4, 10, h - 6, 2, alpha(kWhite, 90));
  p.set_blend(Blend::Over);
  return to_image(p, 0, 0);
}

// Nine frames in element order, so the frame number is the element's index. The symbol is drawn on
// its own layer and then used twice, for shadow and shape; this also stops the cube's erased edges
// from cutting into the disc.
Image element_strip() {
  std::vector<Painter> out;
  for (int e = 0; e < 9; ++e) {
    Painter p(24, 24);
    Col c = element_colour(e);
    p.outlined([&](double x, double y) { return sd_circle(x, y, 12, 12, 10.5); }, 0, 0, 24, 24,
               [&](double, double y) { return mix(shade(c, 0.25), shade(c, -0.1), y / 24); }, shade(c, -0.55), 1.3);
    Painter sym(24, 24);
    element_symbol(sym, e, 12, 12, 7, kWhite);
    p.draw(sym, 0.7, 0.9, 1, 1, alpha(shade(c, -0.6), 140));
    p.draw(sym, 0, 0);
    out.push_back(std::move(p));
  }
  return to_image(out, 0, 0);
}

// A light envelope with dark flap lines. It doesn't use sym_mail, whose flap is cut out and would
// leave gaps in the light fill at this size.
Image header_mail() {
  Painter p(18, 13);
  Col fill = rgb(255, 252, 240);
  p.outlined([&](double x, double y) { return sd_rrect(x, y, 1, 1, 17, 12, 1.5); }, 0, 0, 18, 13, fill, kLine, 1.1);
  p.capsule(2, 2.5, 9, 7.5, 0.6, kLine);
  p.capsule(16, 2.5, 9, 7.5, 0.6, kLine);
  return to_image(p, 0, 0);
}

Image header_inbox() {
  Painter p(28, 24);
  sym_mail(p, 14, 12, 11, kBar);
  return to_image(p, 0, 0);
}

Image header_insurance() {
  Painter p(16, 18);
  Painter sym(16, 18);
  sym_shield(sym, 8, 9, 7.5, rgb(255, 255, 255));
  // Drawing the white shield with a tint turns it into the dark backing. The blue one on top has a
  // radius 1.3 smaller, which leaves a rim of about one pixel at the sides.
  p.draw(sym, 0, 0, 1, 1, kLine);
  Painter inner(16, 18);
  sym_shield(inner, 8, 9, 6.2, rgb(90, 150, 220));
  p.draw(inner, 0, 0);
  return to_image(p, 0, 0);
}

Image info_panel() {
  constexpr int w = 136, h = 196;
  Painter p(w, h);
  p.outlined([&](double x, double y) { return sd_rrect(x, y, 1.5, 1.5, w - 1.5, h - 1.5, 12); }, 0, 0, w, h,
             alpha(rgb(255, 251, 240), 240), rgb(120, 104, 90), 1.6);
  p.set_blend(Blend::Atop);
  // Eight faint rules, 20 pixels apart, from y = 28 to y = 168. They are 0.8 pixels thick, and
  // Atop keeps them on the panel.
  for (int i = 1; i < 9; ++i) p.rrect(10, 8 + i * 20.0, w - 10, 8.8 + i * 20.0, 0, alpha(rgb(200, 186, 168), 160));
  p.rrect(4, 4, w - 4, 14, 6, alpha(kWhite, 120));
  p.set_blend(Blend::Over);
  return to_image(p, 0, 0);
}

// The backup's result over the profile button: a save disk with a green tick, or with a red cross when the copy
// failed.
Image backup_icon(bool saved) {
  constexpr int s = 24;
  Painter p(s, s);
  const Col disk = rgb(92, 124, 184);
  p.outlined([&](double x, double y) {
    // The second term trims the upper right corner along a diagonal, where x - y exceeds 14.5:
    // from x = 16 on the top edge to y = 5 on the right edge, the usual notch of a floppy disk.
    return std::max(sd_rrect(x, y, 1.5, 1.5, 19.5, 20.5, 2.5), (x - y) - 14.5);
  }, 0, 0, 21, 22, disk, kLine, 1.2);
  p.rrect(5, 2.5, 14, 8.5, 1, rgb(240, 244, 252));
  p.rrect(6, 13, 15, 20, 1, shade(disk, -0.45));
  const Col badge = saved ? rgb(84, 176, 96) : rgb(214, 76, 76);
  // The badge overlaps the disk's lower right corner, so it is drawn after it, with a white
  // outline to set the two apart.
  p.outlined([&](double x, double y) { return sd_circle(x, y, 17.5, 17.5, 5.6); }, 11, 11, 24, 24, badge, kWhite,
             1.3);
  if (saved) {
    p.capsule(15, 17.6, 16.9, 19.6, 0.9, kWhite);
    p.capsule(16.9, 19.6, 20.2, 15.6, 0.9, kWhite);
  } else {
    p.capsule(15.3, 15.3, 19.7, 19.7, 0.9, kWhite);
    p.capsule(19.7, 15.3, 15.3, 19.7, 0.9, kWhite);
  }
  return to_image(p, 0, 0);
}

// The strip along the bottom of the rooms that place it: a quiet band, its origin at its bottom-left corner.
Image bottom_strip() {
  constexpr int w = 288, h = 21;
  Painter p(w, h);
  // The band is translucent and grows denser downwards, with alpha from 200 to 230, so the room
  // stays faintly visible behind it.
  p.vgradient(rgb(40, 46, 64, 200), rgb(24, 28, 40, 230));
  p.rrect(0, 0, w, 1, 0, alpha(kWhite, 70));
  return to_image(p, 0, h);
}

}  // namespace

// Uses the same lookup as icon_tile, so it tells in advance whether a tile will show a symbol or
// fall back to a letter. It expects the word without the "icon_" prefix.
bool icon_has_symbol(std::string_view word) { return symbol_for(word) != nullptr; }

// Maps an exact, case-sensitive name to its drawing function. An empty result means the name isn't
// a piece of interface art, which is different from an icon with an unknown word: "icon_zebra"
// still returns a tile with a Z.
std::optional<Image> draw_ui(std::string_view name) {
  if (name == "button") return button_frame();
  if (name == "arrow_left") return arrow(false);
  if (name == "arrow_right") return arrow(true);
  if (name == "page_dot") return dots(2);
  if (name == "slot_dot") return dots(3);
  if (name == "cursor") return cursor();
  if (name == "heart") return heart_image();
  if (name == "food") return food_image();
  if (name == "gauge") return gauge(false);
  if (name == "gauge_cover") return gauge(true);
  if (name == "element") return element_strip();
  if (name == "info_panel") return info_panel();
  if (name == "header_mail") return header_mail();
  if (name == "header_inbox") return header_inbox();
  if (name == "header_insurance") return header_insurance();
  if (name == "bar_inventory") return bar_button(sym_bag);
  if (name == "bar_hub") return bar_button(sym_compass);
  if (name == "bar_shop") return bar_button(sym_shop);
  if (name == "bar_profile") return bar_button(sym_user);
  if (name == "bar_home") return bar_button(sym_home);
  if (name == "backup_saved") return backup_icon(true);
  if (name == "backup_failed") return backup_icon(false);
  if (name == "anuncio_strip") return bottom_strip();
  constexpr std::string_view icon = "icon_";
  // The length check turns away a bare "icon_", so icon_tile never gets an empty word from here.
  // The part passed on is a view into name and needs name to live just for this call.
  if (name.substr(0, icon.size()) == icon && name.size() > icon.size()) return icon_tile(name.substr(icon.size()));
  return std::nullopt;
}

// A labelled placeholder for any name and size: a rounded tile in the name's own colour with its
// first letter. The same name gives the same colour whatever the size.
Image draw_generic(std::string_view name, int w, int h, bool centred) {
  Painter p(w, h);
  Col base = word_colour(name);
  Col line = shade(base, -0.5);
  double r = std::min(w, h) * 0.22;
  p.outlined([&](double x, double y) { return sd_rrect(x, y, 1.5, 1.5, w - 1.5, h - 1.5, r); }, 0, 0, w, h,
             [&](double, double y) { return mix(shade(base, 0.3), base, y / h); }, line, 1.2);
  char ch = first_letter(name);
  // The largest whole cell that leaves a margin around a glyph of five by seven: 32 by 32 gives
  // min(4, 3.2), rounded down to 3, so a letter of 15 by 21. Whole numbers keep the strokes even,
  // and the floor of 1 keeps a letter on very small tiles.
  double cell = std::max(1.0, std::floor(std::min(w / 8.0, h / 10.0)));
  p.glyph(ch, w / 2.0 - 2.5 * cell + 1, h / 2.0 - 3.5 * cell + 1, cell, alpha(line, 160));
  p.glyph(ch, w / 2.0 - 2.5 * cell, h / 2.0 - 3.5 * cell, cell, kWhite);
  // When centred, the origin is half the size in whole pixels, rounded down for odd sizes;
  // otherwise it is the top left corner.
  return to_image(p, centred ? w / 2 : 0, centred ? h / 2 : 0);
}

// Accepts digits alone: "007" gives 7, while a sign, a space or an empty string gives -1. No valid
// input is negative, so -1 can't be mistaken for a number. The limit of six digits caps the value
// at 999999, so the running total can't overflow an int.
int parse_number(std::string_view s) {
  if (s.empty() || s.size() > 6) return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace platform::art_detail
