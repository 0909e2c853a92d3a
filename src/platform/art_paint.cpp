// The pixel painter of the procedural art: colour maths, hashes, distance fields, compositing, block font.
#include "platform/art_paint.hpp"

#include <array>
#include <cstring>

namespace platform::paint {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// ---- Colours -------------------------------------------------------------------------------------

Col hsv(double h, double s, double v, int a) {
  // fmod keeps the sign of its dividend, so -30 stays -30 until 360 is added and it becomes 330.
  h = std::fmod(h, 360.0);
  if (h < 0) h += 360;
  s = std::clamp(s, 0.0, 1.0);
  v = std::clamp(v, 0.0, 1.0);
  // c is the spread between strongest and weakest channel, x the middle one, and m lifts all three
  // to the wanted brightness. Hue 90 at full s and v gives c = 1, x = 0.5, m = 0 and sector 1, so
  // r = 0.5, g = 1, b = 0.
  double c = v * s;
  double x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
  double m = v - c;
  double r = 0, g = 0, b = 0;
  // A tiny negative hue can round up to exactly 360 above; the remainder turns its sector 6 back
  // into 0.
  int sector = static_cast<int>(h / 60.0) % 6;
  switch (sector) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return Col{to8((r + m) * 255), to8((g + m) * 255), to8((b + m) * 255), static_cast<std::uint8_t>(a)};
}

// Inverse of hsv: h in degrees from 0, s and v from 0 to 1. Greys have no hue and report 0; black
// also reports s = 0 rather than dividing by zero.
void to_hsv(Col c, double& h, double& s, double& v) {
  double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  double d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  if (d <= 0) {
    h = 0;
  } else if (mx == r) {
    // More blue than green makes this negative: r = 1, g = 0, b = 0.5 gives -30, which the last
    // step turns into 330.
    h = 60 * std::fmod((g - b) / d, 6.0);
  } else if (mx == g) {
    h = 60 * ((b - r) / d + 2);
  } else {
    h = 60 * ((r - g) / d + 4);
  }
  if (h < 0) h += 360;
}

// dh is added in degrees, while ds and dv are factors, so 1 leaves them as they are. A grey stays
// grey whatever ds is, because its saturation is 0. Results past the range are clamped by hsv, and
// alpha passes through.
Col adjust(Col c, double dh, double ds, double dv) {
  double h, s, v;
  to_hsv(c, h, s, v);
  return hsv(h + dh, s * ds, v * dv, c.a);
}

// ---- Hashes ------------------------------------------------------------------------------------------

std::uint64_t hash(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  // The bytes are read as unsigned so that values above 127 are not sign-extended into the high
  // bits of h.
  for (unsigned char ch : s) {
    h ^= ch;
    h *= 0x100000001b3ull;
  }
  // The last bytes have been through few multiplications; the final mix spreads them over all 64
  // bits.
  return mix64(h);
}

// Every step can be undone (shifted xor, odd multiplier), so different inputs never collide here.
// Zero maps to zero.
std::uint64_t mix64(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return x;
}

std::uint64_t Rng::next() {
  // The step is odd, so the 64-bit state runs through every value before it repeats, and mix64
  // hides the regular stride.
  s_ += 0x9E3779B97F4A7C15ull;
  return mix64(s_);
}

// ---- Distance fields -------------------------------------------------------------------------------

double sd_ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  // An estimate of the distance, exact on the outline, where k0 is 1. With rx = ry = r it reduces
  // to the true circle distance: k0 = d/r and k1 = d/r², which gives d - r.
  double px = x - cx, py = y - cy;
  double k0 = len(px / rx, py / ry);
  double k1 = len(px / (rx * rx), py / (ry * ry));
  // At the centre both lengths are 0 and the quotient would be 0/0; the nearest edge is the
  // smaller radius away.
  if (k1 <= 1e-12) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

double sd_ellipse_rot(double x, double y, double cx, double cy, double rx, double ry, double ang) {
  // The point is turned back by ang instead of turning the ellipse, so the rx axis ends up along
  // (cos ang, sin ang).
  double dx = x - cx, dy = y - cy;
  double c = std::cos(ang), s = std::sin(ang);
  return sd_ellipse(c * dx + s * dy, -s * dx + c * dy, 0, 0, rx, ry);
}

double sd_rrect(double x, double y, double x0, double y0, double x1, double y1, double r) {
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  double hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  // Capped at half the shorter side: a larger radius yields a pill shape, and the inner box below
  // never gets a negative size.
  r = std::min({r, hx, hy});
  // Distances beyond the inner box on each axis. Outside, the len term counts; inside, the larger
  // negative one does. For a box 0..10 by 0..6 with r = 0, point (13, 10) gives q = (3, 4) and
  // distance 5, while (5, 5) gives q = (-5, -1) and -1.
  double qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
  return len(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double sd_capsule(double x, double y, double ax, double ay, double bx, double by, double r) {
  double pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
  double l2 = bax * bax + bay * bay;
  // h is the share of the way from a to b nearest the point. When both ends coincide it stays 0
  // and the capsule is a circle.
  double h = l2 > 0 ? std::clamp((pax * bax + pay * bay) / l2, 0.0, 1.0) : 0.0;
  return len(pax - bax * h, pay - bay * h) - r;
}

double sd_polygon(double x, double y, const Pt* v, std::size_t n) {
  // Fewer than three corners enclose nothing, so every point counts as far outside.
  if (n < 3) return 1e9;
  // d holds the squared distance throughout the loop, so only one square root is needed at the
  // end.
  double d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
  double s = 1;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    double ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    double wx = x - v[i].x, wy = y - v[i].y;
    // Where the point falls beyond either end the division's clamped result is known without it.
    const double num = wx * ex + wy * ey, den = ex * ex + ey * ey;
    double t;
    // Two equal corners in a row give 0/0, a NaN. std::min(d, NaN) then keeps d, since the
    // comparison is false, and the neighbouring edges still measure that corner.
    if (!(den > 0)) t = std::clamp(num / den, 0.0, 1.0);
    else if (num <= 0) t = 0;
    else if (num >= den) t = 1;
    else t = num / den;
    double bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // Counts edges crossing the point's horizontal on one side, flipping the sign each time; an
    // odd count means inside. One end compares with >= and the other with <, so a corner shared by
    // two edges is not counted twice. Areas the outline covers twice come out as outside.
    bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

double sd_triangle(double x, double y, Pt a, Pt b, Pt c) { return sd_polygon(x, y, {a, b, c}); }

// The arc is centred on straight down or straight up and reaches half radians to either side; r is
// its middle line and w half its thickness.
double sd_arc(double x, double y, double cx, double cy, double r, double half, double w, bool down) {
  double px = std::fabs(x - cx);
  double py = down ? y - cy : cy - y;
  double sx = std::sin(half), sy = std::cos(half);
  // True when the point lies past the arc's end angle. The distance is then taken to the end point
  // itself, which gives round ends.
  if (sy * px > sx * py) return len(px - sx * r, py - sy * r) - w;
  return std::fabs(len(px, py) - r) - w;
}

// Two circles joined by straight flanks: r1 at (cx, cy) and r2 at distance h along the axis. Angle
// 0 points up the screen and positive angles turn clockwise. h must not be zero, as the slope
// divides by it.
double sd_drop(double x, double y, double cx, double cy, double r1, double r2, double h, double ang) {
  double dx = x - cx, dy = y - cy;
  double s = std::sin(ang), c = std::cos(ang);
  double u = dx * s - dy * c;         // along the drop's axis
  double v = std::fabs(dx * c + dy * s);  // across it
  double b = (r1 - r2) / h;
  // When the radii differ by more than h, b passes 1 and the root would be of a negative number;
  // it is held at 0.
  double a = std::sqrt(std::max(0.0, 1 - b * b));
  // k tells which part is nearest: below 0 the r1 circle, above a * h the r2 circle, in between
  // the flank.
  double k = -b * v + a * u;
  if (k < 0) return len(v, u) - r1;
  if (k > a * h) return len(v, u - h) - r2;
  return v * a + u * b - r1;
}

double sd_star(double x, double y, double cx, double cy, double r, double inner, int n, double rot) {
  // A fill asks for the same star at every pixel of its box: its corners are worked out once for it.
  struct Corners {
    double cx = 0, cy = 0, r = 0, inner = 0, rot = 0;
    int n = -1;
    std::vector<Pt> v;
  };
  // One cache per thread, so threads painting at once do not overwrite each other's corners. It
  // remembers a single star: alternating between two rebuilds it on every change.
  thread_local Corners last;
  if (n != last.n || cx != last.cx || cy != last.cy || r != last.r || inner != last.inner || rot != last.rot) {
    last = {cx, cy, r, inner, rot, n, {}};
    last.v.reserve(static_cast<std::size_t>(std::max(0, n)) * 2);
    for (int i = 0; i < n * 2; ++i) {
      // Corners alternate between tip and notch, and rot = 0 puts the first tip straight up. Five
      // tips make ten corners, 36 degrees apart. With n at 0 or below the list stays empty and
      // sd_polygon answers "outside".
      double ang = rot + kPi * i / n;
      double rr = (i % 2 == 0) ? r : r * inner;
      last.v.push_back({cx + std::sin(ang) * rr, cy - std::cos(ang) * rr});
    }
  }
  return sd_polygon(x, y, last.v.data(), last.v.size());
}

// ---- Transforms --------------------------------------------------------------------------------------

Xf Xf::scale_about(double cx, double cy, double sx, double sy) { return Xf{sx, 0, 0, sy, cx - sx * cx, cy - sy * cy}; }

// The last two terms cancel what the turn does to (cx, cy), so that point stays where it is.
Xf Xf::rotate_about(double cx, double cy, double ang) {
  double c = std::cos(ang), s = std::sin(ang);
  // Positive angles turn clockwise on screen (y points down).
  return Xf{c, -s, s, c, cx - c * cx + s * cy, cy - s * cx - c * cy};
}

Xf Xf::translate(double dx, double dy) { return Xf{1, 0, 0, 1, dx, dy}; }

// The argument is applied first and this transform after it. A doubling about 0 with
// then(translate(3, 0)) takes x = 1 to 2 * (1 + 3) = 8, not to 5.
Xf Xf::then(const Xf& in) const {
  return Xf{a * in.a + b * in.c, a * in.b + b * in.d, c * in.a + d * in.c, c * in.b + d * in.d,
            a * in.tx + b * in.ty + tx, c * in.tx + d * in.ty + ty};
}

// ---- Painter -----------------------------------------------------------------------------------------

Painter::Painter(int w, int h) : Painter(w, h, Rows{}) {}

// Only the rows from y0_ up to but not including y1_ are stored, so a tall canvas can be painted
// in bands; coordinates still refer to the whole canvas. The initialisers read earlier members, so
// the class must declare w_, h_, y0_, y1_ and px_ in this order. Pixels start transparent.
Painter::Painter(int w, int h, Rows rows)
    : w_(std::max(1, w)),
      h_(std::max(1, h)),
      y0_(std::clamp(rows.from, 0, h_)),
      y1_(std::clamp(rows.to, y0_, h_)),
      px_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(y1_ - y0_) * 4) {}

void Painter::set_xf(const Xf& xf) {
  xf_ = xf;
  double det = xf.a * xf.d - xf.b * xf.c;
  // A transform that flattens everything has no inverse; a tiny determinant keeps the divisions
  // finite.
  if (std::fabs(det) < 1e-12) det = 1e-12;
  ia_ = xf.d / det;
  ib_ = -xf.b / det;
  ic_ = -xf.c / det;
  id_ = xf.a / det;
  itx_ = -(ia_ * xf.tx + ib_ * xf.ty);
  ity_ = -(ic_ * xf.tx + id_ * xf.ty);
  // The square root of the area factor is an average scale: 2 across and 8 down count as 4.
  // Mirroring makes the determinant negative, hence the absolute value.
  pixels_per_unit_ = std::sqrt(std::fabs(det));
}

void Painter::box_to_canvas(double x0, double y0, double x1, double y1, int& i0, int& j0, int& i1, int& j1) const {
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  double mnx = 1e18, mny = 1e18, mxx = -1e18, mxy = -1e18;
  for (int k = 0; k < 4; ++k) {
    double cx = xf_.a * xs[k] + xf_.b * ys[k] + xf_.tx;
    double cy = xf_.c * xs[k] + xf_.d * ys[k] + xf_.ty;
    mnx = std::min(mnx, cx), mxx = std::max(mxx, cx);
    mny = std::min(mny, cy), mxy = std::max(mxy, cy);
  }
  i0 = std::max(0, static_cast<int>(std::floor(mnx)) - 1);
  j0 = std::max(y0_, static_cast<int>(std::floor(mny)) - 1);
  i1 = std::min(w_ - 1, static_cast<int>(std::ceil(mxx)) + 1);
  j1 = std::min(y1_ - 1, static_cast<int>(std::ceil(mxy)) + 1);
}

void Painter::circle(double cx, double cy, double r, Col c) {
  fill([&](double x, double y) { return sd_circle(x, y, cx, cy, r); }, cx - r, cy - r, cx + r, cy + r, c);
}

void Painter::ellipse(double cx, double cy, double rx, double ry, Col c) {
  fill([&](double x, double y) { return sd_ellipse(x, y, cx, cy, rx, ry); }, cx - rx, cy - ry, cx + rx, cy + ry, c);
}

void Painter::rrect(double x0, double y0, double x1, double y1, double r, Col c) {
  fill([&](double x, double y) { return sd_rrect(x, y, x0, y0, x1, y1, r); }, x0, y0, x1, y1, c);
}

void Painter::capsule(double ax, double ay, double bx, double by, double r, Col c) {
  fill([&](double x, double y) { return sd_capsule(x, y, ax, ay, bx, by, r); }, std::min(ax, bx) - r,
       std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r, c);
}

void Painter::triangle(Pt a, Pt b, Pt c, Col col) { polygon({a, b, c}, col); }

void Painter::polygon(const std::vector<Pt>& v, Col c) {
  // The box starts from the first corner, so there must be one.
  if (v.empty()) return;
  double x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
  for (const Pt& p : v) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  fill([&](double x, double y) { return sd_polygon(x, y, v); }, x0, y0, x1, y1, c);
}

void Painter::vgradient(Col top, Col bottom, double y0, double y1) {
  // A negative y1 means the bottom of the whole canvas, not of the band, so that separately
  // painted bands share one gradient.
  if (y1 < 0) y1 = h_;
  for (int j = y0_; j < y1_; ++j) {
    // Measured at the row's centre. Every stored row is painted, so those outside y0..y1 give t
    // below 0 or above 1.
    double t = (j + 0.5 - y0) / std::max(1.0, y1 - y0);
    Col c = mix(top, bottom, t);
    for (int i = 0; i < w_; ++i) put(i, j, c, 1);
  }
}

namespace {
// sRGB channels to linear light and back by tables, with the steps between them interpolated: the lift runs over
// whole bands of the large pictures. The sRGB curve is steep near black, so the way back has a finer table.
class Curvas {
 public:
  Curvas() {
    for (std::size_t i = 0; i < a_lineal_.size(); ++i) {
      const double c = static_cast<double>(i) / (a_lineal_.size() - 1);
      a_lineal_[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    for (std::size_t i = 0; i < a_srgb_.size(); ++i) {
      const double l = static_cast<double>(i) / (a_srgb_.size() - 1);
      a_srgb_[i] = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    }
  }
  double lineal(double c) const { return leer(a_lineal_, c); }
  double srgb(double l) const { return leer(a_srgb_, l); }

 private:
  template <std::size_t N>
  static double leer(const std::array<double, N>& t, double v) {
    const double u = std::clamp(v, 0.0, 1.0) * (N - 1);
    // v = 1 lands on the last entry, which has no right neighbour; stepping back one and using a
    // fraction of 1 returns that entry exactly.
    const std::size_t i = std::min(static_cast<std::size_t>(u), N - 2);
    return t[i] + (t[i + 1] - t[i]) * (u - static_cast<double>(i));
  }
  std::array<double, 1025> a_lineal_{};
  std::array<double, 8193> a_srgb_{};
};

const Curvas& curvas() {
  // Built once, on first use, even if several threads arrive together, and only read afterwards.
  static const Curvas c;
  return c;
}
}  // namespace

// Raises rows y0 to y1 to at least the luminance floor, fading out over above and below. Pixels
// that are bright enough or fully transparent are left alone, and alpha never changes.
void Painter::lift_rows(double y0, double y1, double above, double below, double floor) {
  // A dark colour is made brighter until its brightest channel reaches this much light; past it, only white is
  // mixed in: a deep blue becomes a light periwinkle, neither a neon blue nor a grey.
  constexpr double kTinte = 0.6;
  const Curvas& cv = curvas();
  const int j0 = std::max(y0_, static_cast<int>(std::floor(y0 - above)));
  const int j1 = std::min(y1_, static_cast<int>(std::ceil(y1 + below)));
  for (int j = j0; j < j1; ++j) {
    const double yc = j + 0.5;
    double t = 1;
    // A ramp from 0 at y0 - above to 1 at y0: with y0 = 100 and above = 20, centre 90.5 gives
    // 0.525. A zero width makes a hard edge.
    if (yc < y0) t = above > 0 ? (yc - (y0 - above)) / above : 0;
    else if (yc > y1) t = below > 0 ? (y1 + below - yc) / below : 0;
    t = std::clamp(t, 0.0, 1.0);
    // The smoothstep curve is level at both ends, so the fade starts and stops without a visible
    // crease.
    const double f = floor * t * t * (3 - 2 * t);
    if (f <= 0) continue;
    for (int i = 0; i < w_; ++i) {
      float* p = at(i, j);
      const double a = p[3];
      if (a <= 0) continue;
      // Stored colours are multiplied by alpha; it is divided out first because the curve applies
      // to the colour itself.
      double l[3] = {cv.lineal(p[0] / a), cv.lineal(p[1] / a), cv.lineal(p[2] / a)};
      double lum = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
      if (lum >= f) continue;
      const double top = std::max({l[0], l[1], l[2]});
      if (lum > 0 && top < kTinte) {
        // Scaling keeps the hue and stops at whichever limit comes first. Linear (0, 0, 0.1) with
        // f = 0.2 has luminance 0.00722; f / lum is about 27.7 but the cap is 6, so blue ends at
        // 0.6 and luminance at 0.0433.
        const double k = std::min(f / lum, kTinte / top);
        for (double& c : l) c *= k;
        lum *= k;
      }
      if (lum < f) {
        // The weights sum to 1, so mixing in w of white lands exactly on f. The blue above needs w
        // of about 0.164 and becomes roughly (0.164, 0.164, 0.666). Black skips the scaling and
        // turns into a plain grey.
        const double w = (f - lum) / (1 - lum);
        for (double& c : l) c += (1 - c) * w;
      }
      for (int k = 0; k < 3; ++k) p[k] = static_cast<float>(cv.srgb(l[k]) * a);
    }
  }
}

namespace {
// 5×7 block font: seven rows of five bits, the leftmost bit first.
struct GlyphRow {
  char ch;
  std::array<const char*, 7> rows;
};
const GlyphRow kFont[] = {
    {'A', {"01110", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'B', {"11110", "10001", "10001", "11110", "10001", "10001", "11110"}},
    {'C', {"01110", "10001", "10000", "10000", "10000", "10001", "01110"}},
    {'D', {"11110", "10001", "10001", "10001", "10001", "10001", "11110"}},
    {'E', {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}},
    {'F', {"11111", "10000", "10000", "11110", "10000", "10000", "10000"}},
    {'G', {"01110", "10001", "10000", "10111", "10001", "10001", "01111"}},
    {'H', {"10001", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'I', {"01110", "00100", "00100", "00100", "00100", "00100", "01110"}},
    {'J', {"00111", "00010", "00010", "00010", "00010", "10010", "01100"}},
    {'K', {"10001", "10010", "10100", "11000", "10100", "10010", "10001"}},
    {'L', {"10000", "10000", "10000", "10000", "10000", "10000", "11111"}},
    {'M', {"10001", "11011", "10101", "10101", "10001", "10001", "10001"}},
    {'N', {"10001", "10001", "11001", "10101", "10011", "10001", "10001"}},
    {'O', {"01110", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {'P', {"11110", "10001", "10001", "11110", "10000", "10000", "10000"}},
    {'Q', {"01110", "10001", "10001", "10001", "10101", "10010", "01101"}},
    {'R', {"11110", "10001", "10001", "11110", "10100", "10010", "10001"}},
    {'S', {"01111", "10000", "10000", "01110", "00001", "00001", "11110"}},
    {'T', {"11111", "00100", "00100", "00100", "00100", "00100", "00100"}},
    {'U', {"10001", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {'V', {"10001", "10001", "10001", "10001", "10001", "01010", "00100"}},
    {'W', {"10001", "10001", "10001", "10101", "10101", "10101", "01010"}},
    {'X', {"10001", "10001", "01010", "00100", "01010", "10001", "10001"}},
    {'Y', {"10001", "10001", "01010", "00100", "00100", "00100", "00100"}},
    {'Z', {"11111", "00001", "00010", "00100", "01000", "10000", "11111"}},
    {'0', {"01110", "10001", "10011", "10101", "11001", "10001", "01110"}},
    {'1', {"00100", "01100", "00100", "00100", "00100", "00100", "01110"}},
    {'2', {"01110", "10001", "00001", "00010", "00100", "01000", "11111"}},
    {'3', {"11111", "00010", "00100", "00010", "00001", "10001", "01110"}},
    {'4', {"00010", "00110", "01010", "10010", "11111", "00010", "00010"}},
    {'5', {"11111", "10000", "11110", "00001", "00001", "10001", "01110"}},
    {'6', {"00110", "01000", "10000", "11110", "10001", "10001", "01110"}},
    {'7', {"11111", "00001", "00010", "00100", "01000", "01000", "01000"}},
    {'8', {"01110", "10001", "10001", "01110", "10001", "10001", "01110"}},
    {'9', {"01110", "10001", "10001", "01111", "00001", "00010", "01100"}},
    {'?', {"01110", "10001", "00001", "00010", "00100", "00000", "00100"}},
    {'!', {"00100", "00100", "00100", "00100", "00100", "00000", "00100"}},
    {'+', {"00000", "00100", "00100", "11111", "00100", "00100", "00000"}},
    {'-', {"00000", "00000", "00000", "11111", "00000", "00000", "00000"}},
    {'x', {"00000", "10001", "01010", "00100", "01010", "10001", "00000"}},
};

const GlyphRow* find_glyph(char ch) {
  // Small letters borrow the capitals, except 'x', which has a lower shape of its own in the
  // table.
  if (ch >= 'a' && ch <= 'z' && ch != 'x') ch = static_cast<char>(ch - 'a' + 'A');
  for (const auto& g : kFont)
    if (g.ch == ch) return &g;
  return nullptr;
}
}  // namespace

bool Painter::has_glyph(char ch) { return find_glyph(ch) != nullptr; }

// (x, y) is the top left corner of the 5 by 7 grid. A character without a glyph, such as a space,
// draws nothing.
void Painter::glyph(char ch, double x, double y, double cell, Col c) {
  const GlyphRow* g = find_glyph(ch);
  if (!g) return;
  // One field for the whole character; each block reaches halfway into its lit neighbours, so blocks join
  // without a seam wherever the edges fall.
  auto on = [&](int r, int k) { return r >= 0 && r < 7 && k >= 0 && k < 5 && g->rows[r][k] == '1'; };
  auto sdf = [&](double px, double py) {
    double best = 1e9;
    for (int r = 0; r < 7; ++r)
      for (int k = 0; k < 5; ++k)
        if (on(r, k)) {
          // With cell 4, two lit neighbours at 0..4 and 4..8 grow to 0..6 and 2..8, so the joint
          // at 4 lies well inside both. Sides facing an unlit block or the grid's edge do not
          // grow. The minimum over all blocks is their union.
          double x0 = x + k * cell, y0 = y + r * cell, h = cell * 0.5;
          best = std::min(best, sd_rrect(px, py, x0 - (on(r, k - 1) ? h : 0), y0 - (on(r - 1, k) ? h : 0),
                                         x0 + cell + (on(r, k + 1) ? h : 0), y0 + cell + (on(r + 1, k) ? h : 0), 0));
        }
    return best;
  };
  fill(sdf, x, y, x + 5 * cell, y + 7 * cell, c);
}

void Painter::label(std::string_view text, double cx, double cy, double cell, Col c, Col shadow) {
  // Each character takes five cells plus one of gap, and the last gap is dropped: two characters
  // with cell 2 are 22 wide. Characters without a glyph still take their place.
  double w = static_cast<double>(text.size()) * 6 * cell - cell;
  double x = cx - w / 2, y = cy - 3.5 * cell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    double gx = x + static_cast<double>(i) * 6 * cell;
    // Drawn before its own letter so the letter covers it, and moved at least one unit so it still
    // shows at small sizes.
    if (shadow.a > 0) glyph(text[i], gx + std::max(1.0, cell * 0.4), y + std::max(1.0, cell * 0.4), cell, shadow);
    glyph(text[i], gx, y, cell, c);
  }
}

void Painter::mirror_left() {
  // An odd width keeps its middle column: with 5 columns, 3 copies from 1 and 4 from 0.
  for (int j = y0_; j < y1_; ++j)
    for (int i = w_ / 2 + (w_ % 2); i < w_; ++i) std::memcpy(at(i, j), at(w_ - 1 - i, j), sizeof(float) * 4);
}

// x and y are canvas pixels for the source's top left corner; the current transform plays no part.
void Painter::draw(const Painter& src, double x, double y, double scale, double opacity, Col tint) {
  if (scale <= 0) return;
  // Samples per side of each target pixel, about two per source pixel when shrinking: 2 at scale
  // 1, 4 at 0.5, and 8 from 0.25 down, where the cap bounds the cost.
  int n = std::clamp(static_cast<int>(std::ceil(2.0 / scale)), 2, 8);
  int i0 = std::max(0, static_cast<int>(std::floor(x))), j0 = std::max(y0_, static_cast<int>(std::floor(y)));
  int i1 = std::min(w_ - 1, static_cast<int>(std::ceil(x + src.w_ * scale)));
  int j1 = std::min(y1_ - 1, static_cast<int>(std::ceil(y + src.h_ * scale)));
  auto sample = [&](double u, double v, int k) {
    // Bilinear, premultiplied; outside the source is transparent.
    u -= 0.5, v -= 0.5;
    int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
    double fu = u - iu, fv = v - iv;
    double acc = 0;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) {
        int sx = iu + dx, sy = iv + dy;
        // Skipped neighbours count as zero, which softens the picture's border. Rows outside the
        // source's stored band are skipped too, as they have no memory behind them.
        if (sx < 0 || sy < src.y0_ || sx >= src.w_ || sy >= src.y1_) continue;
        double wgt = (dx ? fu : 1 - fu) * (dy ? fv : 1 - fv);
        acc += wgt * src.at(sx, sy)[k];
      }
    return acc;
  };
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      double acc[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          double u = (i + (sx + 0.5) / n - x) / scale, v = (j + (sy + 0.5) / n - y) / scale;
          for (int k = 0; k < 4; ++k) acc[k] += sample(u, v, k);
        }
      double inv = opacity / (n * n);
      float sa = static_cast<float>(acc[3] * inv);
      if (sa <= 0) continue;
      if (tint.a > 0) {
        sa *= tint.a / 255.0f;
        // Tinting keeps only the silhouette. The blend below multiplies by inv again, so dividing
        // by it here leaves exactly tint times sa, the premultiplied colour.
        acc[0] = tint.r / 255.0 * sa / inv;
        acc[1] = tint.g / 255.0 * sa / inv;
        acc[2] = tint.b / 255.0 * sa / inv;
      }
      float* p = at(i, j);
      for (int k = 0; k < 3; ++k) p[k] = static_cast<float>(acc[k] * inv) + p[k] * (1 - sa);
      p[3] = sa + p[3] * (1 - sa);
    }
}

// Finds the inclusive box of pixels whose alpha exceeds min_alpha. When there are none it returns
// false and leaves an inverted box, which must not be used.
bool Painter::bounds(int& x0, int& y0, int& x1, int& y1, double min_alpha) const {
  x0 = w_, y0 = h_, x1 = -1, y1 = -1;
  for (int j = y0_; j < y1_; ++j)
    for (int i = 0; i < w_; ++i)
      if (at(i, j)[3] > min_alpha) {
        x0 = std::min(x0, i), x1 = std::max(x1, i);
        y0 = std::min(y0, j), y1 = std::max(y1, j);
      }
  return x1 >= 0;
}

// Adds the stored rows to the end of out as RGBA bytes with alpha divided out of the colours, so
// bands appended from top to bottom form one picture.
void Painter::append_to(std::vector<std::uint8_t>& out) const {
  std::size_t o = out.size();
  out.resize(o + px_.size());
  std::uint8_t* d = out.data() + o;
  for (std::size_t i = 0; i < px_.size(); i += 4, d += 4) {
    const float a = px_[i + 3];
    // 1/512 of full alpha is under half a byte step (255/512 is about 0.498); clearing such pixels
    // also keeps the division below away from zero.
    if (a <= 1.0f / 512) {
      d[0] = d[1] = d[2] = d[3] = 0;
      continue;
    }
    if (a == 1.0f) {
      // Dividing by one changes nothing: an opaque pixel needs no division.
      d[0] = to8(px_[i] * 255);
      d[1] = to8(px_[i + 1] * 255);
      d[2] = to8(px_[i + 2] * 255);
      d[3] = 255;
      continue;
    }
    d[0] = to8(px_[i] / a * 255);
    d[1] = to8(px_[i + 1] / a * 255);
    d[2] = to8(px_[i + 2] / a * 255);
    d[3] = to8(a * 255);
  }
}

namespace {
// The frames' pixels follow one another in rgba, and the size comes from the first, so all must
// match it. height is that of the whole canvas: for band painters rgba holds fewer rows than
// height says.
Image frames_image(const Painter* const* frames, std::size_t n, int xorigin, int yorigin) {
  Image img;
  if (n == 0) return img;
  img.width = frames[0]->width();
  img.height = frames[0]->height();
  img.frames = static_cast<int>(n);
  img.xorigin = xorigin;
  img.yorigin = yorigin;
  img.rgba.reserve(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(frames[0]->end_row() - frames[0]->first_row()) * n * 4);
  for (std::size_t i = 0; i < n; ++i) frames[i]->append_to(img.rgba);
  return img;
}
}  // namespace

Image to_image(const std::vector<Painter>& frames, int xorigin, int yorigin) {
  // Pointers let both overloads share one routine without copying pixel buffers; the frames need
  // only live until it returns.
  std::vector<const Painter*> list;
  for (const Painter& p : frames) list.push_back(&p);
  return frames_image(list.data(), list.size(), xorigin, yorigin);
}

Image to_image(const Painter& frame, int xorigin, int yorigin) {
  const Painter* list[] = {&frame};
  return frames_image(list, 1, xorigin, yorigin);
}

}  // namespace platform::paint
