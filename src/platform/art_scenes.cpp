// Procedural scenes: the theme layers (background "bg_<n>", lower layer "bgs_<n>", header strip "bgc_<n>")
// and the run backgrounds ("bg_<place>" for the map, "bg_<place>_b" for battles).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/art_families.hpp"

namespace platform::art_detail {

using namespace paint;

namespace {
// Also the turn unit here: the rays pattern, the snowflakes and the random leaf and confetti
// angles are all in radians built from it.
constexpr double kPi = 3.14159265358979323846;
// Drawn for the tallest view; the origin sits at the centre, so shorter views lose the top and bottom alike.
constexpr int kW = 288, kH = 640;
// On a 640-row canvas whose origin is at row 320 this lies 46 pixels below the centre. The curved
// edges of edge_at swing around it and the flat ones sit 4 pixels above it.
constexpr double kGroundTop = 366;  // where the refuge's creatures stand, in lower-layer pixels
constexpr Col kWhite = rgb(255, 255, 255);
// Black texts stand on a background from this row down in every view: in the refuge a creature's name, the
// egg's hint and the level and HP column; over the background alone the key reminder's lines, down to the
// horizon. Light enough there that black over its faint shadow keeps 4.5:1; the light eases in over many rows
// above, a glow rather than a stripe.
constexpr double kTextTop = 204, kTextFloor = 0.30, kGlowAbove = 84;
// The bar stands on the lowest 44 rows of the view: these rows of a lower layer (and of a background, which a
// run's pause menu shows alone), from a 3:4 view to a 9:20 one. Light enough for a black icon, and for one at
// a third to keep what contrast a third can have.
constexpr double kBarTop = 464, kBarFloor = 0.36, kFloorLight = 72;

// Picks the branch of draw_pattern. The tables name the values rather than number them, so their
// order here carries no meaning; a new value needs its own case there, or it paints nothing over
// the gradient.
enum Pattern {
  p_plain, p_bubbles, p_hearts, p_sunset, p_diagonal, p_leaves, p_clouds, p_bolts, p_checker, p_moon, p_rays,
  p_bigdots, p_terrace, p_beach, p_room, p_polka, p_snow, p_autumn, p_waves, p_cubes, p_split, p_circles,
  p_stars, p_grid, p_melon, p_halloween, p_confetti,
};

// One background's recipe. The gradient from top to bottom goes down first and the pattern is
// painted over it, mostly translucent, so the gradient still shows through.
struct BgStyle {
  Col top, bottom;
  Pattern pattern;
  // The pattern's main colour. Many branches give it their own alpha, and some use it for one part
  // only: the terrace takes it for the railing and paints its clouds white.
  Col pat;
};

// Background pictures by file number.
const BgStyle kBackgrounds[46] = {
    {rgb(110, 196, 240), rgb(214, 242, 255), p_bubbles, rgb(255, 255, 255)},    // 0 bubbles
    {rgb(255, 176, 204), rgb(255, 236, 242), p_hearts, rgb(255, 110, 150)},     // 1 hearts
    {rgb(104, 76, 156), rgb(255, 178, 112), p_sunset, rgb(255, 220, 120)},      // 2 sunset
    {rgb(196, 44, 58), rgb(250, 128, 116), p_diagonal, rgb(255, 200, 190)},     // 3 red
    {rgb(140, 210, 240), rgb(206, 242, 200), p_leaves, rgb(100, 180, 80)},      // 4 nature
    {rgb(64, 134, 226), rgb(184, 222, 255), p_clouds, rgb(255, 255, 255)},      // 5 blue
    {rgb(80, 36, 146), rgb(178, 108, 230), p_bolts, rgb(255, 236, 120)},        // 6 electric
    {rgb(104, 110, 124), rgb(200, 204, 214), p_checker, rgb(255, 255, 255)},    // 7 grey
    {rgb(18, 22, 58), rgb(72, 72, 134), p_moon, rgb(255, 246, 200)},            // 8 moon
    {rgb(255, 240, 190), rgb(255, 255, 246), p_rays, rgb(255, 255, 255)},       // 9 light
    {rgb(250, 146, 46), rgb(255, 212, 132), p_bigdots, rgb(255, 240, 200)},     // 10 orange
    {rgb(120, 196, 250), rgb(230, 246, 255), p_terrace, rgb(250, 246, 236)},    // 11 terrace
    {rgb(104, 192, 250), rgb(222, 244, 255), p_beach, rgb(40, 150, 210)},       // 12 beach
    {rgb(196, 180, 230), rgb(240, 232, 250), p_polka, rgb(255, 255, 255)},      // 13
    {rgb(250, 226, 194), rgb(255, 242, 222), p_room, rgb(236, 200, 160)},       // 14 room
    {rgb(252, 244, 234), rgb(255, 250, 244), p_polka, rgb(220, 60, 64)},        // 15 dots
    {rgb(220, 106, 106), rgb(244, 170, 160), p_room, rgb(196, 70, 80)},         // 16 red room
    {rgb(168, 128, 208), rgb(214, 186, 238), p_room, rgb(136, 96, 180)},        // 17 purple room
    {rgb(124, 166, 228), rgb(190, 214, 246), p_room, rgb(90, 130, 200)},        // 18 blue room
    {rgb(136, 198, 136), rgb(196, 232, 190), p_room, rgb(96, 160, 100)},        // 19 green room
    {rgb(146, 188, 232), rgb(236, 246, 255), p_snow, rgb(255, 255, 255)},       // 20 winter
    {rgb(240, 166, 96), rgb(255, 226, 170), p_autumn, rgb(220, 90, 40)},        // 21 autumn
    {rgb(34, 56, 88), rgb(92, 140, 172), p_grid, rgb(120, 220, 250)},           // 22 studio
    {rgb(96, 118, 106), rgb(164, 204, 152), p_diagonal, rgb(200, 230, 190)},    // 23 gragreen
    {rgb(255, 226, 116), rgb(255, 250, 210), p_confetti, rgb(240, 100, 140)},   // 24 happy
    {rgb(120, 96, 176), rgb(250, 164, 120), p_waves, rgb(255, 200, 150)},       // 25 late wave
    {rgb(226, 64, 70), rgb(255, 176, 150), p_waves, rgb(255, 120, 110)},        // 26 red wave
    {rgb(76, 156, 200), rgb(180, 226, 236), p_cubes, rgb(250, 220, 120)},       // 27 cubism
    {rgb(214, 64, 80), rgb(70, 110, 220), p_split, rgb(70, 110, 220)},          // 28 redblue
    {rgb(150, 86, 190), rgb(100, 190, 110), p_split, rgb(100, 190, 110)},       // 29 purgreen
    {rgb(110, 200, 110), rgb(250, 220, 80), p_split, rgb(250, 220, 80)},        // 30 greellow
    {rgb(150, 90, 200), rgb(80, 130, 230), p_split, rgb(80, 130, 230)},         // 31 purblue
    {rgb(250, 246, 246), rgb(220, 60, 70), p_split, rgb(220, 60, 70)},          // 32 whitred
    {rgb(250, 220, 80), rgb(150, 90, 200), p_split, rgb(150, 90, 200)},         // 33 yeple
    {rgb(30, 76, 140), rgb(170, 232, 250), p_stars, rgb(220, 250, 255)},        // 34 glacister
    {rgb(110, 66, 40), rgb(220, 164, 96), p_circles, rgb(255, 220, 160)},       // 35 caterre
    {rgb(140, 30, 30), rgb(250, 150, 60), p_stars, rgb(255, 220, 120)},         // 36 musignis
    {rgb(14, 20, 60), rgb(60, 90, 160), p_stars, rgb(200, 220, 255)},           // 37 noctaer
    {rgb(24, 12, 40), rgb(90, 50, 120), p_stars, rgb(220, 140, 255)},           // 38 tenebape
    {rgb(20, 90, 120), rgb(120, 220, 210), p_bubbles, rgb(200, 255, 250)},      // 39 aquicem
    {rgb(250, 150, 190), rgb(150, 210, 250), p_stars, rgb(255, 255, 220)},      // 40 zezorav
    {rgb(164, 238, 218), rgb(240, 255, 250), p_leaves, rgb(120, 210, 170)},     // 41 fresh
    {rgb(196, 216, 240), rgb(255, 255, 255), p_snow, rgb(255, 255, 255)},       // 42 snow
    {rgb(36, 44, 66), rgb(80, 100, 132), p_grid, rgb(120, 250, 190)},           // 43 device
    {rgb(130, 204, 116), rgb(224, 250, 186), p_melon, rgb(70, 140, 60)},        // 44 melon
    {rgb(36, 18, 56), rgb(236, 116, 40), p_halloween, rgb(255, 170, 50)},       // 45 halloween
};

// Decides three things that must agree: the texture in lower_layer, the outline of the ground in
// edge_at (flat or curved), and the ornament in side_decor. A new style that is not listed in
// edge_at gets the curved outline, and one without a case in side_decor gets no ornament.
enum GroundStyle { g_grass, g_sand, g_wood, g_tiles, g_snow, g_stone, g_ice, g_water, g_lava, g_cloud, g_tech,
                   g_moon, g_carpet, g_tatami };

// The base colour of a floor and its style. Lighter and darker shades for the gradient, the edge
// line and most textures are derived from the one colour.
struct GroundDef {
  Col colour;
  GroundStyle style;
};

// Lower layers by file number.
const GroundDef kGrounds[42] = {
    {rgb(150, 206, 236), g_tiles},  {rgb(250, 160, 190), g_carpet}, {rgb(176, 120, 96), g_sand},
    {rgb(170, 40, 56), g_carpet},   {rgb(104, 184, 80), g_grass},   {rgb(90, 176, 140), g_grass},
    {rgb(150, 100, 200), g_tiles},  {rgb(150, 154, 166), g_stone},  {rgb(150, 156, 180), g_moon},
    {rgb(250, 250, 255), g_cloud},  {rgb(196, 140, 90), g_wood},    {rgb(120, 190, 90), g_grass},
    {rgb(230, 206, 150), g_sand},   {rgb(180, 130, 90), g_wood},    {rgb(160, 160, 170), g_stone},
    {rgb(214, 206, 140), g_tatami}, {rgb(200, 90, 90), g_carpet},   {rgb(150, 110, 190), g_carpet},
    {rgb(110, 150, 210), g_carpet}, {rgb(120, 180, 120), g_carpet}, {rgb(236, 244, 255), g_snow},
    {rgb(196, 130, 60), g_grass},   {rgb(76, 130, 80), g_grass},    {rgb(130, 210, 90), g_grass},
    {rgb(210, 190, 140), g_sand},   {rgb(226, 170, 130), g_sand},   {rgb(220, 130, 110), g_sand},
    {rgb(200, 80, 120), g_tiles},   {rgb(190, 236, 250), g_ice},    {rgb(236, 210, 150), g_sand},
    {rgb(40, 70, 80), g_grass},     {rgb(90, 50, 40), g_lava},      {rgb(70, 60, 90), g_stone},
    {rgb(60, 160, 200), g_water},   {rgb(160, 220, 120), g_grass},  {rgb(60, 70, 90), g_tech},
    {rgb(140, 230, 200), g_grass},  {rgb(240, 248, 255), g_snow},   {rgb(50, 60, 80), g_tech},
    {rgb(110, 196, 110), g_grass},  {rgb(70, 50, 60), g_stone},     {rgb(210, 150, 220), g_tiles},
};

// Header strips by file number.
const Col kHeaders[45] = {
    rgb(90, 170, 225),  rgb(240, 130, 170), rgb(230, 130, 100), rgb(190, 50, 60),   rgb(90, 170, 90),
    rgb(60, 120, 210),  rgb(110, 60, 170),  rgb(120, 126, 138), rgb(40, 44, 100),   rgb(236, 204, 110),
    rgb(240, 140, 50),  rgb(90, 130, 200),  rgb(150, 150, 170), rgb(170, 150, 130), rgb(130, 170, 160),
    rgb(200, 60, 70),   rgb(120, 150, 200), rgb(180, 120, 180), rgb(120, 180, 200), rgb(160, 160, 110),
    rgb(130, 170, 220), rgb(200, 110, 50),  rgb(90, 120, 100),  rgb(70, 140, 190),  rgb(200, 170, 90),
    rgb(220, 120, 110), rgb(200, 60, 60),   rgb(150, 70, 140),  rgb(130, 90, 180),  rgb(150, 176, 64),
    rgb(80, 170, 210),  rgb(150, 100, 60),  rgb(40, 50, 110),   rgb(210, 80, 40),   rgb(60, 40, 80),
    rgb(40, 150, 160),  rgb(230, 120, 170), rgb(120, 120, 120), rgb(90, 200, 170),  rgb(100, 180, 230),
    rgb(50, 60, 80),    rgb(100, 180, 90),  rgb(90, 40, 110),   rgb(40, 70, 100),   rgb(200, 120, 200),
};

// ---- Shared pieces ----

// A function of x (or y) worked out once for each pixel column's (row's) centre: fills without a transform ask for
// it at every pixel of the column. Any other point is worked out as asked.
class PorLinea {
 public:
  // Keeps a copy of the function beside the table, so whatever a lambda captured by reference has
  // to outlive this object. The callers here build both in the same scope.
  template <class F>
  PorLinea(int n, F f) : f_(f), v_(static_cast<std::size_t>(n)) {
    // The half matches Painter::fill, which asks for the colour or distance at i + 0.5. Without it
    // the lookup below would never hit the table.
    for (int i = 0; i < n; ++i) v_[static_cast<std::size_t>(i)] = f(i + 0.5);
  }
  // A point from a plain pixel column comes from the table and others go to the function: 10.5
  // gives entry 10, while 10.25 has the same whole part but is computed. The result is the same
  // value either way.
  double operator()(double t) const {
    const int i = static_cast<int>(t);
    // The exact comparison is deliberate and reliable, because i + 0.5 has an exact double form.
    // It also turns away -0.5, which truncates to index 0 but is not 0.5.
    if (i >= 0 && static_cast<std::size_t>(i) < v_.size() && t == i + 0.5) return v_[static_cast<std::size_t>(i)];
    return f_(t);
  }

