// The pixel painter behind the procedural art: colours, stable hashes, distance-field shapes drawn with
// smooth edges, and a small block font. Everything here is deterministic for a given input.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/art.hpp"

namespace platform::paint {

// ---- Colours -------------------------------------------------------------------------------------

struct Col {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
constexpr Col rgb(int r, int g, int b, int a = 255) {
  return Col{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
             static_cast<std::uint8_t>(a)};
}
/// A channel rounded as lround rounds (halves away from zero) and clamped to 0-255, without the library call:
/// every picture's every pixel goes through here. v - trunc(v) is exact below 255, so the result is lround's.
inline std::uint8_t to8(double v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  const int whole = static_cast<int>(v);
  return static_cast<std::uint8_t>(whole + (v - whole >= 0.5 ? 1 : 0));
}
// Inline, as the colour of many fills is worked out at every pixel.
/// x at t = 0, y at t = 1 (alpha too).
inline Col mix(Col x, Col y, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return Col{to8(x.r + (y.r - x.r) * t), to8(x.g + (y.g - x.g) * t), to8(x.b + (y.b - x.b) * t),
             to8(x.a + (y.a - x.a) * t)};
}
/// f > 0 moves towards white, f < 0 towards black.
inline Col shade(Col c, double f) {
  Col target = f >= 0 ? Col{255, 255, 255, c.a} : Col{0, 0, 0, c.a};
  return mix(c, target, std::fabs(f));
}
inline Col alpha(Col c, int a) {
  c.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
  return c;
}
/// h in degrees, s and v in [0, 1].
Col hsv(double h, double s, double v, int a = 255);
void to_hsv(Col c, double& h, double& s, double& v);
/// The same colour with its hue turned by `dh` degrees and its saturation and value scaled.
Col adjust(Col c, double dh, double ds = 1, double dv = 1);

// ---- Hashes and numbers -----------------------------------------------------------------------

/// FNV-1a: the same on every platform (unlike std::hash).
std::uint64_t hash(std::string_view s);
std::uint64_t mix64(std::uint64_t x);

/// Numbers for a call are drawn into locals first: the order of a call's arguments is the compiler's choice, so two
/// drawn in one call would paint another picture with another compiler. (The art's calls draw their last argument
/// first, as they did when the pictures were first made.)
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed ^ 0x9E3779B97F4A7C15ull) {}
  std::uint64_t next();
  /// [0, 1)
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double real(double a, double b) { return a + (b - a) * unit(); }
  /// [a, b] inclusive.
  int range(int a, int b) { return a + static_cast<int>(next() % static_cast<std::uint64_t>(b - a + 1)); }
  bool chance(double p) { return unit() < p; }

 private:
  std::uint64_t s_;
};

// ---- Distance fields (negative inside, in the units of the point) -------------------------------

struct Pt {
  double x = 0, y = 0;
};

