// Procedural creature art: a symmetric figure per kind and form (normal, sick, eating), kind icons, the egg
// and its hatching, the stage-0 creature and the tomb.
#include <cmath>
#include <string>

#include "platform/art_families.hpp"

namespace platform::art_detail {

using namespace paint;

namespace {

// Turns an image name into a picture: draw_creature parses the name and picks a painter for a
// figure, a kind icon, the egg, its hatching or the tomb. A figure starts as a Figure record whose
// random choices come from generators seeded by kind and form, so equal inputs give equal
// pictures. layout must derive its geometry before body_sdf, top_at or a draw function reads it.
// paint_figure then layers the parts back to front and mirrors the left half last. Parts that
// switch the painter to Atop blending set it back to Over, because the next part relies on that.
constexpr double kPi = 3.14159265358979323846;
// Every figure shares one canvas, so all of them stand on the same ground line below the centred origin.
constexpr int kSize = 96;
// Half of kSize. It is the vertical axis the figures are built around, so left-side parts are
// placed at kC minus something.
constexpr double kC = 48;
// Leaves four pixels under the ground line for outlines. The breathing scale and the egg's tilt
// both pivot on this height, which keeps the contact point still between frames.
constexpr double kGround = 92;
constexpr Col kInk = rgb(34, 28, 44);
constexpr Col kWhite = rgb(255, 255, 255);

// The look changes the face. Sick also swaps the palette and adds a sweat drop, while body, wings
// and top keep the shape set by kind and form.
enum class Look { normal, sick, eating };

// Everything here is derived from a body and an accent colour, so a new tint needs a fresh
// make_palette call rather than an edit of body alone.
struct Palette {
  Col body, light, dark, line, belly, accent, cheek, iris;
};

// The outline is a darkened body colour pulled 35% towards a fixed dark violet, so outlines of
// differently coloured creatures still look related. The cheek is translucent (alpha 120); code
// that reuses it as a solid colour has to reset the alpha, as draw_top does.
Palette make_palette(Col body, Col accent) {
  Palette p;
  p.body = body;
  p.light = shade(body, 0.38);
  p.dark = shade(body, -0.22);
  p.line = mix(shade(body, -0.62), rgb(36, 26, 48), 0.35);
  p.belly = mix(shade(body, 0.6), accent, 0.15);
  p.accent = accent;
  p.cheek = rgb(255, 128, 150, 120);
  p.iris = adjust(body, 180, 0.9, 0.7);
  return p;
}

// Greens the body first and rebuilds the palette from it, so line, belly and iris follow the sick
// tint. The cheek is replaced afterwards because make_palette gives it a fixed pink. Sick faces
// show no cheeks, but draw_top still mixes this colour into the inner ears.
Palette sick_palette(const Palette& p) {
  Col body = mix(adjust(p.body, 0, 0.55, 1.0), rgb(176, 204, 150), 0.5);
  Palette s = make_palette(body, mix(p.accent, rgb(190, 210, 170), 0.5));
  s.cheek = rgb(150, 190, 120, 110);
  return s;
}

// What a figure is made of; everything is chosen once from the kind and form.
enum Top { top_none, top_pointy, top_round, top_long, top_horns, top_unihorn, top_antennae, top_crest,
           top_flame, top_leaf, top_fins, top_halo, top_count };
enum Wings { wings_none, wings_feather, wings_bat, wings_wisp };
enum Pattern { pat_none, pat_belly, pat_spots, pat_stripes, pat_stars, pat_rivets };

// The fields down to seed are choices; the derived ones below them are filled by layout. Changing
// bw, bh, shape or feet after layout leaves the derived values stale, so layout has to run again.
struct Figure {
  Palette pal;
  int element = 0;
  double bw = 30, bh = 30;  // body size
  int shape = 0;            // 0 blob, 1 pear, 2 drop, 3 rounded box, 4 head and body
  int eyes = 0;             // 0 dots, 1 whites, 2 arcs, 3 fierce, 4 shiny, 5 one eye
  int mouth = 0;            // 0 smile, 1 cat, 2 fang, 3 open
  int top = top_none;
  int wings = wings_none;
  int pattern = pat_none;
  bool arms = false, feet = true, cheeks = false;
  // The gap is a fraction of fw measured from the centre line to an eye; the scale multiplies the
  // radius in eye_radius before it is clamped.
  double eye_gap = 0.22, eye_scale = 1;
  // Feeds the pattern generator in draw_body, so that the spots and stars belong to this kind and
  // form.
  std::uint64_t seed = 0;