 private:
  std::function<double(double)> f_;
  std::vector<double> v_;
};

// A distance that is inside at any point. At one pixel per unit the coverage works out as 0.5 + 1,
// clamped to 1, so the box passed to fill is the sole limit and its sides come out hard, not
// softened.
auto everywhere = [](double, double) { return -1.0; };

// Runs the colour over the whole canvas, calling it with pixel centres when it is a callable. The
// box is in the drawing's space, so call it with the transform reset; the lookups of PorLinea
// depend on that too. A colour with alpha 0 leaves the pixel as it was, which is how the patterns
// make gaps.
template <class C>
void cover(Painter& p, C&& colour) {
  p.fill(everywhere, 0, 0, p.width(), p.height(), colour);
}

// Three puffs and a flat rounded base are joined into one field and filled once, so a translucent
// cloud shows no darker overlaps. The scale s must be above zero, since smin divides by s * 0.3.
// The widest puffs reach 1.45 s from the centre, and the box of 1.6 s leaves room for the blended
// joints.
void cloud(Painter& p, double cx, double cy, double s, Col c) {
  p.fill([&](double x, double y) {
    double a = sd_circle(x, y, cx - s * 0.9, cy + s * 0.15, s * 0.55);
    double b = sd_circle(x, y, cx, cy - s * 0.2, s * 0.8);
    double d = sd_circle(x, y, cx + s * 0.85, cy + s * 0.1, s * 0.6);
    double base = sd_rrect(x, y, cx - s * 1.3, cy, cx + s * 1.35, cy + s * 0.6, s * 0.3);
    return smin(smin(smin(a, b, s * 0.3), d, s * 0.3), base, s * 0.3);
  }, cx - s * 1.6, cy - s * 1.1, cx + s * 1.6, cy + s * 0.8, c);
}

// The fourth argument from the end is the outer radius and 0.3 sets how far the notches cut in;
// with 4 points it reads as a sparkle rather than a five-point star.
void small_star(Painter& p, double x, double y, double r, Col c) {
  p.fill([&](double px, double py) { return sd_star(px, py, x, y, r, 0.3, 4); }, x - r, y - r, x + r, y + r, c);
}

// Two circles for the lobes and a triangle for the point, as a single field so a translucent heart
// has even colour. The lobes reach exactly r to either side (0.48 + 0.52), which is where the box
// ends.
void heart(Painter& p, double cx, double cy, double r, Col c) {
  p.fill([&](double x, double y) {
    double a = sd_circle(x, y, cx - r * 0.48, cy - r * 0.22, r * 0.52);
    double b = sd_circle(x, y, cx + r * 0.48, cy - r * 0.22, r * 0.52);
    double t = sd_triangle(x, y, {cx - r * 0.95, cy - r * 0.02}, {cx + r * 0.95, cy - r * 0.02}, {cx, cy + r * 0.92});
    // A plain min keeps the cleft between the lobes sharp; smin is used just for the joint with
    // the triangle, where a hard seam would show as a kink.
    return smin(std::min(a, b), t, r * 0.12);
  }, cx - r, cy - r, cx + r, cy + r, c);
}

// The drop's tip lies s from its round end plus a radius of 0.5. The square box of 1.5 s to each
// side therefore holds it at any angle for the sizes used here (7 and up), and no transform is
// needed.
void leaf(Painter& p, double x, double y, double s, double ang, Col c) {
  p.fill([&](double px, double py) { return sd_drop(px, py, x, y, s * 0.45, 0.5, s, ang); }, x - s * 1.5, y - s * 1.5,
         x + s * 1.5, y + s * 1.5, c);
}

// Twelve corners, clockwise from the middle of the head. The left wing repeats the right one with
// the x offsets negated, so a change to one side needs the same change on the other.
void bat(Painter& p, double x, double y, double s, Col c) {
  std::vector<Pt> v = {{x, y - s * 0.15},      {x + s * 0.3, y - s * 0.45}, {x + s, y - s * 0.3},
                       {x + s * 0.75, y},      {x + s * 0.5, y - s * 0.05}, {x + s * 0.3, y + s * 0.15},
                       {x, y + s * 0.3},       {x - s * 0.3, y + s * 0.15}, {x - s * 0.5, y - s * 0.05},
                       {x - s * 0.75, y},      {x - s, y - s * 0.3},        {x - s * 0.3, y - s * 0.45}};
  p.polygon(v, c);
}

// ---- Background patterns ----

void draw_pattern(Painter& p, const BgStyle& st, Rng& r) {
  // The branches take their random numbers from one sequence, so adding, removing or reordering a
  // draw changes whatever is drawn after it in that picture. They draw the same numbers whichever
  // rows the painter keeps, so bands of one picture fit together. A branch that sets a transform
  // or a blend puts it back before it ends.
  const Col c = st.pat;
  switch (st.pattern) {
    case p_bubbles:
      for (int i = 0; i < 28; ++i) {
        // Separate declarators are evaluated from left to right, so x, y and the radius come off
        // the sequence in a fixed order.
        double x = r.real(0, kW), y = r.real(0, kH), rad = r.real(6, 26);
        // The absolute distance less 1.3 turns the disc into a ring 2.6 pixels wide. The box is 2
        // pixels larger than the radius to hold the ring's outer half and its soft edge.
        p.fill([&](double px, double py) { return std::fabs(sd_circle(px, py, x, y, rad)) - 1.3; }, x - rad - 2,
               y - rad - 2, x + rad + 2, y + rad + 2, alpha(c, 150));
        p.circle(x, y, rad, alpha(c, 40));
        p.circle(x - rad * 0.4, y - rad * 0.4, rad * 0.2, alpha(c, 170));
      }
      break;
    case p_hearts:
      for (int i = 0; i < 24; ++i) {
        double x = r.real(0, kW), y = r.real(0, kH), s = r.real(8, 18);
        // Turns the drawing around the heart's own centre, so it tilts in place. The transform
        // stays on the painter until the reset below; without that the next hearts would be turned
        // as well.
        p.set_xf(Xf::rotate_about(x, y, r.real(-0.4, 0.4)));
        heart(p, x, y, s, alpha(c, r.range(60, 130)));
        p.reset_xf();
      }
      break;
    case p_sunset:
      // Discs of radius 164, 138, 112 and 86 stacked at a faint alpha of 24. The innermost area
      // gets all four, about a third of full cover, and the outer rim one, which makes a glow that
      // fades in steps.
      for (int i = 4; i >= 1; --i) p.circle(144, 300, 60 + i * 26, alpha(c, 24));
      p.circle(144, 300, 62, mix(c, kWhite, 0.3));
      for (int i = 0; i < 5; ++i) {
        double y = 180 + i * 70 + r.real(-10, 10), x = r.real(20, 260);
        p.capsule(x - 70, y, x + 70, y, r.real(3, 7), alpha(rgb(255, 200, 170), 120));
      }
      break;
    case p_diagonal:
      cover(p, [&](double x, double y) {
        // x + y is constant along a diagonal, so the remainder gives slanted bands: 20 of every 48
        // pixels along a row are tinted. Pixel centres are positive, so fmod gives no negative
        // remainders.
        double u = std::fmod(x + y, 48.0);
        return u < 20 ? alpha(c, 46) : alpha(c, 0);
      });
      break;
    case p_leaves:
      for (int i = 0; i < 22; ++i) {
        double x = r.real(0, kW), y = r.real(0, kH * 0.75), s = r.real(8, 16);
        // The tone and the turn are two draws for one call, so they are taken into locals to fix
        // which comes first.
        const double tono = r.real(-0.2, 0.3), giro = r.real(-kPi, kPi);
        leaf(p, x, y, s, giro, alpha(shade(c, tono), 150));
      }
      break;
    case p_clouds:
      for (int i = 0; i < 7; ++i) {
        // Clouds are spread by index, 62 rows apart from row 60 to row 432, and the random part
        // moves them by at most 15 rows; purely random heights could pile them up.
        const double s = r.real(16, 28), dy = r.real(-15, 15), x = r.real(10, kW - 10);
        cloud(p, x, 60 + i * 62 + dy, s, alpha(c, 220));
      }
      break;
    case p_bolts:
      for (int i = 0; i < 9; ++i) {
        double x = r.real(10, kW - 10), y = r.real(10, kH * 0.8), s = r.real(10, 18);
        p.circle(x, y, s * 1.3, alpha(c, 40));
        // Six corners of a zigzag, the lower half being the upper one turned half a circle about
        // (x, y), apart from small differences in the middle bar.
        p.polygon({{x + s * 0.2, y - s}, {x - s * 0.5, y + s * 0.1}, {x, y + s * 0.1}, {x - s * 0.2, y + s},
                   {x + s * 0.5, y - s * 0.15}, {x, y - s * 0.15}},
                  alpha(c, 235));
      }
      for (int i = 0; i < 40; ++i) {
        const double rad = r.real(1, 2.5), y = r.real(0, kH), x = r.real(0, kW);
        p.circle(x, y, rad, alpha(c, 110));
      }
      break;
    case p_checker:
      cover(p, [&](double x, double y) {
        // Cells of 36 pixels, tinted where column and row add up to an odd number: (40, 10) is
        // column 1, row 0, so it is tinted.
        int k = static_cast<int>(x / 36) + static_cast<int>(y / 36);
        return k % 2 ? alpha(c, 26) : alpha(c, 0);
      });
      break;
    case p_moon:
      for (int i = 0; i < 70; ++i) {
        const int a = r.range(120, 230);
        const double rad = r.real(1.5, 4), y = r.real(0, kH * 0.7), x = r.real(0, kW);
        small_star(p, x, y, rad, alpha(c, a));
      }
      for (int i = 3; i >= 1; --i) p.circle(206, 150, 34 + i * 14, alpha(c, 18));
      p.fill([&](double x, double y) {
        // The larger of one distance and the negated other cuts the second circle out of the
        // first. The disc's own centre is 20 from the cutter's, 10 inside it, so it gives +10 and
        // stays empty; (180, 165) gives about -4 and is painted.
        return std::max(sd_circle(x, y, 206, 150, 34), -sd_circle(x, y, 222, 138, 30));
      }, 170, 110, 245, 190, c);
      break;
    case p_rays:
      cover(p, [&](double x, double y) {
        double a = std::atan2(y - 200, x - 144);
        // Wedges of π/8 with the first half tinted make 16 rays. The added 2π matters: atan2 is
        // negative above the centre, fmod keeps the sign, and those negative remainders would all
        // pass the test and paint the upper half solid.
        return std::fmod(a + kPi * 2, kPi / 8) < kPi / 16 ? alpha(c, 60) : alpha(c, 0);
      });
      for (int i = 3; i >= 1; --i) p.circle(144, 200, 30 + i * 22, alpha(c, 50));
      break;
    case p_bigdots:
      // Odd rows move by 26, half the step of 52, so the dots interlock. Nothing here is random,
      // so the picture does not depend on the name.
      for (int j = 0; j < 13; ++j)
        for (int i = -1; i < 7; ++i) p.circle(i * 52 + (j % 2) * 26 + 10, j * 52 + 20, 14, alpha(c, 70));
      break;
    case p_terrace: {
      for (int i = 0; i < 5; ++i) {
        const double s = r.real(14, 24), dy = r.real(-10, 10), x = r.real(20, kW - 20);
        cloud(p, x, 70 + i * 60 + dy, s, alpha(kWhite, 230));
      }
      Col rail = c, line = shade(c, -0.35);
      // The darker bar is laid first and the lighter one inside it, leaving a 1-pixel rim above
      // and 2 below. The posts come after and start at row 300, so they overlap the bottom of the
      // rail and leave no gap.
      p.rrect(0, 292, kW, 302, 2, line);
      p.rrect(0, 293, kW, 300, 2, rail);
      for (int i = 0; i < 13; ++i) {
        double x = 8 + i * 23;
        p.rrect(x - 4, 300, x + 4, 372, 3, line);
        p.rrect(x - 3, 301, x + 3, 371, 2.5, rail);
      }
      break;
    }
    case p_beach: {
      p.circle(222, 120, 30, rgb(255, 236, 150));
      for (int i = 0; i < 4; ++i) {
        const double s = r.real(12, 20), x = r.real(20, 200);
        cloud(p, x, 80 + i * 50, s, alpha(kWhite, 230));
      }
      const Col shore = shade(c, 0.2), deep = shade(c, -0.2);
      // The sea deepens over 100 rows: at row 350 it is halfway between the two shades. mix clamps
      // its fraction, so from row 400 down the colour stays the deep one.
      p.fill(everywhere, 0, 300, kW, kH, [&](double, double y) { return mix(shore, deep, (y - 300) / 100); });
      for (int i = 0; i < 12; ++i) {
        double y = r.real(310, 380), x = r.real(0, kW);
        p.capsule(x - 18, y, x + 18, y, 1.2, alpha(kWhite, 150));
      }
      break;
    }
    case p_room: {
      cover(p, [&](double x, double) {
        return std::fmod(x, 36.0) < 12 ? alpha(c, 70) : alpha(c, 0);
      });
      Col frame = rgb(250, 246, 238), dark = shade(c, -0.45);
      // The window is built from the outside in: dark rim, frame, sky, cloud, then the bars. The
      // cloud reaches about x = 143 and passes under the upright bar at 141 to 147, so the bars
      // have to come after it.
      p.rrect(82, 100, 206, 250, 8, dark);
      p.rrect(86, 104, 202, 246, 6, frame);
      p.fill([&](double x, double y) { return sd_rrect(x, y, 94, 112, 194, 238, 3); }, 94, 112, 194, 238,
             [&](double, double y) { return mix(rgb(120, 190, 250), rgb(220, 244, 255), (y - 112) / 126); });
      cloud(p, 126, 160, 12, alpha(kWhite, 230));
      p.rrect(141, 112, 147, 238, 0, frame);
      p.rrect(94, 172, 194, 178, 0, frame);
      p.rrect(30, 150, 62, 190, 3, dark);
      p.rrect(33, 153, 59, 187, 2, mix(c, kWhite, 0.6));
      p.circle(46, 170, 7, alpha(shade(c, 0.3), 255));
      // The skirting ends at row 362, the same row where the flat floors of edge_at begin, so with
      // both layers on the same origin it meets a wooden or carpeted floor.
      p.rrect(0, 346, kW, 362, 0, dark);
      break;
    }
    case p_polka:
      for (int j = 0; j < 19; ++j)
        for (int i = -1; i < 9; ++i) p.circle(i * 36 + (j % 2) * 18 + 9, j * 36 + 12, 7, alpha(c, 170));
      break;
    case p_snow:
      for (int i = 0; i < 100; ++i) {
        const int a = r.range(130, 230);
        const double rad = r.real(1.2, 3.5), y = r.real(0, kH), x = r.real(0, kW);
        p.circle(x, y, rad, alpha(c, a));
      }
      for (int i = 0; i < 10; ++i) {
        double x = r.real(10, kW - 10), y = r.real(10, kH * 0.7), s = r.real(6, 11);
        // Three strokes through the centre, 60 degrees apart, give the six arms of a flake.
        for (int k = 0; k < 3; ++k) {
          double a = k * kPi / 3;
          p.capsule(x - std::cos(a) * s, y - std::sin(a) * s, x + std::cos(a) * s, y + std::sin(a) * s, 1.0, alpha(c, 220));
        }
      }
      break;
    case p_autumn:
      for (int i = 0; i < 26; ++i) {
        const Col tones[] = {rgb(220, 90, 40), rgb(240, 160, 50), rgb(190, 60, 40), rgb(230, 190, 80)};
        // The upper bound is inclusive and must stay the last index of the tones above.
        const int tono = r.range(0, 3);
        const double giro = r.real(-kPi, kPi), s = r.real(7, 13), y = r.real(0, kH * 0.8), x = r.real(0, kW);
        leaf(p, x, y, s, giro, alpha(tones[tono], 200));
      }
      break;
    case p_waves: {
      // The wave depends on x alone, so one sine per column replaces one for each of the 640 rows.
      const PorLinea ola(kW, [](double x) { return std::sin(x / 34.0) * 10; });
      cover(p, [&](double x, double y) {
        double w = y + ola(x);
        // Near the top the shifted row can be negative, down to about -9.5. floor puts that in
        // band -1, whose remainder is -1 and still counts as odd, so the stripes keep alternating;
        // plain truncation would merge it with band 0.
        int band = static_cast<int>(std::floor(w / 44));
        return band % 2 ? alpha(c, 70) : alpha(c, 0);
      });
      break;
    }
    case p_cubes:
      cover(p, [&](double x, double y) {
        int cx = static_cast<int>(x / 48), cy = static_cast<int>(y / 48);
        double fx = x / 48 - cx, fy = y / 48 - cy;
        // Cuts each 48-pixel square along its diagonal into two triangles that get separate
        // colours.
        int half = fx > fy ? 1 : 0;
        // The tone comes from the triangle's position, not from the random sequence. This colour
        // runs once per painted pixel, so a draw here would give every pixel its own tone and make
        // the result depend on which rows are kept.
        std::uint64_t h = mix64(static_cast<std::uint64_t>(cx * 131 + cy * 7919 + half * 17 + 3));
        double t = (h % 1000) / 1000.0;
        // Of the 1000 steps, the lowest 220 take the pattern's colour, the next 280 a white veil,
        // and the rest a dark one whose alpha grows with t from 20 to 39: t = 0.75 gives 30.
        return t < 0.22 ? alpha(c, 150) : t < 0.5 ? alpha(kWhite, 50) : alpha(rgb(0, 0, 0), static_cast<int>(t * 40));
      });
      break;
    case p_split: {
      // The border's row at each column: a slope that falls about 158 rows across the width, with
      // a ripple of 10 rows on it.
      const PorLinea borde(kW, [](double x) { return 300 + (x - 144) * 0.55 + std::sin(x / 30.0) * 10; });
      cover(p, [&](double x, double y) {
        double edge = borde(x);
        // cover has no soft edge of its own, so the blend is made here over 3 rows: exactly on the
        // border t is 0.5 and the alpha 127, and 1.5 rows to either side it is 0 or full.
        double t = std::clamp((y - edge) / 3 + 0.5, 0.0, 1.0);
        return alpha(c, static_cast<int>(t * 255));
      });
      for (int i = 0; i < 14; ++i) {
        const double rad = r.real(6, 20), y = r.real(0, kH), x = r.real(0, kW);
        p.circle(x, y, rad, alpha(kWhite, 40));
      }
      break;
    }
    case p_circles:
      cover(p, [&](double x, double y) {
        // The distance from (144, 260) in steps of 24 pixels; odd rings are tinted and the
        // innermost disc is left clear.
        int ring = static_cast<int>(len(x - 144, y - 260) / 24);
        return ring % 2 ? alpha(c, 50) : alpha(c, 0);
      });
      break;
    case p_stars:
      for (int i = 0; i < 5; ++i) {
        const double rad = r.real(40, 90), y = r.real(0, kH * 0.7), x = r.real(0, kW);
        p.circle(x, y, rad, alpha(c, 26));
      }
      for (int i = 0; i < 90; ++i) {
        const int a = r.range(120, 240);
        const double rad = r.real(0.8, 1.8), y = r.real(0, kH), x = r.real(0, kW);
        p.circle(x, y, rad, alpha(c, a));
      }
      for (int i = 0; i < 14; ++i) {
        const double rad = r.real(3, 6), y = r.real(0, kH * 0.8), x = r.real(0, kW);
        small_star(p, x, y, rad, alpha(c, 230));
      }
      break;
    case p_grid:
      cover(p, [&](double x, double y) {
        // Pixel centres fall on 0.5, 1.5 and so on, so a limit of 1.2 catches just the first pixel
        // of each 24 and the lines are one pixel wide.
        double gx = std::fmod(x, 24.0), gy = std::fmod(y, 24.0);
        return (gx < 1.2 || gy < 1.2) ? alpha(c, 50) : alpha(c, 0);
      });
      for (int i = 0; i < 24; ++i) {
        // Rounding down before multiplying by 24 puts the lights on the crossings of the grid, in
        // columns 0 to 11 and rows 0 to 25. Two may land on the same crossing.
        double x = std::floor(r.real(0, 12)) * 24, y = std::floor(r.real(0, 26)) * 24;
        p.circle(x, y, 5, alpha(c, 60));
        p.circle(x, y, 2.2, alpha(c, 220));
      }
      break;
    case p_melon: {
      // Here the table runs over rows, hence kH: the bend of the stripes depends on y alone.
      const PorLinea curva(kH, [](double y) { return std::sin(y / 60.0) * 0.5; });
      cover(p, [&](double x, double y) {
        // Stripes repeat every 2 units of u, which is 52 pixels, and a sine above 0.55 leaves
        // about 16 of them tinted. The bend of up to 0.5 moves them sideways by at most 13 pixels.
        double u = (x - 144) / 26.0 + curva(y);
        double s = std::sin(u * kPi);
        return s > 0.55 ? alpha(c, 110) : alpha(c, 0);
      });
      break;
    }
    case p_halloween:
      for (int i = 0; i < 40; ++i) {
        const double rad = r.real(1.5, 3.5), y = r.real(0, 300), x = r.real(0, kW);
        small_star(p, x, y, rad, alpha(rgb(255, 240, 200), 200));
      }
      for (int i = 3; i >= 1; --i) p.circle(90, 150, 44 + i * 14, alpha(c, 30));
      p.circle(90, 150, 44, c);
      // The blend stays on the painter until it is set again, so it returns to Over before the
      // bats are drawn.
      p.set_blend(Blend::Atop);
      p.circle(76, 138, 8, alpha(shade(c, -0.2), 120));
      p.circle(104, 166, 6, alpha(shade(c, -0.2), 120));
      p.set_blend(Blend::Over);
      for (int i = 0; i < 6; ++i) {
        // High in the sky: the glow under the refuge's texts would turn a bat pale.
        const double s = r.real(10, 18), y = r.real(40, 130), x = r.real(140, 270);
        bat(p, x, y, s, rgb(30, 14, 40));
      }
      break;
    case p_confetti:
      for (int i = 0; i < 70; ++i) {
        const Col tones[] = {rgb(240, 100, 140), rgb(90, 170, 240), rgb(120, 200, 110), rgb(250, 160, 60),
                             rgb(170, 110, 220)};
        double x = r.real(0, kW), y = r.real(0, kH);
        Col tone = alpha(tones[r.range(0, 4)], 200);
        // Both shapes use one more draw, the turn or the radius, so a piece takes five numbers
        // whichever way this falls and the pieces after it keep their places.
        if (r.chance(0.5)) {
          p.set_xf(Xf::rotate_about(x, y, r.real(-kPi, kPi)));
          p.rrect(x - 5, y - 2, x + 5, y + 2, 1, tone);
          p.reset_xf();
        } else {
          p.circle(x, y, r.real(2, 4), tone);
        }
      }
      break;
    case p_plain:
      break;
  }
}

// Numbers 0 to 45 take their row of the table. Others get bubbles over a blue whose hue is turned
// by the name's hash, so an unknown number still has a stable look of its own. The name also seeds
// the pattern of the listed ones, so two names with the same style scatter their shapes
// differently.
Image background(int n, std::string_view name, Rows rows) {
  BgStyle st = n >= 0 && n < 46 ? kBackgrounds[n] : BgStyle{adjust(rgb(120, 170, 220), static_cast<double>(hash(name) % 360)),
                                                           rgb(236, 244, 252), p_bubbles, kWhite};
  Painter p(kW, kH, rows);
  p.vgradient(st.top, st.bottom);
  Rng r(hash(name));
  draw_pattern(p, st, r);
  // A soft light low down, where the refuge floor will be.
  p.fill(everywhere, 0, 330, kW, kH, [&](double, double y) { return alpha(kWhite, static_cast<int>(std::clamp((y - 330) / 300, 0.0, 1.0) * 40)); });
  // Both lifts look at finished pixels, so they must follow all painting. The first eases in over
  // rows 120 to 204; the second raises the floor further, easing in over rows 392 to 464. Both run
  // to the bottom, so nothing eases out below.
  p.lift_rows(kTextTop, kH, kGlowAbove, 0, kTextFloor);
  p.lift_rows(kBarTop, kH, kFloorLight, 0, kBarFloor);
  // The origin is the centre of the whole canvas, whichever rows were kept.
  return to_image(p, kW / 2, kH / 2);
}

// ---- Lower layers: the floor the creatures stand on ----

double edge_at(double x, GroundStyle s) {
  // Built floors get a level edge at row 362, so planks, tiles and mats meet a straight line.
  if (s == g_wood || s == g_tiles || s == g_carpet || s == g_tatami || s == g_tech) return kGroundTop - 4;
  double u = (x - 144) / 144;
  // Natural ground is a shallow dip: u runs from -1 to 1 across the width, so the edge is near row
  // 366 in the middle and about 14 rows higher at the sides. The sine adds at most 2.5 either way,
  // which keeps the edge between rows 349 and 369; the boxes in lower_layer rely on that.
  return kGroundTop - u * u * 14 + std::sin(x / 23.0) * 2.5;
}

// Stands one ornament near each side, leaving the middle free. It has to run with the Over blend,
// because its shapes rise above the ground's edge, where Atop would hide them on an empty canvas.
void side_decor(Painter& p, GroundStyle s, Col g, Rng& r) {
  for (int side = 0; side < 2; ++side) {
    double x = side == 0 ? r.real(24, 62) : r.real(226, 264);
    // Two rows below the edge line, so the ornament looks planted and no gap shows where the
    // ground curves.
    double y = edge_at(x, s) + 2;
    switch (s) {
      case g_grass: {
        Col bush = shade(g, -0.12);
        // Three circles melted into one field, so the outline follows the whole bush and not each
        // circle. The gradient goes from the light tone 30 rows above the base to the bush's own
        // colour at it.
        p.outlined([&](double px, double py) {
          return smin(smin(sd_circle(px, py, x - 14, y - 8, 12), sd_circle(px, py, x, y - 16, 15), 5),
                      sd_circle(px, py, x + 15, y - 7, 11), 5);
        }, x - 30, y - 34, x + 30, y + 4, [&, light = shade(bush, 0.25)](double, double py) { return mix(light, bush, (py - y + 30) / 30); },
                   shade(bush, -0.45), 1.3);
        for (int k = 0; k < 3; ++k) {
          double fx = x + r.real(-18, 18), fy = y - r.real(6, 22);
          const Col petals[] = {rgb(255, 120, 150), rgb(255, 230, 110), rgb(255, 255, 255)};
          p.circle(fx, fy, 3, petals[r.range(0, 2)]);
          p.circle(fx, fy, 1.2, rgb(250, 170, 60));
        }
        break;
      }
      case g_sand:
      case g_moon:
      case g_stone:
      case g_lava: {
        // Lava has its own dark rock, as a shade of the ground's red-brown would blend in; the
        // others use their ground's colour a quarter darker.
        Col rock = s == g_lava ? rgb(70, 50, 50) : shade(g, -0.25);
        p.outlined([&](double px, double py) {
          // Taking 1.5 from the distance grows the polygon and rounds its corners. The colour
          // changes at x - 2, right under the highest corner, so the left face looks lit and the
          // right one in shadow.
          return sd_polygon(px, py, {{x - 20, y + 2}, {x - 14, y - 14}, {x - 2, y - 20}, {x + 12, y - 14}, {x + 18, y + 2}}) - 1.5;
        }, x - 24, y - 24, x + 24, y + 6, [&, lit = shade(rock, 0.2)](double px, double) { return px < x - 2 ? lit : rock; },
                   shade(rock, -0.5), 1.2);
        break;
      }
      case g_snow:
      case g_ice: {
        Col ice = s == g_ice ? rgb(190, 236, 255) : rgb(255, 255, 255);
        for (int k = 0; k < 3; ++k) {
          // The middle crystal's shoulders are 24 above the base and the outer ones' 14, and each
          // tip is 6 higher still.
          double cx = x - 10 + k * 10, h = 14 + (k == 1 ? 10 : 0);
          p.outlined([&](double px, double py) {
            return sd_polygon(px, py, {{cx - 5, y + 2}, {cx - 4, y - h}, {cx, y - h - 6}, {cx + 4, y - h}, {cx + 5, y + 2}});
          }, cx - 7, y - h - 8, cx + 7, y + 4, ice, rgb(110, 160, 200), 1.1);
        }
        break;
      }
      default:
        break;
    }
  }
}

// The order matters: solid ground first, then the texture clipped to it, then the ornaments that
// stick out above, and last the lift for the bar, which has to see the finished pixels. A number
// past the table gets grass with its hue turned by the name's hash.
Image lower_layer(int n, std::string_view name, Rows rows) {
  GroundDef g = n >= 0 && n < 42 ? kGrounds[n] : GroundDef{adjust(rgb(110, 180, 90), static_cast<double>(hash(name) % 360)), g_grass};
  Painter p(kW, kH, rows);
  Rng r(hash(name));
  Col c = g.colour;
  Col top = shade(c, 0.18), bottom = shade(c, -0.28), line = shade(c, -0.45);
  const PorLinea borde(kW, [&](double x) { return edge_at(x, g.style); });
  // Negative below the edge. It measures straight up and down instead of the true nearest
  // distance, which is close enough for a soft edge because the curve's slope stays around 0.3 at
  // most.
  auto ground = [&](double x, double y) { return borde(x) - y; };
  auto colour = [&](double, double y) { return mix(top, bottom, (y - kGroundTop) / (kH - kGroundTop)); };
  // The box starts at row 342, above the highest point the edge can reach, so the curve is not cut
  // flat at the sides.
  p.fill(ground, 0, kGroundTop - 24, kW, kH, colour);
  // The edge line.
  p.fill([&](double x, double y) { return std::fabs(y - borde(x)) - 1.0; }, 0, kGroundTop - 26, kW,
         kGroundTop + 8, alpha(line, 200));
  // From here the textures show only where ground is already painted. Blades, tiles and puffs can
  // be placed without checking the curved edge: whatever falls above it disappears.
  p.set_blend(Blend::Atop);
  switch (g.style) {
    case g_grass:
      for (int i = 0; i < 60; ++i) {
        double x = r.real(0, kW), y = r.real(kGroundTop + 10, kH);
        const double tono = r.real(-0.25, 0.2), dx = r.real(-2, 2), alto = r.real(4, 8);
        p.triangle({x - 2, y}, {x + 2, y}, {x + dx, y - alto}, alpha(shade(c, tono), 200));
      }
      break;
    case g_sand:
      for (int i = 0; i < 80; ++i) {
        const double tono = r.real(-0.3, 0.3), rad = r.real(0.8, 1.8), y = r.real(kGroundTop + 6, kH), x = r.real(0, kW);
        p.circle(x, y, rad, alpha(shade(c, tono), 160));
      }
      break;
    case g_wood:
      for (int j = 0; j < 12; ++j) {
        double y = kGroundTop + 8 + j * 24;
        p.rrect(0, y, kW, y + 1.4, 0, alpha(line, 150));
        for (int i = 0; i < 4; ++i) {
          // Each row of planks moves its joints by 41 pixels so they do not line up, and fmod
          // brings those past the right side back: row 3, joint 3 is 411, which becomes 123.
          double x = std::fmod(i * 96 + j * 41.0, kW);
          p.rrect(x, y, x + 1.4, y + 24, 0, alpha(line, 120));
        }
      }
      break;
    case g_tiles:
    case g_tatami:
      for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 9; ++i) {
          // Mats shift by half a width on odd rows, tiles do not. The ninth column is needed
          // because a shifted row starts at -18 and eight mats would end at 270, short of 288.
          double x = i * 36 - (j % 2) * (g.style == g_tatami ? 18 : 0), y = kGroundTop + j * 36;
          bool odd = (i + j) % 2;
          if (g.style == g_tiles) p.rrect(x + 1, y + 1, x + 35, y + 35, 3, alpha(odd ? shade(c, 0.22) : shade(c, -0.05), 200));
          else p.fill([&](double px, double py) { return std::fabs(sd_rrect(px, py, x + 1, y + 1, x + 35, y + 35, 1)) - 0.8; },
                      x, y, x + 36, y + 36, alpha(rgb(90, 110, 60), 170));
        }
      break;
    case g_snow:
      for (int i = 0; i < 40; ++i) {
        const double rad = r.real(1.5, 3), y = r.real(kGroundTop + 8, kH), x = r.real(0, kW);
        small_star(p, x, y, rad, alpha(kWhite, 220));
      }
      for (int i = 0; i < 8; ++i) {
        const double ry = r.real(4, 8), rx = r.real(20, 40), y = r.real(kGroundTop + 30, kH), x = r.real(0, kW);
        p.ellipse(x, y, rx, ry, alpha(rgb(200, 220, 240), 120));
      }
      break;
    case g_stone:
      for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 7; ++i) {
          // Odd rows move by half a stone's step of 44. Each stone takes three draws, for x, y and
          // then its tone, so the loop order is part of the picture.
          double x = i * 44 + (j % 2) * 22 + r.real(-4, 4), y = kGroundTop + 8 + j * 30 + r.real(-3, 3);
          p.fill([&](double px, double py) { return sd_rrect(px, py, x, y, x + 38, y + 24, 9); }, x, y, x + 38, y + 24,
                 alpha(shade(c, r.real(-0.12, 0.18)), 220));
        }
      break;
    case g_ice:
      for (int i = 0; i < 10; ++i) {
        double x = r.real(0, kW), y = r.real(kGroundTop + 10, kH);
        p.capsule(x - 20, y - 6, x + 20, y + 6, 1.2, alpha(kWhite, 160));
      }
      break;
    case g_water:
      for (int i = 0; i < 24; ++i) {
        double x = r.real(0, kW), y = r.real(kGroundTop + 10, kH);
        p.capsule(x - 14, y, x + 14, y, 1.3, alpha(kWhite, 130));
      }
      break;
    case g_lava:
      for (int i = 0; i < 12; ++i) {
        double x = r.real(0, kW), y = r.real(kGroundTop + 10, kH);
        // Two strokes sharing the point (x + 2, y + 4) make one bent crack.
        p.capsule(x - 16, y - 3, x + 2, y + 4, 1.6, alpha(rgb(255, 140, 40), 220));
        p.capsule(x + 2, y + 4, x + 18, y - 1, 1.6, alpha(rgb(255, 140, 40), 220));
      }
      break;
    case g_cloud:
      for (int i = 0; i < 12; ++i) {
        // The puffs sit 6 to 14 rows below the ground line; tops that rise above the edge are cut
        // by the blend, so the outline stays that of edge_at.
        const double rad = r.real(14, 20), dy = r.real(6, 14), dx = r.real(-4, 4);
        p.circle(i * 26 + dx, kGroundTop + dy, rad, alpha(kWhite, 200));
      }
      break;
    case g_tech:
      for (int j = 0; j < 10; ++j) p.rrect(0, kGroundTop + 14 + j * 28, kW, kGroundTop + 15 + j * 28, 0, alpha(rgb(110, 240, 200), 90));
      for (int i = 0; i < 8; ++i) p.rrect(i * 40 + 8, kGroundTop, i * 40 + 9, kH, 0, alpha(rgb(110, 240, 200), 60));
      break;
    case g_moon:
      for (int i = 0; i < 10; ++i) {
        double x = r.real(0, kW), y = r.real(kGroundTop + 14, kH), rad = r.real(6, 16);
        p.ellipse(x, y, rad, rad * 0.45, alpha(shade(c, -0.25), 170));
        // A lighter, smaller ellipse set slightly lower. It leaves a dark rim of 0.21 of the
        // radius at the top and 0.05 at the bottom, which reads as a hollow.
        p.ellipse(x, y + rad * 0.08, rad * 0.8, rad * 0.32, alpha(shade(c, 0.1), 170));
      }
      break;
    case g_carpet:
      p.fill(everywhere, 0, kGroundTop + 20, kW, kGroundTop + 30, alpha(shade(c, 0.35), 200));
      for (int i = 0; i < 12; ++i) p.circle(i * 26 + 13, kGroundTop + 25, 2.5, alpha(shade(c, -0.35), 200));
      break;
  }
  // The ornaments must leave Atop behind, or the parts above the ground would vanish.
  p.set_blend(Blend::Over);
  side_decor(p, g.style, c, r);
  p.lift_rows(kBarTop, kH, kFloorLight, 0, kBarFloor);
  return to_image(p, kW / 2, kH / 2);
}