inline double len(double x, double y) { return std::sqrt(x * x + y * y); }
inline double sd_circle(double x, double y, double cx, double cy, double r) { return len(x - cx, y - cy) - r; }
double sd_ellipse(double x, double y, double cx, double cy, double rx, double ry);
/// An ellipse turned by `ang` radians around its centre.
double sd_ellipse_rot(double x, double y, double cx, double cy, double rx, double ry, double ang);
double sd_rrect(double x, double y, double x0, double y0, double x1, double y1, double r);
double sd_capsule(double x, double y, double ax, double ay, double bx, double by, double r);
double sd_triangle(double x, double y, Pt a, Pt b, Pt c);
/// A simple polygon (either winding).
double sd_polygon(double x, double y, const Pt* v, std::size_t n);
inline double sd_polygon(double x, double y, const std::vector<Pt>& v) { return sd_polygon(x, y, v.data(), v.size()); }
/// A polygon written in place, asked for at every pixel: no list of corners is made for it.
inline double sd_polygon(double x, double y, std::initializer_list<Pt> v) { return sd_polygon(x, y, v.begin(), v.size()); }
/// A round-ended stroke of a circle's arc: centred on the circle's lowest point when `down`, else its highest,
/// spanning `half` radians to either side.
double sd_arc(double x, double y, double cx, double cy, double r, double half, double w, bool down);
/// A drop: a circle of radius r1 at (cx, cy) narrowing to radius r2 at distance h, pointing at `ang`
/// (0 up, positive turning right).
double sd_drop(double x, double y, double cx, double cy, double r1, double r2, double h, double ang = 0);
/// A five-point (or n-point) star.
double sd_star(double x, double y, double cx, double cy, double r, double inner, int n = 5, double rot = 0);
inline double smin(double a, double b, double k) {
  double h = std::max(k - std::fabs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k * 0.25;
}

// ---- The painter -----------------------------------------------------------------------------------

enum class Blend {
  Over,   // normal painting
  Atop,   // only where something is already painted (patterns on a body)
  Erase,  // cuts holes
};

/// Maps a point of the drawing's own space to the canvas: canvas = (a·x + b·y + tx, c·x + d·y + ty).
struct Xf {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Xf scale_about(double cx, double cy, double sx, double sy);
  static Xf rotate_about(double cx, double cy, double ang);
  static Xf translate(double dx, double dy);
  /// First `inner`, then this.
  Xf then(const Xf& inner) const;
};

class Painter {
 public:
  Painter(int w, int h);
  /// A w × h canvas of which only `rows` are painted and kept (a part of a large picture): every drawing call
  /// leaves the other rows alone, so these rows come out as the whole canvas's would.
  Painter(int w, int h, Rows rows);
  int width() const { return w_; }
  int height() const { return h_; }
  /// The rows kept, [first_row, end_row).
  int first_row() const { return y0_; }
  int end_row() const { return y1_; }

  void set_xf(const Xf& xf);
  void reset_xf() { set_xf(Xf{}); }
  void set_blend(Blend b) { blend_ = b; }
  void set_opacity(double o) { opacity_ = o; }

  /// Paints where `sdf` (a distance in the drawing's space) is negative, with a one-pixel soft edge;
  /// only the box (x0, y0)-(x1, y1) of the drawing's space is visited. `colour` is a Col or a
  /// callable (x, y) -> Col.
  template <class D, class C>
  void fill(D&& sdf, double x0, double y0, double x1, double y1, C&& colour) {
    int i0, j0, i1, j1;
    box_to_canvas(x0, y0, x1, y1, i0, j0, i1, j1);
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i) {
        double px = i + 0.5, py = j + 0.5;
        double qx = ia_ * px + ib_ * py + itx_, qy = ic_ * px + id_ * py + ity_;
        double dist = sdf(qx, qy) * pixels_per_unit_;
        double cov = std::clamp(0.5 - dist, 0.0, 1.0);
        if (cov <= 0) continue;
        if constexpr (std::is_same_v<std::decay_t<C>, Col>) put(i, j, colour, cov);
        else put(i, j, colour(qx, qy), cov);
      }
    }
  }
  /// The shape in `line` widened by `w` pixels, then the shape itself in `fill_colour` over it.
  template <class D, class C>
  void outlined(D&& sdf, double x0, double y0, double x1, double y1, C&& fill_colour, Col line, double w = 1.2) {
    double wu = w / pixels_per_unit_;
    fill([&](double x, double y) { return sdf(x, y) - wu; }, x0 - wu - 1, y0 - wu - 1, x1 + wu + 1, y1 + wu + 1,
         line);
    fill(sdf, x0, y0, x1, y1, fill_colour);
  }

  // Shorthands, all in the drawing's space.
  void circle(double cx, double cy, double r, Col c);
  void ellipse(double cx, double cy, double rx, double ry, Col c);
  void rrect(double x0, double y0, double x1, double y1, double r, Col c);
  void capsule(double ax, double ay, double bx, double by, double r, Col c);
  void triangle(Pt a, Pt b, Pt c, Col col);
  void polygon(const std::vector<Pt>& v, Col c);
  /// A vertical gradient over the whole canvas (ignores the transform).
  void vgradient(Col top, Col bottom, double y0 = 0, double y1 = -1);
  /// Lightens every pixel of the rows [y0, y1) whose relative luminance is below `floor` up to it, keeping its
  /// hue: brighter first (up to a light tint of it), then towards white. Over `above` rows before y0 and `below`
  /// rows after y1 the floor eases in from nothing. Pixel by pixel, so a band of rows comes out as the whole
  /// canvas's.
  void lift_rows(double y0, double y1, double above, double below, double floor);
  /// A 5×7 block-font character with its top-left corner at (x, y), each block `cell` pixels.
  void glyph(char ch, double x, double y, double cell, Col c);
  /// A text of block characters centred on (cx, cy).
  void label(std::string_view text, double cx, double cy, double cell, Col c, Col shadow = rgb(0, 0, 0, 0));
  static bool has_glyph(char ch);

  /// Copies the left half over the right half, mirrored: the result is exactly left-right symmetric.
  void mirror_left();
  /// Paints `src` (a whole canvas) scaled by `scale` with its top-left corner at (x, y) (canvas pixels), smoothly
  /// sampled; a `tint` with alpha replaces its colours (a silhouette or a shadow).
  void draw(const Painter& src, double x, double y, double scale = 1, double opacity = 1,
            Col tint = rgb(0, 0, 0, 0));
  /// The box of painted pixels (alpha above `min_alpha`); false when nothing is painted.
  bool bounds(int& x0, int& y0, int& x1, int& y1, double min_alpha = 0.02) const;
  /// Premultiplied RGBA in [0, 1]; y among the rows kept.
  const float* at(int x, int y) const { return &px_[(static_cast<std::size_t>(y - y0_) * w_ + x) * 4]; }
  float* at(int x, int y) { return &px_[(static_cast<std::size_t>(y - y0_) * w_ + x) * 4]; }
  /// Appends the rows kept as 8-bit straight RGBA rows.
  void append_to(std::vector<std::uint8_t>& out) const;

 private:
  void put(int i, int j, Col c, double cov);
  void box_to_canvas(double x0, double y0, double x1, double y1, int& i0, int& j0, int& i1, int& j1) const;

  int w_, h_;
  int y0_, y1_;
  std::vector<float> px_;
  Xf xf_;
  double ia_ = 1, ib_ = 0, ic_ = 0, id_ = 1, itx_ = 0, ity_ = 0;
  double pixels_per_unit_ = 1;
  Blend blend_ = Blend::Over;
  double opacity_ = 1;
};