  // Derived geometry.
  double yb = 0, yt = 0;          // body bottom and top
  // Stay zero for the other shapes; body_sdf reads them in its head-and-body case alone.
  double head_y = 0, head_r = 0;  // shape 4
  double face_y = 0, fw = 0;      // face centre line and face width
};

// Signed distance to the body outline, negative inside. Painting and top_at both use it, so ears,
// horns and stripes follow the same edge that is drawn.
double body_sdf(const Figure& f, double x, double y) {
  double bw = f.bw, bh = f.bh, yb = f.yb, yt = f.yt;
  switch (f.shape) {
    case 1: {  // pear
      // The two ellipses overlap on purpose: with bh 50 the upper one covers 0 to 33 below yt and
      // the lower one 14 to 50. smin then melts the waist between them instead of leaving a
      // crease.
      double top = sd_ellipse(x, y, kC, yt + bh * 0.33, bw * 0.36, bh * 0.33);
      double bottom = sd_ellipse(x, y, kC, yb - bh * 0.36, bw * 0.5, bh * 0.36);
      return smin(top, bottom, bw * 0.3);
    }
    case 2: {  // drop, pointing up
      double r1 = bw * 0.5;
      // Round radius, length and tip radius add up to bh, so the point ends at yt. The minimum of
      // 1 keeps the length positive if a body is very wide for its height.
      return sd_drop(x, y, kC, yb - r1, r1, 2.5, std::max(1.0, bh - r1 - 2.5));
    }
    case 3:  // rounded box
      return sd_rrect(x, y, kC - bw / 2, yt, kC + bw / 2, yb, std::min(bw, bh) * 0.4);
    case 4: {  // head over a body
      double head = sd_circle(x, y, kC, f.head_y, f.head_r);
      double ry = bh * 0.3;
      double body = sd_ellipse(x, y, kC, yb - ry, bw * 0.5, ry);
      return smin(head, body, bw * 0.18);
    }
    default: {  // blob with a flat-ish bottom
      double e = sd_ellipse(x, y, kC, yb - bh / 2, bw / 2, bh / 2);
      // A rounded box, 80% of the body width and 45% of its height, is blended into the ellipse to
      // widen the part that rests on the ground.
      double base = sd_rrect(x, y, kC - bw * 0.4, yb - bh * 0.45, kC + bw * 0.4, yb, bw * 0.22);
      return smin(e, base, 4);
    }
  }
}

// The y of the body's upper edge at x (scanning down).
double top_at(const Figure& f, double x) {
  // Steps half a pixel at a time from the canvas top and returns the first y inside the body. A
  // column that misses the body falls through to yt, so callers get a usable height even beyond
  // its sides.
  for (double y = 0; y < kSize; y += 0.5)
    if (body_sdf(f, x, y) < 0) return y;
  return f.yt;
}

// Converts sizes to canvas positions, working up from the ground. With feet and bh 39, yb is 89
// and yt is 50; without feet the body sits two pixels lower.
void layout(Figure& f) {
  f.yb = kGround - (f.feet ? 3.0 : 1.0);
  f.yt = f.yb - f.bh;
  if (f.shape == 4) {
    // The head is limited by both width and height. For bw and bh of 61 the limits are 26.8 and
    // 24.4, so head_r is 24.4 and the face is 48.8 wide. Eyes and mouth therefore scale with the
    // head, not with the body below it.
    f.head_r = std::min(f.bw * 0.44, f.bh * 0.4);
    f.head_y = f.yt + f.head_r;
    f.face_y = f.head_y + f.head_r * 0.12;
    f.fw = f.head_r * 2;
  } else if (f.shape == 2) {
    // A drop narrows upwards, so the face sits at the centre of its round end instead of at a
    // fraction of the height.
    f.face_y = f.yb - f.bw * 0.5;
    f.fw = f.bw * 0.85;
  } else {
    f.face_y = f.yt + f.bh * 0.44;
    f.fw = f.bw * 0.9;
  }
}

// The clamp keeps eyes readable on small faces and modest on large ones: at scale 1 a face 18 wide
// would give 1.89 and gets 2.2.
double eye_radius(const Figure& f) { return std::clamp(f.fw * 0.105 * f.eye_scale, 2.2, 7.5); }

// Uses two generators: rk depends on the kind alone and rf on kind and form, so forms of a kind
// share colours and face but differ in build. The order of draws is part of the result: adding,
// dropping or moving one changes the traits drawn after it from that generator.
Figure figure_for(int kind, int form, int element) {
  Figure f;
  // The arithmetic is unsigned, so the multiplication may wrap without harm.
  std::uint64_t hk = mix64(hash("kind") + static_cast<std::uint64_t>(kind) * 0x9E3779B97F4A7C15ull);
  std::uint64_t hf = mix64(hk ^ mix64(static_cast<std::uint64_t>(form) + 101));
  Rng rk(hk), rf(hf);
  f.seed = hf;
  f.element = element;
  // Separate initialisers fix the order of the three draws. Moved into the arguments of one call,
  // their order would be unspecified and colours could differ between builds.
  const double dv = rk.real(0.92, 1.04), ds = rk.real(0.85, 1.1), dh = rk.real(-16, 16);
  Col body = adjust(element_colour(element), dh, ds, dv);
  f.pal = make_palette(body, element_accent(element));

  // Forms above 3 share the size of stage 3 but still have their own seed. Heights come out as 28,
  // 39, 50 and 61.
  int stage = std::clamp(form, 0, 3);
  f.bh = 28 + stage * 11;
  // Kind-wide traits keep a family likeness across the forms.
  f.eyes = rk.range(0, 4);
  // The roll happens just for these two elements because of the short circuit, so giving a kind
  // another element can also shift the traits drawn below.
  if ((element == 7 || element == 8) && rk.chance(0.25)) f.eyes = 5;
  f.mouth = rk.range(0, 3);
  f.eye_gap = rk.real(0.19, 0.26);
  // The smallest stage gets 15% larger eyes.
  f.eye_scale = rk.real(0.9, 1.2) * (stage == 0 ? 1.15 : 1.0);
  f.cheeks = rk.chance(0.5);

  // Form traits.
  int shapes_small[] = {0, 0, 1, 2, 3};
  int shapes_big[] = {0, 1, 3, 4, 4, 2};
  // Repeated table entries act as weights: a blob has two chances in five when small, and
  // head-and-body two in six when big and none when small. The range bounds are the last indices,
  // so they must change along with the table lengths.
  f.shape = stage <= 1 ? shapes_small[rf.range(0, 4)] : shapes_big[rf.range(0, 5)];
  f.bw = f.bh * rf.real(0.85, 1.2);
  // Keeps a drop taller than wide, which leaves length for its point.
  if (f.shape == 2) f.bw = std::min(f.bw, f.bh * 0.92);
  f.arms = stage >= 1 && rf.chance(0.55);
  // Only a drop can lack feet; for the other shapes the left test is already true and no random
  // number is drawn.
  f.feet = f.shape != 2 || rf.chance(0.5);

  // Element leanings for what grows on top.
  static const int tops[9][6] = {
      {top_fins, top_round, top_crest, top_antennae, top_none, top_long},        // water
      {top_flame, top_horns, top_pointy, top_crest, top_flame, top_unihorn},     // fire
      {top_long, top_leaf, top_pointy, top_antennae, top_crest, top_none},       // wind
      {top_leaf, top_horns, top_round, top_unihorn, top_leaf, top_none},         // earth
      {top_halo, top_pointy, top_crest, top_unihorn, top_long, top_round},       // light
      {top_horns, top_pointy, top_horns, top_long, top_crest, top_none},         // dark
      {top_halo, top_long, top_round, top_flame, top_none, top_antennae},        // soul
      {top_antennae, top_unihorn, top_halo, top_crest, top_pointy, top_horns},   // cosmos
      {top_antennae, top_crest, top_horns, top_round, top_unihorn, top_none},    // matter
  };
  // The row is the element, clamped so that an odd number cannot index outside the table, and
  // duplicates in a row raise a part's odds: fire has flame twice in six. If stage 0 rolls no top,
  // the second draw is skipped.
  f.top = stage == 0 && rf.chance(0.3) ? top_none : tops[std::clamp(element, 0, 8)][rf.range(0, 5)];

  // The chance grows with the stage, and five elements get 0.15 more, reaching 0.6 from stage 2
  // on.
  double wing_chance = stage == 0 ? 0.05 : stage == 1 ? 0.25 : 0.45;
  if (element == 2 || element == 4 || element == 5 || element == 6 || element == 7) wing_chance += 0.15;
  if (rf.chance(wing_chance)) {
    if (element == 5) f.wings = wings_bat;
    else if (element == 6 || element == 7) f.wings = rf.chance(0.6) ? wings_wisp : wings_feather;
    else f.wings = rf.chance(0.7) ? wings_feather : wings_bat;
  }
  // Leave room for the wings inside the canvas.
  if (f.wings != wings_none) f.bw = std::min(f.bw, 2 * (46 - std::clamp(f.bh * 0.36, 9.0, 15.0)) - 4);
  // Bites on the largest stage, where 61 * 1.2 would give 73.2.
  f.bw = std::min(f.bw, 70.0);

  static const int patterns[9][4] = {
      {pat_belly, pat_spots, pat_none, pat_stripes},  {pat_belly, pat_stripes, pat_none, pat_spots},
      {pat_belly, pat_none, pat_spots, pat_stripes},  {pat_spots, pat_belly, pat_stripes, pat_spots},
      {pat_belly, pat_stars, pat_none, pat_belly},    {pat_stripes, pat_none, pat_belly, pat_spots},
      {pat_belly, pat_none, pat_stars, pat_spots},    {pat_stars, pat_stars, pat_belly, pat_spots},
      {pat_rivets, pat_belly, pat_stripes, pat_rivets},
  };
  // Weighted by repetition like the tops; rivets appear in the last row alone.
  f.pattern = patterns[std::clamp(element, 0, 8)][rf.range(0, 3)];
  // Has to come after the width caps above, since the face width and the head radius are computed
  // from bw.
  layout(f);
  return f;
}

// A fixed figure with no random draws. Top, wings and pattern keep their empty defaults, so the
// seed and the element have no effect on it.
Figure stage0_figure() {
  Figure f;
  f.pal = make_palette(rgb(236, 230, 220), rgb(200, 190, 230));
  f.bh = 28;
  f.bw = 30;
  f.shape = 0;
  f.eyes = 0;
  f.mouth = 0;
  f.cheeks = true;
  f.eye_scale = 1.15;
  layout(f);
  return f;
}

// ---- Parts of a figure (each drawn for the left side only where it comes in pairs) ----

void draw_wings(Painter& p, const Figure& f) {
  const Palette& c = f.pal;
  // Same formula as the width cap in figure_for; changing one without the other can push wings off
  // the canvas.
  double ww = std::clamp(f.bh * 0.36, 9.0, 15.0);
  // The left edge of the body. The wings start near or slightly inside it, and draw_body, running
  // later, covers their roots.
  double sx = kC - f.bw * 0.5;
  double sy = f.yt + f.bh * 0.42;
  if (f.wings == wings_feather) {
    Col wing = mix(c.light, kWhite, 0.35);
    auto sdf = [&](double x, double y) {
      double a = sd_ellipse_rot(x, y, sx - ww * 0.35, sy - ww * 0.35, ww * 0.62, ww * 0.34, 0.75);
      double b = sd_ellipse_rot(x, y, sx - ww * 0.2, sy + ww * 0.1, ww * 0.5, ww * 0.26, 0.45);
      return std::min(a, b);
    };
    p.outlined(sdf, sx - ww * 1.4, sy - ww * 1.3, sx + ww * 0.6, sy + ww * 0.7, wing, c.line);
    // Atop paints where pixels already exist, which trims the feather strokes to the wing. Left
    // on, it would cut off later parts wherever the canvas is still empty.
    p.set_blend(Blend::Atop);
    p.capsule(sx - ww * 0.1, sy - ww * 0.05, sx - ww * 0.75, sy - ww * 0.6, 0.6, alpha(c.line, 110));
    p.capsule(sx - ww * 0.05, sy + ww * 0.25, sx - ww * 0.55, sy + ww * 0.05, 0.6, alpha(c.line, 110));
    p.set_blend(Blend::Over);
  } else if (f.wings == wings_bat) {
    Col wing = mix(c.dark, rgb(70, 50, 90), 0.4);
    // The first and last points lie four pixels inside the body edge, so no gap shows at the
    // joint. The points between form the scalloped lower edge.
    std::vector<Pt> v = {{sx + 4, sy - ww * 0.35},
                         {sx - ww * 0.9, sy - ww * 1.1},
                         {sx - ww * 1.15, sy + ww * 0.15},
                         {sx - ww * 0.7, sy - ww * 0.05},
                         {sx - ww * 0.45, sy + ww * 0.45},
                         {sx - ww * 0.1, sy + ww * 0.2},
                         {sx + 4, sy + ww * 0.5}};
    // Subtracting a constant from the distance grows the polygon by that much and rounds its
    // corners; the triangles in draw_top use the same trick.
    p.outlined([&](double x, double y) { return sd_polygon(x, y, v) - 0.6; }, sx - ww * 1.3, sy - ww * 1.3,
               sx + 5, sy + ww * 0.7, wing, c.line);
  } else if (f.wings == wings_wisp) {
    Col wisp = alpha(mix(c.accent, kWhite, 0.3), 220);
    auto sdf = [&](double x, double y) {
      // Both wisps share a root column and lean left. The first stays above the horizontal, while
      // the second, at -1.9, is past a quarter turn and droops.
      double a = sd_drop(x, y, sx + 2, sy, ww * 0.38, 1.0, ww * 1.1, -1.2);
      double b = sd_drop(x, y, sx + 2, sy + ww * 0.35, ww * 0.28, 0.8, ww * 0.8, -1.9);
      return std::min(a, b);
    };
    p.outlined(sdf, sx - ww * 1.3, sy - ww, sx + ww * 0.5, sy + ww, wisp, alpha(c.line, 200));
  }
}

// Plants each part by asking top_at for the body edge at its own x and going a few pixels deeper,
// as draw_body later hides the root. Side parts are drawn on the left for mirroring; central ones
// straddle kC. Horn, flame, leaf and halo colours are fixed, so the sick palette does not tint
// them.
void draw_top(Painter& p, const Figure& f) {
  const Palette& c = f.pal;
  double hw = f.fw * 0.5;
  double top = top_at(f, kC);
  // Common length unit for the parts that rise from the head, with a floor of five pixels so they
  // stay visible on small faces.
  double el = std::max(5.0, f.fw * 0.34);
  Col inner = mix(c.cheek, c.light, 0.3);
  // The cheek colour going into the mix is translucent; an inner ear has to be solid.
  inner.a = 255;
  switch (f.top) {
    case top_pointy: {
      double xo = kC - hw * 0.88, xi = kC - hw * 0.22;
      double yo = top_at(f, xo) + 4, yi = top_at(f, xi) + 3;
      // Measured from the higher of the two roots, so the ear rises a full el even where the head
      // slopes steeply.
      Pt tip{kC - hw * 0.78, std::min(yo, yi) - el};
      Pt a{xo, yo}, b{xi, yi};
      p.outlined([&](double x, double y) { return sd_triangle(x, y, a, b, tip) - 0.8; }, tip.x - hw, tip.y - 2,
                 xi + 2, yo + 2, c.body, c.line);
      Pt ia{xo + hw * 0.14, yo - 1}, ib{xi - hw * 0.14, yi - 1}, itip{tip.x + hw * 0.05, tip.y + el * 0.35};
      p.triangle(ia, ib, itip, inner);
      break;
    }
    case top_round: {
      double ex = kC - hw * 0.66;
      double ey = top_at(f, ex) + 1.5;
      double r = std::max(3.5, f.fw * 0.17);
      p.outlined([&](double x, double y) { return sd_circle(x, y, ex, ey, r); }, ex - r, ey - r, ex + r, ey + r,
                 c.body, c.line);
      p.circle(ex, ey, r * 0.55, inner);
      break;
    }
    case top_long: {
      double ex = kC - hw * 0.4;
      double base = top_at(f, ex) + 3;
      double ry = el * 0.85, rx = std::max(2.8, f.fw * 0.11);
      double cy = base - ry * 0.8;
      p.outlined([&](double x, double y) { return sd_ellipse_rot(x, y, ex - 1, cy, rx, ry, -0.2); }, ex - ry,
                 cy - ry - 2, ex + ry, base + 2, c.body, c.line);
      p.fill([&](double x, double y) { return sd_ellipse_rot(x, y, ex - 1, cy + 1, rx * 0.5, ry * 0.7, -0.2); },
             ex - ry, cy - ry, ex + ry, base, inner);
      break;
    }
    case top_horns: {
      Col horn = f.element == 5 ? rgb(232, 222, 238) : rgb(244, 236, 214);
      double bx = kC - hw * 0.45;
      double by = top_at(f, bx) + 3;
      double r0 = std::max(2.0, f.fw * 0.08);
      // Approximates a curved, tapering horn by the union of seven capsules along a quadratic
      // curve. Taking the minimum of their distances gives one shape with a single outline.
      auto sdf = [&](double x, double y) {
        double best = 1e9;
        const int n = 7;
        for (int i = 0; i < n; ++i) {
          double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
          auto at = [&](double t, double& ox, double& oy) {
            // A quadratic curve bending outwards, then up.
            double p0x = bx, p0y = by, p1x = bx - hw * 0.55, p1y = by - el * 0.35, p2x = bx - hw * 0.35,
                   p2y = by - el * 1.15;
            ox = (1 - t) * (1 - t) * p0x + 2 * (1 - t) * t * p1x + t * t * p2x;
            oy = (1 - t) * (1 - t) * p0y + 2 * (1 - t) * t * p1y + t * t * p2y;
          };
          double ax, ay, cx, cy;
          at(t0, ax, ay);
          at(t1, cx, cy);
          // The radius shrinks from r0 at the root to about 0.31 of r0 in the last segment, where
          // t0 is 6/7.
          double r = r0 * (1 - t0 * 0.8);
          best = std::min(best, sd_capsule(x, y, ax, ay, cx, cy, r));
        }
        return best;
      };
      p.outlined(sdf, bx - hw - 2, by - el * 1.3, bx + r0 + 2, by + r0 + 2, horn, c.line);
      break;
    }
    case top_unihorn: {
      Col horn = rgb(255, 220, 110);
      double w = std::max(2.5, f.fw * 0.08);
      Pt a{kC - w, top + 3}, b{kC + w, top + 3}, tip{kC, top - el * 1.15};
      p.outlined([&](double x, double y) { return sd_triangle(x, y, a, b, tip) - 0.6; }, kC - w - 2, tip.y - 2,
                 kC + w + 2, top + 4, horn, c.line);
      p.set_blend(Blend::Atop);
      // Two rings at one third and two thirds of the horn's full height, which includes the three
      // pixels sunk into the head. They slant, so after mirroring the halves meet in a peak.
      for (int i = 1; i <= 2; ++i) {
        double y = top + 3 - (el * 1.15 + 3) * i / 3.0;
        p.capsule(kC - w, y + 1, kC + w, y - 1, 0.5, alpha(c.line, 120));
      }
      p.set_blend(Blend::Over);
      break;
    }
    case top_antennae: {
      double bx = kC - hw * 0.28;
      double by = top_at(f, bx) + 2;
      double tx = kC - hw * 0.62, ty = top - el * 0.95;
      // A wide dark stroke under a thin one makes an outlined stalk. The bulb comes afterwards and
      // covers its upper end.
      p.capsule(tx, ty, bx, by, 1.6, c.line);
      p.capsule(tx, ty, bx, by, 0.7, c.dark);
      double r = std::max(2.2, f.fw * 0.09);
      p.outlined([&](double x, double y) { return sd_circle(x, y, tx, ty, r); }, tx - r, ty - r, tx + r, ty + r,
                 c.accent, c.line);
      p.circle(tx - r * 0.3, ty - r * 0.35, r * 0.35, alpha(kWhite, 200));
      break;
    }
    case top_crest: {
      double w = std::max(2.5, f.fw * 0.1);
      Pt a{kC - w, top + 4}, b{kC + w, top + 4}, tip{kC, top - el};
      double sx = kC - f.fw * 0.26;
      double sy = top_at(f, sx) + 4;
      Pt sa{sx - w * 0.8, sy}, sb{sx + w * 0.8, sy - 1}, stip{sx - w * 0.6, top - el * 0.55};
      // The middle spike and the side spike are merged before outlining, so no line runs where
      // they overlap.
      auto sdf = [&](double x, double y) {
        return std::min(sd_triangle(x, y, a, b, tip), sd_triangle(x, y, sa, sb, stip)) - 0.8;
      };
      p.outlined(sdf, sx - w * 2, tip.y - 2, kC + w + 2, sy + 3, c.accent, c.line);
      break;
    }
    case top_flame: {
      Col outer = rgb(255, 140, 50), core = rgb(255, 226, 110);
      double r = std::max(3.0, f.fw * 0.15);
      double sx = kC - f.fw * 0.2;
      double sy = top_at(f, sx) + 3;
      auto sdf = [&](double x, double y) {
        double mid = sd_drop(x, y, kC, top + r * 0.8, r, 0.8, el * 1.1);
        double side = sd_drop(x, y, sx, sy, r * 0.7, 0.6, el * 0.7, -0.45);
        return std::min(mid, side);
      };
      p.outlined(sdf, sx - el, top - el * 1.4, kC + r + 2, sy + r + 2, outer, shade(outer, -0.45));
      p.fill([&](double x, double y) { return sd_drop(x, y, kC, top + r * 0.9, r * 0.55, 0.5, el * 0.6); },
             kC - r, top - el, kC + r, top + r * 2, core);
      break;
    }
    case top_leaf: {
      Col leaf = rgb(110, 190, 90), vein = rgb(60, 120, 60);
      double sy = top - el * 0.45;
      p.capsule(kC, top + 3, kC, sy, 1.8, c.line);
      p.capsule(kC, top + 3, kC, sy, 1.0, rgb(90, 150, 70));
      double r = std::max(2.6, f.fw * 0.12);
      // Leans left from the stem; the mirrored half supplies the second leaf.
      p.outlined([&](double x, double y) { return sd_drop(x, y, kC - 1, sy, r, 0.6, el * 0.8, -1.0); },
                 kC - el - r, sy - el, kC + 1, sy + r + 1, leaf, vein);
      p.capsule(kC - 1.5, sy - 0.5, kC - el * 0.55, sy - el * 0.32, 0.5, vein);
      break;
    }
    case top_fins: {
      Col fin = mix(c.accent, c.light, 0.35);
      // Side fins attach to the body width at face height, unlike the other tops, which follow the
      // upper edge. A small middle fin is added below.
      double x0 = kC - f.bw * 0.5 + 3;
      double y0 = f.face_y;
      Pt a{x0, y0 - el * 0.5}, b{x0 + 1, y0 + el * 0.4}, tip{x0 - el * 0.75, y0 - el * 0.8};
      p.outlined([&](double x, double y) { return sd_triangle(x, y, a, b, tip) - 1.0; }, tip.x - 2, tip.y - 2,
                 x0 + 3, b.y + 2, fin, c.line);
      Pt ta{kC - 2, top + 4}, tb{kC + 2, top + 4}, tt{kC, top - el * 0.7};
      p.outlined([&](double x, double y) { return sd_triangle(x, y, ta, tb, tt) - 1.2; }, kC - 4, tt.y - 2, kC + 4,
                 top + 5, fin, c.line);
      break;
    }
    case top_halo: {
      Col gold = rgb(255, 214, 90);
      double hy = top - el * 0.55;
      double rx = f.fw * 0.3, ry = std::max(2.0, f.fw * 0.08);
      // The absolute distance to the ellipse, less 1.1, turns the filled shape into a band 2.2
      // pixels wide.
      auto ring = [&](double x, double y) { return std::fabs(sd_ellipse(x, y, kC, hy, rx, ry)) - 1.1; };
      p.outlined(ring, kC - rx - 2, hy - ry - 2, kC + rx + 2, hy + ry + 2, gold, shade(gold, -0.45), 0.9);
      break;
    }
    default: break;
  }
}

// Must run after wings and top, whose roots it hides, and before limbs and face, which lie on it.
void draw_body(Painter& p, const Figure& f) {
  const Palette& c = f.pal;
  double yt = f.yt - 2, yb = f.yb;
  auto sdf = [&](double x, double y) { return body_sdf(f, x, y); };
  auto colour = [&](double, double y) {
    // Runs from 0 at the top to 1 at the bottom. Both branches give the plain body colour at 0.45,
    // so the gradient has no seam; with bh 50 that is 22.5 pixels below yt.
    double t = (y - f.yt) / f.bh;
    return t < 0.45 ? mix(c.light, c.body, t / 0.45) : mix(c.body, c.dark, (t - 0.45) / 0.55);
  };
  p.outlined(sdf, kC - f.bw / 2 - 2, yt, kC + f.bw / 2 + 2, yb + 1, colour, c.line, 1.4);

  // Markings are confined to pixels already painted, so those near the edge do not spill onto the
  // empty background.
  p.set_blend(Blend::Atop);
  // Rebuilt from the same seed on each call, so both animation frames get identical marks; a
  // generator that carried on between frames would make them jump.
  Rng r(f.seed ^ 0x5157);
  switch (f.pattern) {
    case pat_belly:
      p.ellipse(kC, f.yb - f.bh * 0.27, f.bw * 0.3, f.bh * 0.25, alpha(c.belly, 235));
      break;
    case pat_spots:
      for (int i = 0; i < 3; ++i) {
        // Placed left of the centre, so mirroring turns three spots into six; the stars below work
        // the same way.
        double x = kC - f.bw * r.real(0.18, 0.42);
        double y = f.yt + f.bh * r.real(0.55, 0.85);
        p.circle(x, y, std::max(1.5, f.bw * r.real(0.04, 0.08)), alpha(shade(c.body, -0.18), 200));
      }
      break;
    case pat_stripes:
      for (int i = 0; i < 2; ++i) {
        double x = kC - f.fw * (0.12 + 0.16 * i);
        // Each stripe starts from the contour at its own x, so the row follows the curve of the
        // head. The middle stripe, drawn after the loop, is the longest on tall bodies.
        double y0 = top_at(f, x);
        p.capsule(x, y0 - 1, x + 0.6, y0 + std::max(3.0, f.bh * 0.1), 1.4, alpha(c.dark, 220));
      }
      p.capsule(kC, top_at(f, kC) - 1, kC, top_at(f, kC) + std::max(3.0, f.bh * 0.12), 1.4, alpha(c.dark, 220));
      break;
    case pat_stars:
      for (int i = 0; i < 3; ++i) {
        double x = kC - f.bw * r.real(0.12, 0.4);
        double y = f.yt + f.bh * r.real(0.6, 0.88);
        double s = std::max(1.8, f.bw * 0.05);
        p.fill([&](double px, double py) { return sd_star(px, py, x, y, s, 0.42, 4); }, x - s, y - s, x + s, y + s,
               alpha(c.accent, 230));
      }
      break;
    case pat_rivets:
      p.ellipse(kC, f.yb - f.bh * 0.27, f.bw * 0.26, f.bh * 0.2, alpha(shade(c.body, 0.25), 200));
      for (int i = 0; i < 2; ++i) {
        double x = kC - f.bw * 0.17, y = f.yb - f.bh * (0.2 + 0.14 * i);
        p.circle(x, y, std::max(1.2, f.bw * 0.03), alpha(c.accent, 240));
      }
      break;
    default: break;
  }
  // Soft light on top and shade at the bottom.
  p.ellipse(kC, f.yt + f.bh * 0.14, f.bw * 0.2, f.bh * 0.07, alpha(kWhite, 70));
  p.set_blend(Blend::Over);
}

void draw_limbs(Painter& p, const Figure& f) {
  const Palette& c = f.pal;
  if (f.arms) {
    // The arm's centre is 1.5 pixels inside the body edge, so the limb overlaps the body and
    // sticks out a little.
    double ax = kC - f.bw * 0.5 + 1.5, ay = f.yb - f.bh * 0.38;
    double rx = std::max(2.6, f.bw * 0.085), ry = std::max(4.0, f.bh * 0.12);
    p.outlined([&](double x, double y) { return sd_ellipse_rot(x, y, ax, ay, rx, ry, 0.55); }, ax - ry, ay - ry,
               ax + ry, ay + ry, mix(c.body, c.dark, 0.4), c.line);
  }
  if (f.feet) {
    // This is 89, the same as yb for a body with feet, so the foot is centred on the body's lower
    // edge.
    double fx = kC - f.bw * 0.25, fy = kGround - 3;
    double rx = std::max(3.5, f.bw * 0.14), ry = std::max(2.5, f.bh * 0.06);
    p.outlined([&](double x, double y) { return sd_ellipse(x, y, fx, fy, rx, ry); }, fx - rx, fy - ry, fx + rx,
               fy + ry, c.dark, c.line);
  }
}

// Draws one eye of radius er at the given centre. Styles 1 and 5 share their drawing; draw_face
// makes the single eye larger and puts it in the middle.
void draw_eye(Painter& p, const Figure& f, double x, double y, double er, Look look) {
  const Palette& c = f.pal;
  int style = f.eyes;
  // An arc eye is already closed and returns before the lid is drawn, so a sick creature of that
  // style gets dot eyes that a lid can half cover.
  if (style == 2 && look == Look::sick) style = 0;
  switch (style) {
    case 1:
    case 5: {
      p.outlined([&](double px, double py) { return sd_ellipse(px, py, x, y, er * 1.05, er * 1.2); }, x - er * 1.1,
                 y - er * 1.3, x + er * 1.1, y + er * 1.3, kWhite, c.line, 0.9);
      // Iris and pupil sit slightly right of the eye's centre, towards the middle of the face, so
      // a mirrored pair looks a little inward.
      p.circle(x + er * 0.12, y + er * 0.1, er * 0.72, c.iris);
      p.circle(x + er * 0.12, y + er * 0.1, er * 0.38, kInk);
      p.circle(x - er * 0.2, y - er * 0.3, er * 0.26, kWhite);
      break;
    }
    case 2:
      p.fill([&](double px, double py) { return sd_arc(px, py, x, y + er * 0.5, er * 0.9, 1.1, er * 0.24, false); },
             x - er * 1.4, y - er, x + er * 1.4, y + er, kInk);
      return;  // no lid on a closed eye
    case 3: {
      // A dark eye cut by a brow that slants down towards the middle.
      double ax = x - er * 1.1, ay = y - er * 1.0, bx = x + er * 1.1, by = y - er * 0.05;
      double dx = bx - ax, dy = by - ay, l = len(dx, dy);
      auto sdf = [&](double px, double py) {
        // Signed distance to the brow line, positive above it. Dividing by the length makes it a
        // true distance, and the maximum below then cuts away the part of the eye over the brow.
        double side = -((dx * (py - ay) - dy * (px - ax)) / l);
        return std::max(sd_ellipse(px, py, x, y, er * 0.9, er * 1.05), side);
      };
      p.fill(sdf, x - er, y - er * 1.1, x + er, y + er * 1.1, kInk);
      p.circle(x - er * 0.15, y + er * 0.1, er * 0.25, kWhite);
      break;
    }
    case 4: {
      Col deep = mix(c.iris, kInk, 0.55);
      auto sdf = [&](double px, double py) { return sd_ellipse(px, py, x, y, er * 0.95, er * 1.3); };
      p.fill(sdf, x - er, y - er * 1.3, x + er, y + er * 1.3, [&](double, double py) {
        // Pure ink down to 0.2 er above the centre, then a fade that reaches the deep iris colour
        // at er below it.
        return mix(kInk, deep, std::clamp((py - y + er * 0.2) / (er * 1.2), 0.0, 1.0));
      });
      p.circle(x - er * 0.3, y - er * 0.5, er * 0.38, kWhite);
      p.circle(x + er * 0.35, y + er * 0.55, er * 0.18, alpha(kWhite, 220));
      break;
    }
    default:
      p.ellipse(x, y, er * 0.75, er, kInk);
      p.circle(x - er * 0.22, y - er * 0.38, er * 0.33, kWhite);
      break;
  }
  if (look == Look::sick) {
    // A heavy lid over the upper half.
    double ry = (style == 1 || style == 5) ? er * 1.3 : style == 4 ? er * 1.35 : er * 1.1;
    double rx = (style == 1 || style == 5) ? er * 1.15 : er * 1.05;
    auto lid = [&](double px, double py) {
      // The intersection keeps the ellipse above a line just over the centre; the stroke drawn
      // next marks that lid edge.
      return std::max(sd_ellipse(px, py, x, y, rx, ry), py - (y - ry * 0.05));
    };
    p.fill(lid, x - rx - 1, y - ry - 1, x + rx + 1, y, f.pal.body);
    p.capsule(x - rx, y - ry * 0.05, x + rx, y - ry * 0.05, 0.8, f.pal.line);
  }
}

void draw_face(Painter& p, const Figure& f, Look look, int frame) {
  const Palette& c = f.pal;
  double er = eye_radius(f);
  double ey = f.face_y;
  if (f.eyes == 5) {
    draw_eye(p, f, kC, ey, er * 1.6, look);
  } else {
    draw_eye(p, f, kC - f.fw * f.eye_gap - er * 0.3, ey, er, look);
  }
  // The same offset as the left eye's distance from kC above. Keep the two equal, or the cheeks
  // drift away from the eyes.
  double ex = f.fw * f.eye_gap + er * 0.3;
  if (f.cheeks && look != Look::sick) {
    p.set_blend(Blend::Atop);
    p.ellipse(kC - ex - er * 0.7, ey + er * 1.5, er * 0.8, er * 0.5, c.cheek);
    p.set_blend(Blend::Over);
  }
  // The mouth hangs below the eye line in units of the eye radius. The single eye needs 2.5
  // because its white, 1.6 times larger, reaches 1.6 * 1.2 = 1.92 er down.
  double my = ey + er * (f.eyes == 5 ? 2.5 : 1.9);
  double mw = std::max(2.5, f.fw * 0.13);
  Col mouth_in = rgb(120, 36, 52), tongue = rgb(240, 120, 140);
  if (look == Look::eating) {
    // The frames alternate a wide open and a half closed mouth, which makes the chewing motion.
    // The figure's own mouth style is ignored while eating.
    double rx = frame == 0 ? mw * 1.05 : mw * 0.85, ry = frame == 0 ? mw * 0.95 : mw * 0.5;
    double cy = my + ry * 0.3;
    auto sdf = [&](double x, double y) { return sd_ellipse(x, y, kC, cy, rx, ry); };
    p.outlined(sdf, kC - rx, cy - ry, kC + rx, cy + ry, mouth_in, c.line, 1.0);
    p.set_blend(Blend::Atop);
    p.ellipse(kC, cy + ry * 0.7, rx * 0.65, ry * 0.45, tongue);
    p.set_blend(Blend::Over);
    return;
  }
  if (look == Look::sick) {
    // A wavy, unwell mouth.
    double w = mw * 0.9;
    // Draws the left half of the wave alone. It ends on the centre line at my + 0.5, so the
    // mirrored half joins it without a step.
    p.capsule(kC - w, my + 0.5, kC - w * 0.5, my - 0.8, 0.75, c.line);
    p.capsule(kC - w * 0.5, my - 0.8, kC, my + 0.5, 0.75, c.line);
    return;
  }
  switch (f.mouth) {
    case 1:
      // One arc left of the centre; its mirror image completes the double curve of a cat's mouth.
      p.fill([&](double x, double y) { return sd_arc(x, y, kC - mw * 0.45, my - mw * 0.4, mw * 0.45, 1.3, 0.75, true); },
             kC - mw, my - mw, kC, my + mw, c.line);
      break;
    case 2:
      p.fill([&](double x, double y) { return sd_arc(x, y, kC, my - mw * 0.7, mw, 0.95, 0.8, true); }, kC - mw * 1.2,
             my - mw, kC + mw * 1.2, my + mw, c.line);
      p.outlined([&](double x, double y) {
        return sd_triangle(x, y, {kC - mw * 0.62, my - 0.3}, {kC - mw * 0.22, my + 0.2}, {kC - mw * 0.45, my + mw * 0.55});
      }, kC - mw, my - 1, kC, my + mw, kWhite, c.line, 0.6);
      break;
    case 3: {
      auto sdf = [&](double x, double y) {
        // Cutting the ellipse at its own centre height leaves the lower half, an open mouth with a
        // flat upper edge.
        return std::max(sd_ellipse(x, y, kC, my - mw * 0.2, mw * 0.8, mw * 0.75), (my - mw * 0.2) - y);
      };
      p.outlined(sdf, kC - mw, my - mw, kC + mw, my + mw, mouth_in, c.line, 0.9);
      p.set_blend(Blend::Atop);
      p.ellipse(kC, my + mw * 0.4, mw * 0.45, mw * 0.25, tongue);
      p.set_blend(Blend::Over);
      break;
    }
    default:
      p.fill([&](double x, double y) { return sd_arc(x, y, kC, my - mw * 0.6, mw * 0.8, 0.9, 0.8, true); },
             kC - mw * 1.2, my - mw, kC + mw * 1.2, my + mw, c.line);
      break;
  }
}

// Sits to the right of the face, so it has to be drawn after mirroring. Adding the frame number
// slides it down one pixel in the second frame.
void draw_sweat(Painter& p, const Figure& f, int frame) {
  double x = kC + f.fw * 0.5 + 2, y = f.face_y - f.fw * 0.28 + frame;
  double r = std::max(2.2, f.fw * 0.07);
  p.outlined([&](double px, double py) { return sd_drop(px, py, x, y, r, 0.5, r * 2); }, x - r - 1, y - r * 3,
             x + r + 1, y + r + 1, rgb(170, 222, 255), rgb(60, 120, 190), 1.0);
  p.circle(x - r * 0.35, y - r * 0.2, r * 0.3, alpha(kWhite, 220));
}

Painter paint_figure(const Figure& base, Look look, int frame) {
  // A copy, so the sick palette does not leak into the caller's figure, which is painted again for
  // the next frame.
  Figure f = base;
  if (look == Look::sick) f.pal = sick_palette(base.pal);
  Painter p(kSize, kSize);
  // The second frame breathes: a little wider and lower, about the feet.
  if (frame == 1) p.set_xf(Xf::scale_about(kC, kGround, 1.035, 0.955));
  // Wings and top go first so the body covers their roots; limbs and face go last so they stay
  // visible. Changing this order exposes the sunken ends.
  draw_wings(p, f);
  draw_top(p, f);
  draw_body(p, f);
  if (f.top == top_halo) draw_top(p, f);  // a halo floats in front
  draw_limbs(p, f);
  draw_face(p, f, look, frame);
  p.reset_xf();
  // Needs the paired parts finished on the left. Anything meant for one side has to follow it, as
  // the sweat drop does.
  p.mirror_left();
  if (look == Look::sick) draw_sweat(p, f, frame);
  return p;
}

Image figure_image(const Figure& f, Look look) {
  // Both frames use the same Figure, so they differ just in breathing, chewing and sweat.
  return to_image({paint_figure(f, look, 0), paint_figure(f, look, 1)}, kSize / 2, kSize / 2);
}

// ---- Eggs, tomb, icons ----

double egg_sdf(double x, double y, double cx, double cy, double rx, double ry) {
  // Makes an egg from an ellipse by stretching x before the test. Halfway up, k is 1.085 and the
  // half width 12.0; halfway down it is 0.915 and 14.2. The final division keeps the stretched
  // upper part from overstating distances.
  double dx = x - cx, dy = y - cy;
  double k = 1 + 0.17 * std::clamp(-dy / ry, -1.0, 1.0);  // narrower at the top
  return sd_ellipse(dx * k, dy, 0, 0, rx, ry) / std::max(k, 1.0);
}

constexpr double kEggRx = 15, kEggRy = 19;
// Works out as 72, so the bottom of the shell is at 91, one pixel above the ground line.
constexpr double kEggCy = kGround - kEggRy - 1;

// The egg's shell; `part` 0 whole, 1 the piece above the crack, 2 the piece below.
void paint_egg(Painter& p, int part = 0, double crack = 0) {
  const Col line = rgb(140, 118, 92);
  auto zig = [&](double x) {
    // The crack line across the egg, a zigzag.
    double u = (x - (kC - kEggRx)) / (2 * kEggRx) * 6;
    double fr = u - std::floor(u);
    double tri = fr < 0.5 ? fr * 2 : 2 - fr * 2;
    return kEggCy - 3 + (tri - 0.5) * 5;
  };
  auto shell = [&](double x, double y) {
    double d = egg_sdf(x, y, kC, kEggCy, kEggRx, kEggRy);
    // Both pieces are cut along the same zigzag, so their edges match. The vertical gap to a
    // slanted line is larger than the true distance, hence the 0.7.
    if (part == 1) d = std::max(d, (y - zig(x)) * 0.7);
    if (part == 2) d = std::max(d, (zig(x) - y) * 0.7);
    return d;
  };
  auto colour = [&](double, double y) {
    double t = (y - (kEggCy - kEggRy)) / (2 * kEggRy);
    return mix(rgb(255, 250, 236), rgb(230, 216, 186), t);
  };
  p.outlined(shell, kC - kEggRx - 2, kEggCy - kEggRy - 2, kC + kEggRx + 2, kEggCy + kEggRy + 2, colour, line, 1.4);
  p.set_blend(Blend::Atop);
  // A fixed seed gives every frame and both pieces the same speckles, so the pattern does not
  // flicker while the egg moves.
  Rng r(hash("egg speckles"));
  const Col spots[] = {rgb(120, 192, 170), rgb(240, 160, 110), rgb(150, 168, 232)};
  for (int i = 0; i < 10; ++i) {
    double x = kC + r.real(-kEggRx, kEggRx), y = kEggCy + r.real(-kEggRy, kEggRy);
    double rad = r.real(1.3, 2.8);
    Col c = spots[r.range(0, 2)];
    // Centres outside the shell or within two pixels of its edge are dropped, so fewer than ten
    // may show. The random values are drawn before this test, so a dropped speckle does not alter
    // the later ones.
    if (egg_sdf(x, y, kC, kEggCy, kEggRx, kEggRy) < -2) p.circle(x, y, rad, c);
  }
  p.fill([&](double x, double y) { return sd_ellipse_rot(x, y, kC - 6, kEggCy - 9, 3.2, 5.5, 0.45); }, kC - 12,
         kEggCy - 17, kC, kEggCy - 1, alpha(rgb(255, 255, 255), 170));
  p.set_blend(Blend::Over);
  if (crack > 0 && part == 0) {
    // The crack drawn as a dark zigzag from the left, `crack` of the way across.
    double x0 = kC - kEggRx * 0.9, x1 = x0 + (kEggRx * 1.8) * crack;
    for (double x = x0; x < x1; x += 1.0) {
      double xn = std::min(x1, x + 1.0);
      p.capsule(x, zig(x), xn, zig(xn), 0.8, line);
    }
  }
}

Image egg_image() {
  std::vector<Painter> frames;
  // Upright, one side, upright, the other side: the four frames loop as an even rocking about the
  // ground point.
  const double tilt[] = {0, 0.12, 0, -0.12};
  for (double t : tilt) {
    Painter p(kSize, kSize);
    p.set_xf(Xf::rotate_about(kC, kGround, t));
    paint_egg(p);
    frames.push_back(std::move(p));
  }
  return to_image(frames, kSize / 2, kSize / 2);
}

void sparkle(Painter& p, double x, double y, double r, Col c) {
  p.fill([&](double px, double py) { return sd_star(px, py, x, y, r, 0.28, 4); }, x - r, y - r, x + r, y + r, c);
}

// Six frames: three wobbles with a growing crack, two with the shell coming apart, and a last one
// with light and stars but no shell.
Image egg_hatch_image() {
  std::vector<Painter> frames;
  const Col glow = rgb(255, 248, 200);
  for (int f = 0; f < 6; ++f) {
    Painter p(kSize, kSize);
    if (f <= 2) {
      const double tilt[] = {0, 0.1, -0.1};
      p.set_xf(Xf::rotate_about(kC, kGround, tilt[f]));
      // The crack covers 0.35, 0.67 and 0.99 of its path in frames 0 to 2.
      paint_egg(p, 0, 0.35 + 0.32 * f);
      p.reset_xf();
    } else if (f <= 4) {
      double lift = f == 3 ? 7 : 16, turn = f == 3 ? -0.3 : -0.7, side = f == 3 ? -2 : -9;
      // Meant for the glow alone; it is set back to 1 before the shell is painted.
      p.set_opacity(f == 3 ? 0.7 : 0.9);
      p.circle(kC, kEggCy - 2, f == 3 ? 14 : 22, alpha(glow, 160));
      p.set_opacity(1);
      paint_egg(p, 2);
      // The lower piece was painted untransformed and stays on the ground. The upper one is
      // painted over it, lifted, moved left and turned about the left end of the crack line.
      p.set_xf(Xf::translate(side, -lift).then(Xf::rotate_about(kC - kEggRx, kEggCy - 3, turn)));
      paint_egg(p, 1);
      p.reset_xf();
      if (f == 4)
        for (int i = 0; i < 5; ++i) {
          // Since y grows downwards, minus a quarter circle points up. The five stars fan out from
          // there in steps of 0.6, up to 1.2 on either side.
          double a = -kPi / 2 + (i - 2) * 0.6;
          sparkle(p, kC + std::cos(a) * 26, kEggCy - 4 + std::sin(a) * 22, 4, rgb(255, 230, 120));
        }
    } else {
      p.circle(kC, kEggCy, 26, alpha(glow, 120));
      p.circle(kC, kEggCy, 16, alpha(glow, 200));
      for (int i = 0; i < 6; ++i) {
        // Six stars a sixth of a circle apart, on an ellipse slightly wider than tall.
        double a = i * kPi / 3 + 0.3;
        sparkle(p, kC + std::cos(a) * 30, kEggCy + std::sin(a) * 26, 5, rgb(255, 226, 110));
      }
    }
    frames.push_back(std::move(p));
  }
  return to_image(frames, kSize / 2, kSize / 2);
}

Image tomb_image() {
  Painter p(kSize, kSize);
  const Col line = rgb(64, 66, 82), grass = rgb(112, 176, 92);
  // The mound and its grass.
  p.outlined([&](double x, double y) { return sd_ellipse(x, y, kC, kGround - 2, 24, 5.5); }, kC - 26, kGround - 9,
             kC + 26, kGround + 4, grass, shade(grass, -0.45));
  double top = kGround - 44, bottom = kGround - 3;
  auto stone = [&](double x, double y) {
    // The circle is centred on the box's upper edge and has radius 14, half the box width, so the
    // union is a stone with a smooth round arch.
    return std::min(sd_rrect(x, y, kC - 14, top + 14, kC + 14, bottom, 2), sd_circle(x, y, kC, top + 14, 14));
  };
  auto colour = [&](double, double y) { return mix(rgb(190, 194, 206), rgb(132, 136, 154), (y - top) / (bottom - top)); };
  p.outlined(stone, kC - 16, top - 2, kC + 16, bottom + 1, colour, line, 1.4);
  Col cut = rgb(104, 108, 126);
  p.capsule(kC, top + 8, kC, top + 27, 1.8, cut);
  p.capsule(kC - 7, top + 14, kC + 7, top + 14, 1.8, cut);
  p.set_blend(Blend::Atop);
  p.ellipse(kC - 6, top + 6, 5, 3, alpha(rgb(255, 255, 255), 70));
  p.ellipse(kC - 9, bottom - 3, 6, 3, alpha(rgb(110, 150, 90), 150));
  p.set_blend(Blend::Over);
  for (int i = 0; i < 5; ++i) {
    double x = kC - 20 + i * 10;
    // Blades alternate in lean by the parity of i. They are drawn after the stone, so those in
    // front of it hide its foot.
    p.triangle({x - 2, kGround - 4}, {x + 2, kGround - 4}, {x + (i % 2 ? 1.5 : -1.5), kGround - 10}, shade(grass, -0.2));
  }
  p.circle(kC + 19, kGround - 9, 2.6, rgb(255, 150, 180));
  p.circle(kC + 19, kGround - 9, 1.1, rgb(255, 230, 120));
  return to_image(p, kSize / 2, kSize / 2);
}

int element_of(int kind, const std::vector<int>& elements) {
  // The order of tests matters: the sign is checked before the cast to unsigned, and the size
  // before the element is read.
  if (kind >= 0 && static_cast<std::size_t>(kind) < elements.size() && elements[kind] >= 0 && elements[kind] <= 8)
    return elements[kind];
  // Kinds without a valid entry get an element from their number: 13 gives 4. Adding 9 before the
  // second remainder keeps negative kinds in range, so -1 gives 8.
  return ((kind % 9) + 9) % 9;
}

Image kind_icon(int kind, const std::vector<int>& elements) {
  constexpr int s = 48;
  Painter p(s, s);
  // A negative kind is not an error here; it gives a grey disc with a question mark.
  bool known = kind >= 0;
  int element = known ? element_of(kind, elements) : 0;
  Col base = known ? element_colour(element) : rgb(170, 170, 180);
  Col face = shade(base, 0.62), line = mix(shade(base, -0.55), rgb(36, 26, 48), 0.3);
  p.outlined([&](double x, double y) { return sd_circle(x, y, 24, 24, 21.5); }, 0, 0, s, s,
             [&](double, double y) { return mix(shade(face, 0.3), face, y / s); }, line, 1.5);
  if (!known) {
    p.label("?", 24, 24, 3, line);
    return to_image(p, s / 2, s / 2);
  }
  // The icon shows the kind's smallest form, first frame, drawn at full size and then scaled onto
  // the disc.
  Figure f = figure_for(kind, 0, element);
  Painter fig = paint_figure(f, Look::normal, 0);
  int x0, y0, x1, y1;
  if (fig.bounds(x0, y0, x1, y1)) {
    // The corners are treated as inclusive pixel positions, so the size needs the extra one, and
    // so does the centre below.
    double bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    // Fits the figure into 34 pixels without ever enlarging it. A figure 42 wide and 50 tall is
    // scaled by 34 / 50 = 0.68.
    double scale = std::min({1.0, 34.0 / bw, 34.0 / bh});
    double cx = (x0 + x1 + 1) / 2.0, cy = (y0 + y1 + 1) / 2.0;
    // The offset puts the centre of the painted area at (24, 25), wherever the figure stood on its
    // own canvas.
    p.draw(fig, 24 - cx * scale, 25 - cy * scale, scale);
  }
  return to_image(p, s / 2, s / 2);
}

}  // namespace

// Returns no value for names it does not recognise, so the caller can tell them from drawn ones.
// The fixed names are matched first because "egg_hatch" and "stage0_sick" contain an underscore
// and would otherwise be parsed as kind and form.
std::optional<Image> draw_creature(std::string_view name, const std::vector<int>& kind_elements) {
  constexpr std::string_view prefix = "creature_";
  // substr with a start of 0 accepts names shorter than the prefix, so the comparison simply fails
  // for them.
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = name.substr(prefix.size());
  if (rest == "egg") return egg_image();
  if (rest == "egg_hatch") return egg_hatch_image();
  if (rest == "tomb") return tomb_image();
  if (rest == "stage0") return figure_image(stage0_figure(), Look::normal);
  if (rest == "stage0_sick") return figure_image(stage0_figure(), Look::sick);
  if (rest == "stage0_eating") return figure_image(stage0_figure(), Look::eating);
  if (rest.substr(0, 5) == "icon_") {
    int kind = parse_number(rest.substr(5));
    // No range check is needed before this call, as kind_icon handles negative kinds itself.
    return kind_icon(kind, kind_elements);
  }
  // <kind>_<form>[_sick|_eating]
  std::size_t us = rest.find('_');
  if (us == std::string_view::npos) return std::nullopt;
  int kind = parse_number(rest.substr(0, us));
  // For "creature_12_3_sick" the kind is 12 and the tail "3_sick"; the next underscore splits that
  // into form 3 and the suffix "sick".
  std::string_view tail = rest.substr(us + 1);
  Look look = Look::normal;
  std::size_t us2 = tail.find('_');
  if (us2 != std::string_view::npos) {
    std::string_view suffix = tail.substr(us2 + 1);
    // The suffix runs to the end of the name and must match exactly, so "3_sick_x" is rejected
    // rather than drawn as a normal figure.
    if (suffix == "sick") look = Look::sick;
    else if (suffix == "eating") look = Look::eating;
    else return std::nullopt;
    tail = tail.substr(0, us2);
  }
  int form = parse_number(tail);
  // Forms have no upper limit here, since figure_for clamps the stage it derives from them.
  if (kind < 0 || form < 0) return std::nullopt;
  return figure_image(figure_for(kind, form, element_of(kind, kind_elements)), look);
}

}  // namespace platform::art_detail