// ---- Header strips ----

Image header_strip(int n, std::string_view name) {
  // The strip is small, so it is painted whole and takes no rows. Unlike the other scenes its
  // origin is the top-left corner.
  constexpr int h = 44;
  Col c = n >= 0 && n < 45 ? kHeaders[n] : adjust(rgb(90, 150, 210), static_cast<double>(hash(name) % 360));
  Painter p(kW, h);
  p.vgradient(shade(c, 0.15), shade(c, -0.12));
  Rng r(hash(name));
  p.set_blend(Blend::Atop);
  // Steps of 17 spread the dots evenly along the strip; chance decides just their size and height.
  for (int i = 0; i < 18; ++i) {
    const double rad = r.real(1.5, 3), y = r.real(8, 34);
    p.circle(i * 17 + 8, y, rad, alpha(kWhite, 45));
  }
  p.set_blend(Blend::Over);
  // A plate behind the clock in the top right.
  p.fill([&](double x, double y) { return sd_rrect(x, y, 200, 5, 283, 38, 10); }, 198, 3, 286, 40,
         mix(c, kWhite, 0.72));
  // The plate's own field with its absolute value less 0.8 gives a 1.6-pixel border along the same
  // rounded shape. If the plate moves, both fields and both boxes move together.
  p.fill([&](double x, double y) { return std::fabs(sd_rrect(x, y, 200, 5, 283, 38, 10)) - 0.8; }, 196, 2, 287, 41,
         shade(c, -0.35));
  // One dark row at 41 and two less dark ones below finish the strip; they come last so they cover
  // the gradient and any dots.
  p.rrect(0, h - 3, kW, h - 2, 0, shade(c, -0.45));
  p.rrect(0, h - 2, kW, h, 0, shade(c, -0.25));
  return to_image(p, 0, 0);
}