// In the header: it runs for every pixel of every fill.
inline void Painter::put(int i, int j, Col c, double cov) {
  float* p = at(i, j);
  float sa = static_cast<float>(c.a / 255.0 * cov * opacity_);
  if (sa <= 0) return;
  float sr = c.r / 255.0f * sa, sg = c.g / 255.0f * sa, sb = c.b / 255.0f * sa;
  switch (blend_) {
    case Blend::Over:
      p[0] = sr + p[0] * (1 - sa);
      p[1] = sg + p[1] * (1 - sa);
      p[2] = sb + p[2] * (1 - sa);
      p[3] = sa + p[3] * (1 - sa);
      break;
    case Blend::Atop:
      p[0] = sr * p[3] + p[0] * (1 - sa);
      p[1] = sg * p[3] + p[1] * (1 - sa);
      p[2] = sb * p[3] + p[2] * (1 - sa);
      break;
    case Blend::Erase:
      for (int k = 0; k < 4; ++k) p[k] *= (1 - sa);
      break;
  }
}

/// An image of one or more painters of the same size, stacked as frames (rgba holds the rows they keep).
Image to_image(const std::vector<Painter>& frames, int xorigin, int yorigin);
/// An image of one painter (not copied into a list first).
Image to_image(const Painter& frame, int xorigin, int yorigin);

}  // namespace platform::paint