// ---- Run backgrounds ----

struct RunStyle {
  // The three colours a place's map and battle scenes are derived from: floor for tiles, hills and
  // ground, sky for the battle's gradient and hills, accent for pebbles and the fighters' spots.
  Col floor, sky, accent;
};

// Looks for an exact name, and on a miss returns false with out untouched, so the caller must test
// the result before using it.
bool run_style(std::string_view place, RunStyle& out) {
  struct Entry {
    std::string_view place;
    RunStyle style;
  };
  static const Entry kRuns[] = {
      {"agua", {rgb(52, 96, 142), rgb(110, 190, 240), rgb(170, 230, 255)}},
      {"fuego", {rgb(118, 52, 40), rgb(240, 120, 70), rgb(255, 170, 60)}},
      {"viento", {rgb(70, 122, 98), rgb(150, 220, 200), rgb(220, 255, 240)}},
      {"tierra", {rgb(110, 84, 58), rgb(200, 170, 110), rgb(130, 180, 80)}},
      {"luz", {rgb(184, 164, 104), rgb(255, 240, 180), rgb(255, 255, 230)}},
      {"osc", {rgb(56, 44, 82), rgb(90, 60, 130), rgb(200, 120, 240)}},
      {"mosc2", {rgb(66, 28, 56), rgb(120, 40, 80), rgb(255, 90, 130)}},
      {"torre", {rgb(84, 90, 106), rgb(150, 170, 200), rgb(220, 230, 250)}},
  };
  for (const auto& e : kRuns)
    if (e.place == place) {
      out = e.style;
      return true;
    }
  return false;
}

Image run_map(const RunStyle& st, std::string_view name, Rows rows) {
  Painter p(kW, kH, rows);
  // This coat shows as the seams: the tiles laid on it are inset by 1 pixel, which leaves 2 pixels
  // of floor colour between neighbours.
  cover(p, st.floor);
  Rng r(hash(name));
  constexpr double t = 32;
  // 20 rows of 9 tiles fill the canvas exactly. A tile takes three draws, two more if it is
  // cracked and three more if it has a pebble, so a change to either chance alters the tiles after
  // it.
  for (int j = 0; j < kH / t; ++j)
    for (int i = 0; i < kW / t; ++i) {
      double x = i * t, y = j * t;
      Col tile = shade(st.floor, r.real(-0.08, 0.1));
      p.rrect(x + 1, y + 1, x + t - 1, y + t - 1, 3, tile);
      p.rrect(x + 2, y + 2, x + t - 3, y + 4, 1.5, alpha(shade(tile, 0.2), 200));
      if (r.chance(0.12)) {
        double cx = x + r.real(6, 26), cy = y + r.real(6, 26);
        p.capsule(cx - 5, cy - 3, cx + 1, cy + 1, 0.6, alpha(shade(tile, -0.45), 200));
        p.capsule(cx + 1, cy + 1, cx + 5, cy - 2, 0.6, alpha(shade(tile, -0.45), 200));
      }
      if (r.chance(0.08)) {
        const double rad = r.real(1.5, 3), dy = r.real(6, 26), dx = r.real(6, 26);
        p.circle(x + dx, y + dy, rad, alpha(st.accent, 120));
      }
    }
  // Darker towards the edges.
  cover(p, [&](double x, double y) {
    // Zero at the centre and growing as an ellipse. Nothing darkens up to 0.55; the middle of the
    // top side is at 0.89, giving an alpha of 54, and a corner at about 1.23 gives 108.
    double d = len((x - 144) / 170, (y - 320) / 360);
    return alpha(rgb(0, 0, 0), static_cast<int>(std::clamp(d - 0.55, 0.0, 1.0) * 160));
  });
  return to_image(p, kW / 2, kH / 2);
}

// Painted from far to near, each step covering the lower end of the one before: sky, two rows of
// hills, ground, then its marks.
Image run_battle(const RunStyle& st, std::string_view name, Rows rows) {
  Painter p(kW, kH, rows);
  constexpr double horizon = 300;
  p.vgradient(shade(st.sky, -0.25), shade(st.sky, 0.35), 0, horizon);
  Rng r(hash(name));
  for (int layer = 0; layer < 2; ++layer) {
    // The far hills take more of the sky's colour (0.55 against 0.25), so they look hazier; they
    // also stand higher, so they show behind the near ones.
    Col hills = mix(st.floor, st.sky, layer == 0 ? 0.55 : 0.25);
    double base = horizon - (layer == 0 ? 60 : 25);
    // One random phase per layer shifts both sines of the skyline.
    double ph = r.real(0, 6), amp = layer == 0 ? 40 : 22;
    const PorLinea cima(kW, [&](double x) {
      return base - (std::sin(x / 40.0 + ph) * 0.5 + 0.5) * amp - std::sin(x / 17.0 + ph * 2) * 6;
    });
    // The highest possible peak is 6 above base - amp, so a margin of 10 does not clip it. The 2
    // rows past the horizon are hidden by the ground painted next.
    p.fill([&](double x, double y) { return cima(x) - y; }, 0, base - amp - 10, kW, horizon + 2, hills);
  }
  const Col near = shade(st.floor, 0.1), far = shade(st.floor, -0.3);
  p.fill(everywhere, 0, horizon, kW, kH, [&](double, double y) { return mix(near, far, (y - horizon) / (kH - horizon)); });
  p.rrect(0, horizon - 1, kW, horizon + 1, 0, shade(st.floor, -0.4));
  for (int i = 0; i < 40; ++i) {
    // Marks widen towards the viewer: half-width 4.3 at row 310 and 15.3 at row 640. Because w
    // uses y, y has to be drawn before it.
    double y = r.real(horizon + 10, kH), x = r.real(0, kW), w = 4 + (y - horizon) / 30;
    p.ellipse(x, y, w, w * 0.3, alpha(shade(st.floor, r.real(-0.3, 0.2)), 150));
  }
  // The places where the two fighters stand.
  p.ellipse(144, horizon + 60, 70, 14, alpha(st.accent, 70));
  // The nearer spot is larger than the one 140 rows above it, in keeping with the depth of the
  // marks.
  p.ellipse(144, horizon + 200, 96, 20, alpha(st.accent, 70));
  return to_image(p, kW / 2, kH / 2);
}

}  // namespace

// Sorts a name by its prefix and paints it, or gives nothing when the name is not a scene. A
// number outside the tables is still painted, with a fallback colour, while an unknown place is
// refused. The rows asked for are passed on except for header strips, which come out whole.
std::optional<Image> draw_scene(std::string_view name, Rows rows) {
  // Works for names shorter than the prefix: substr stops at the end, and the comparison then
  // fails.
  auto starts = [&](std::string_view pre) { return name.substr(0, pre.size()) == pre; };
  if (starts("bgs_")) {
    int n = parse_number(name.substr(4));
    // A negative result means the rest of the name did not count as a number, so no picture is
    // made.
    return n < 0 ? std::nullopt : std::optional<Image>(lower_layer(n, name, rows));
  }
  if (starts("bgc_")) {
    int n = parse_number(name.substr(4));
    return n < 0 ? std::nullopt : std::optional<Image>(header_strip(n, name));
  }
  if (!starts("bg_")) return std::nullopt;
  std::string_view rest = name.substr(3);
  int n = parse_number(rest);
  // Numbers are tried before places, so the place table is reached just by names that are not
  // numbers.
  if (n >= 0) return background(n, name, rows);
  // "bg_agua_b" leaves "agua_b", whose ending marks a battle and is cut off to give the place
  // "agua". The length test keeps a bare "_b" from being read as a battle with an empty place.
  bool battle = rest.size() > 2 && rest.substr(rest.size() - 2) == "_b";
  std::string_view place = battle ? rest.substr(0, rest.size() - 2) : rest;
  RunStyle st;
  if (!run_style(place, st)) return std::nullopt;
  return battle ? run_battle(st, name, rows) : run_map(st, name, rows);
}

}  // namespace platform::art_detail
