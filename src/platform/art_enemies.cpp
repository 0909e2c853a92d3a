// Procedural battle art: a symmetric monster per enemy kind, the shared decoy egg and dragon, the strike effects
// of the nine elements in three sizes, and the timing bar, EXP bar and HP bar pieces.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/art_families.hpp"

namespace platform::art_detail {

using namespace paint;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSize = 96;
constexpr double kC = 48;
constexpr double kGround = 92;
constexpr Col kWhite = rgb(255, 255, 255);
constexpr Col kLine = rgb(58, 66, 96);
constexpr int kFinalBoss = 75;

struct Colores {
  Col body, light, dark, line, belly, glow;
};

Colores colores(int element, double dh) {
  Col base = adjust(element_colour(element), dh, 1.15, 0.86);
  Colores c;
  c.body = base;
  c.light = shade(base, 0.3);
  c.dark = shade(base, -0.32);
  c.line = mix(shade(base, -0.7), rgb(24, 14, 30), 0.5);
  c.belly = mix(shade(base, 0.45), element_accent(element), 0.3);
  c.glow = element == 4 ? rgb(230, 60, 60) : mix(element_accent(element), rgb(255, 236, 90), 0.55);
  return c;
}

// What a monster is made of, chosen once from its kind.
struct Monstruo {
  Colores c;
  int element = 0;
  int body = 0;   // 0 spiky ball, 1 ghost, 2 beetle, 3 slime, 4 horned brute, 5 serpent
  int eyes = 0;   // 0 two slanted, 1 one big eye, 2 three eyes
  int mouth = 0;  // 0 teeth row, 1 two fangs, 2 wide jagged grin
  int extra = 0;  // 0 none, 1 horns, 2 back spikes, 3 claws, 4 tentacles, 5 bat wings, 6 antennae
  double bw = 50, bh = 50;
  double yb = 0, yt = 0;
  double face_y = 0;
  bool boss = false;
};

Monstruo monstruo_de(int kind, int element) {
  std::uint64_t h = mix64(hash("enemy") + static_cast<std::uint64_t>(kind) * 0x9E3779B97F4A7C15ull);
  Rng r(h);
  Monstruo m;
  m.element = element;
  m.c = colores(element, r.real(-18, 18));
  // Neighbouring kinds of one element still differ: the body is spread by the kind number itself.
  m.body = static_cast<int>((static_cast<std::uint64_t>(kind) * 7 + (h >> 7)) % 6);
  m.eyes = r.chance(0.7) ? 0 : r.range(1, 2);
  m.mouth = r.range(0, 2);
  m.extra = static_cast<int>((static_cast<std::uint64_t>(kind) * 5 + (h >> 19)) % 7);
  m.bh = r.real(46, 64);
  m.bw = m.bh * r.real(0.85, 1.15);
  if (kind == kFinalBoss) {
    m.boss = true;
    m.body = 4;
    m.eyes = 2;
    m.mouth = 2;
    m.extra = 1;
    m.bh = 74;
    m.bw = 72;
  }
  if (m.extra == 5) m.bw = std::min(m.bw, 42.0);  // room for the wings inside the canvas
  m.bw = std::min(m.bw, 76.0);
  m.yb = kGround - 2;
  m.yt = m.yb - m.bh;
  m.face_y = m.yt + m.bh * (m.body == 1 ? 0.36 : 0.42);
  return m;
}

double cuerpo_sdf(const Monstruo& m, double x, double y) {
  const double cx = kC, cy = (m.yt + m.yb) / 2;
  const double rx = m.bw / 2, ry = m.bh / 2;
  switch (m.body) {
    case 0: {  // a round body with spikes all round
      double a = std::atan2(y - cy, x - cx);
      double r = std::min(rx, ry) * (0.86 + 0.12 * std::cos(a * 9));
      return len(x - cx, (y - cy) * rx / ry) - r;
    }
    case 1: {  // a ghost: a dome that frays into points at the bottom
      double dome = sd_ellipse(x, y, cx, m.yt + ry * 0.8, rx, ry * 0.8);
      double skirt = sd_rrect(x, y, cx - rx, m.yt + ry * 0.8, cx + rx, m.yb - 6, 3);
      double d = std::min(dome, skirt);
      double wave = (m.yb - 6) + 6 * std::fabs(std::sin((x - cx) / rx * kPi * 2)) - y;
      return std::max(d, -wave);
    }
    case 2: {  // a beetle: a broad shell over short legs
      double shell = sd_ellipse(x, y, cx, cy + ry * 0.1, rx, ry * 0.85);
      double head = sd_ellipse(x, y, cx, m.yt + ry * 0.35, rx * 0.55, ry * 0.4);
      return smin(shell, head, 6);
    }
    case 3: {  // a slime, wide at the bottom with drips
      double blob = sd_ellipse(x, y, cx, cy + ry * 0.15, rx, ry * 0.85);
      double base = sd_rrect(x, y, cx - rx * 1.05, m.yb - ry * 0.5, cx + rx * 1.05, m.yb, 8);
      double drip = sd_capsule(x, y, cx - rx * 0.55, cy, cx - rx * 0.6, m.yb + 1, 3);
      return smin(smin(blob, base, 8), drip, 3);
    }
    case 4: {  // a brute: broad shoulders over a narrower waist
      double chest = sd_ellipse(x, y, cx, m.yt + ry * 0.75, rx, ry * 0.7);
      double waist = sd_rrect(x, y, cx - rx * 0.6, cy, cx + rx * 0.6, m.yb, 8);
      return smin(chest, waist, 10);
    }
    default: {  // a serpent reared up: a stack of coils
      double d = 1e9;
      for (int i = 0; i < 4; ++i) {
        double t = i / 3.0;
        double ccx = cx, ccy = m.yb - 7 - t * (m.bh - 16);
        double rr = (1 - t * 0.45) * rx * 0.62;
        d = smin(d, sd_ellipse(x, y, ccx, ccy, rr * 1.2, std::max(6.0, rr * 0.7)), 5);
      }
      return d;
    }
  }
}

void pintar_extra_detras(Painter& p, const Monstruo& m) {
  const Colores& c = m.c;
  const double sx = kC - m.bw / 2, sy = m.yt + m.bh * 0.35;
  if (m.extra == 5) {  // bat wings
    Col wing = mix(c.dark, rgb(40, 26, 54), 0.4);
    std::vector<Pt> v = {{kC - 4, sy - 4},  {sx - 20, sy - 22}, {sx - 26, sy + 4},  {sx - 16, sy - 2},
                         {sx - 12, sy + 14}, {sx - 4, sy + 6},  {kC - 4, sy + 14}};
    p.outlined([&](double x, double y) { return sd_polygon(x, y, v) - 0.6; }, 0, sy - 30, kC, sy + 20, wing, c.line);
  } else if (m.extra == 2) {  // spikes along the back, seen above the shoulders
    for (int i = 0; i < 3; ++i) {
      double bx = kC - 6 - i * m.bw * 0.16, by = m.yt + 6 + i * 5;
      p.outlined([&](double x, double y) { return sd_triangle(x, y, {bx - 5, by + 4}, {bx + 5, by + 4}, {bx - 1, by - 13}); },
                 bx - 8, by - 16, bx + 8, by + 6, c.light, c.line);
    }
  } else if (m.extra == 6) {  // antennae with glowing tips
    double bx = kC - m.bw * 0.18, by = m.yt + 6;
    p.capsule(bx, by, bx - 8, by - 16, 1.3, c.line);
    p.circle(bx - 8, by - 17, 3.2, c.glow);
  }
}

void pintar_extra_delante(Painter& p, const Monstruo& m) {
  const Colores& c = m.c;
  if (m.extra == 1) {  // curved horns
    double bx = kC - m.bw * 0.26, by = m.yt + m.bh * 0.12;
    double s = m.boss ? 1.5 : 1.0;
    std::vector<Pt> v = {{bx + 3, by + 6}, {bx - 6, by + 4}, {bx - 12 * s, by - 6 * s}, {bx - 10 * s, by - 18 * s},
                         {bx - 4, by - 6}};
    p.outlined([&](double x, double y) { return sd_polygon(x, y, v) - 0.5; }, bx - 20 * s, by - 22 * s, bx + 6,
               by + 8, rgb(240, 232, 214), c.line);
    if (m.boss) {  // a crown of points between the horns
      for (int i = 0; i < 2; ++i) {
        double cx = kC - 6 - i * 9;
        p.outlined([&](double x, double y) {
          return sd_triangle(x, y, {cx - 4, m.yt + 4}, {cx + 4, m.yt + 4}, {cx, m.yt - 10 + i * 3});
        }, cx - 6, m.yt - 12, cx + 6, m.yt + 6, rgb(255, 214, 90), c.line);
      }
    }
  } else if (m.extra == 3) {  // claws
    double ax = kC - m.bw / 2 + 2, ay = m.yt + m.bh * 0.55;
    p.outlined([&](double x, double y) { return sd_capsule(x, y, ax + 4, ay - 4, ax - 6, ay + 8, 4); }, ax - 12,
               ay - 10, ax + 10, ay + 14, c.dark, c.line);
    for (int i = 0; i < 3; ++i) {
      double tx = ax - 10 + i * 4, ty = ay + 10;
      p.outlined([&](double x, double y) { return sd_triangle(x, y, {tx, ty}, {tx + 3, ty}, {tx + 0.5, ty + 6}); },
                 tx - 2, ty - 1, tx + 5, ty + 8, rgb(244, 240, 230), c.line, 0.8);
    }
  } else if (m.extra == 4) {  // tentacles at the bottom
    for (int i = 0; i < 2; ++i) {
      double tx = kC - 8 - i * m.bw * 0.22, ty = m.yb - 8;
      p.outlined([&](double x, double y) {
        return std::min(sd_capsule(x, y, tx, ty, tx - 6, ty + 6, 3.5), sd_circle(x, y, tx - 8, ty + 4, 2.6));
      }, tx - 14, ty - 6, tx + 6, ty + 12, c.body, c.line);
    }
  }
}

void pintar_cara(Painter& p, const Monstruo& m, int frame) {
  const Colores& c = m.c;
  const double fy = m.face_y;
  const double er = std::clamp(m.bw * 0.09, 3.5, 7.0);
  Col eye_in = frame == 1 ? shade(c.glow, 0.25) : c.glow;
  auto ojo = [&](double ex, double ey, double r) {
    // A slanted, angry eye: an ellipse cut by the brow that falls towards the middle.
    auto sdf = [&](double x, double y) {
      double e = sd_ellipse(x, y, ex, ey, r * 1.15, r * 0.9);
      double brow = (ey - r * 0.35) + (x - ex) * 0.45 - y;
      return std::max(e, brow);
    };
    p.outlined(sdf, ex - r * 2, ey - r * 2, ex + r * 2, ey + r * 2, eye_in, c.line, 1.3);
    p.ellipse(ex + r * 0.25, ey + r * 0.2, r * 0.3, r * 0.45, rgb(20, 10, 20));
  };
  if (m.eyes == 1) {
    double r = er * 1.6;
    p.outlined([&](double x, double y) { return sd_circle(x, y, kC, fy, r); }, kC - r - 2, fy - r - 2, kC + r + 2,
               fy + r + 2, rgb(250, 246, 236), c.line, 1.4);
    p.circle(kC, fy + 1, r * 0.5, eye_in);
    p.ellipse(kC, fy + 1, r * 0.16, r * 0.4, rgb(20, 10, 20));
  } else {
    ojo(kC - m.bw * 0.2, fy, er);
    if (m.eyes == 2) ojo(kC, fy - er * 1.9, er * 0.7);
  }
  // Mouth.
  const double my = fy + er * 2.6, mw = std::clamp(m.bw * 0.28, 8.0, 18.0);
  if (m.mouth == 0) {  // a dark slit with a row of teeth
    p.outlined([&](double x, double y) { return sd_rrect(x, y, kC - mw, my - 3, kC + mw, my + 4, 3); }, kC - mw - 2,
               my - 5, kC + mw + 2, my + 6, rgb(40, 14, 24), c.line);
    for (double tx = kC - mw + 2; tx < kC; tx += 4.5)
      p.triangle({tx, my - 3}, {tx + 4, my - 3}, {tx + 2, my + 1.5}, rgb(250, 248, 240));
  } else if (m.mouth == 1) {  // a grim line with two fangs
    p.capsule(kC - mw, my, kC, my + 1.5, 1, c.line);
    double tx = kC - mw * 0.45;
    p.outlined([&](double x, double y) { return sd_triangle(x, y, {tx - 2.5, my}, {tx + 2.5, my}, {tx, my + 7}); },
               tx - 4, my - 1, tx + 4, my + 9, rgb(250, 248, 240), c.line, 0.8);
  } else {  // a wide jagged grin
    std::vector<Pt> v = {{kC - mw, my - 4}, {kC, my - 1}, {kC, my + 6}, {kC - mw * 0.6, my + 4}};
    p.outlined([&](double x, double y) { return sd_polygon(x, y, v); }, kC - mw - 2, my - 6, kC + 1, my + 8,
               rgb(40, 14, 24), c.line, 1.0);
    for (double tx = kC - mw + 3; tx < kC - 1; tx += 5)
      p.triangle({tx, my - 3.2 + (tx - kC + mw) * 0.15}, {tx + 4, my - 2.6 + (tx - kC + mw) * 0.15},
                 {tx + 2, my + 2}, rgb(250, 248, 240));
  }
}

Painter pintar_monstruo(const Monstruo& m, int frame) {
  Painter p(kSize, kSize);
  // The second frame hunches: a little wider and lower, about the feet.
  if (frame == 1) p.set_xf(Xf::scale_about(kC, kGround, 1.04, 0.95));
  pintar_extra_detras(p, m);
  const Colores& c = m.c;
  auto sdf = [&](double x, double y) { return cuerpo_sdf(m, x, y); };
  p.outlined(sdf, 0, 0, kSize, kSize, [&](double, double y) { return mix(c.light, c.dark, (y - m.yt) / m.bh); },
             c.line, 1.5);
  p.set_blend(Blend::Atop);
  if (m.body == 2) {  // the shell's seam and spots
    p.capsule(kC, m.yt + m.bh * 0.3, kC, m.yb, 1.1, c.line);
    p.circle(kC - m.bw * 0.24, m.yt + m.bh * 0.62, m.bw * 0.07, alpha(c.dark, 200));
  } else if (m.body == 5) {  // the coils' undersides
    for (int i = 0; i < 3; ++i) p.capsule(kC - m.bw * 0.3, m.yb - 12 - i * (m.bh - 16) / 3, kC, m.yb - 10 - i * (m.bh - 16) / 3, 1.4, alpha(c.line, 120));
  } else {
    p.ellipse(kC, m.yt + m.bh * 0.7, m.bw * 0.26, m.bh * 0.2, alpha(c.belly, 170));
  }
  p.set_blend(Blend::Over);
  pintar_extra_delante(p, m);
  pintar_cara(p, m, frame);
  p.reset_xf();
  p.mirror_left();
  return p;
}

Image monstruo_image(int kind, int element) {
  Monstruo m = monstruo_de(kind, element);
  return to_image({pintar_monstruo(m, 0), pintar_monstruo(m, 1)}, kSize / 2, kSize / 2);
}

// A kind outside the table: the grey shadow of a ghostly monster, so a bad number still shows a fitting foe.
Image sombra() {
  Monstruo m = monstruo_de(0, 5);
  m.c = colores(8, 0);
  m.c.glow = rgb(236, 236, 250);
  m.body = 1;
  m.eyes = 0;
  m.mouth = 1;
  m.extra = 0;
  m.face_y = m.yt + m.bh * 0.36;
  return to_image({pintar_monstruo(m, 0), pintar_monstruo(m, 1)}, kSize / 2, kSize / 2);
}

// The decoy egg: a cracked egg with eyes glaring through the crack.
Image huevo_senuelo() {
  std::vector<Painter> frames;
  for (int f = 0; f < 2; ++f) {
    Painter p(kSize, kSize);
    if (f == 1) p.set_xf(Xf::scale_about(kC, kGround, 1.03, 0.96));
    auto egg = [&](double x, double y) { return sd_ellipse(x, y, kC, 60, 24, 30); };
    p.outlined(egg, 20, 26, 76, 94, [&](double, double y) { return mix(rgb(252, 244, 226), rgb(214, 196, 170), (y - 30) / 60); },
               rgb(70, 52, 60), 1.5);
    p.set_blend(Blend::Atop);
    p.circle(kC - 12, 44, 4, rgb(150, 110, 170));
    p.circle(kC - 15, 78, 3, rgb(150, 110, 170));
    // The crack, a zigzag band with the dark inside showing.
    std::vector<Pt> v = {{20, 58}, {30, 52}, {38, 60}, {kC, 54}, {kC, 66}, {38, 72}, {30, 64}, {20, 70}};
    p.polygon(v, rgb(30, 14, 30));
    p.set_blend(Blend::Over);
    p.ellipse(kC - 10, 61, 4.5, 3, f == 1 ? rgb(255, 120, 90) : rgb(255, 80, 70));
    p.circle(kC - 9, 61.5, 1.3, rgb(30, 10, 10));
    p.reset_xf();
    p.mirror_left();
    frames.push_back(std::move(p));
  }
  return to_image(frames, kSize / 2, kSize / 2);
}

// The dragon, shared by the nine dragons: horned head on a long neck, wings raised.
Image dragon() {
  std::vector<Painter> frames;
  const Col body = rgb(150, 54, 70), light = rgb(206, 98, 96), dark = rgb(96, 28, 52), line = rgb(40, 14, 30);
  const Col belly = rgb(246, 206, 120);
  for (int f = 0; f < 2; ++f) {
    Painter p(kSize, kSize);
    if (f == 1) p.set_xf(Xf::scale_about(kC, kGround, 1.03, 0.96));
    double lift = f == 1 ? 3 : 0;
    std::vector<Pt> wing = {{kC - 8, 52}, {6, 18 + lift}, {2, 44}, {12, 40}, {10, 58}, {22, 52}, {kC - 10, 66}};
    p.outlined([&](double x, double y) { return sd_polygon(x, y, wing) - 0.6; }, 0, 10, kC, 70, dark, line);
    auto sdf = [&](double x, double y) {
      double torso = sd_ellipse(x, y, kC, 72, 20, 18);
      double neck = sd_capsule(x, y, kC, 62, kC, 36, 8);
      double head = sd_ellipse(x, y, kC, 30, 14, 11);
      double feet = sd_rrect(x, y, kC - 18, 82, kC - 8, 91, 3);
      return smin(smin(smin(torso, neck, 6), head, 5), feet, 3);
    };
    p.outlined(sdf, 10, 10, 86, 94, [&](double, double y) { return mix(light, body, (y - 18) / 70); }, line, 1.5);
    p.set_blend(Blend::Atop);
    p.ellipse(kC, 74, 10, 13, belly);
    for (int i = 0; i < 3; ++i) p.capsule(kC - 8, 66 + i * 6, kC, 66 + i * 6, 0.8, alpha(line, 110));
    p.set_blend(Blend::Over);
    std::vector<Pt> horn = {{kC - 8, 24}, {kC - 20, 8}, {kC - 12, 22}};
    p.outlined([&](double x, double y) { return sd_polygon(x, y, horn) - 0.5; }, kC - 24, 4, kC - 4, 28,
               rgb(240, 232, 214), line);
    p.outlined([&](double x, double y) {
      double e = sd_ellipse(x, y, kC - 6, 29, 3.6, 2.6);
      return std::max(e, (27.5 + (x - (kC - 6)) * 0.5) - y);
    }, kC - 12, 24, kC, 34, rgb(255, 220, 80), line, 1.0);
    p.capsule(kC - 5, 38, kC, 38.5, 0.9, line);
    p.circle(kC - 3, 35, 1, line);
    p.reset_xf();
    p.mirror_left();
    frames.push_back(std::move(p));
  }
  return to_image(frames, kSize / 2, kSize / 2);
}

// ---- Strike effects: a burst of the element's colours that grows and fades, its symbol at the heart.

constexpr int kEffectSize = 72;
constexpr int kEffectFrames = 8;

Image efecto(int element, int size, Rows rows) {
  const double base = size == 0 ? 14 : size == 1 ? 22 : 32;
  const Col main = element_colour(element), accent = element_accent(element);
  Image img;
  img.width = img.height = kEffectSize;
  img.frames = kEffectFrames;
  img.xorigin = kEffectSize / 2;
  img.yorigin = kEffectSize * 2 / 3;
  const double c = kEffectSize / 2.0;
  for (int f = 0; f < kEffectFrames; ++f) {
    // Only the frame's rows that were asked for.
    const int top = f * kEffectSize;
    const Rows mine{std::max(rows.from, top) - top, std::min(rows.to, top + kEffectSize) - top};
    if (mine.from >= mine.to) continue;
    const double t = f / static_cast<double>(kEffectFrames - 1);
    Painter p(kEffectSize, kEffectSize, mine);
    const double r = base * (0.45 + 0.55 * t);
    const int a = static_cast<int>(std::lround(255 * (1 - t * t * 0.8)));
    const int points = 8;
    p.fill([&](double x, double y) { return sd_star(x, y, c, c, r, r * 0.55, points, t * 0.6); }, 0, 0, kEffectSize,
           kEffectSize, alpha(main, a));
    p.fill([&](double x, double y) { return sd_star(x, y, c, c, r * 0.7, r * 0.4, points, t * 0.6 + kPi / points); }, 0,
           0, kEffectSize, kEffectSize, alpha(accent, a));
    // The ring visits only the box it can reach, its soft edge included.
    const double ring = r * 1.1 + 2.2;
    p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, c, c, r * 1.1)) - 1.2; }, c - ring, c - ring,
           c + ring, c + ring, alpha(kWhite, a / 2));
    element_symbol(p, element, c, c, r * 0.32, alpha(kWhite, a));
    p.append_to(img.rgba);
  }
  return img;
}

// ---- Bars

// A frame with a dark track: `w` × `h`, the inner track inset by 2 pixels.
Image barra(int w, int h, Col track) {
  Painter p(w, h);
  p.outlined([&](double x, double y) { return sd_rrect(x, y, 1, 1, w - 1, h - 1, 3); }, 0, 0, w, h,
             rgb(250, 250, 252), kLine, 1.4);
  p.rrect(2.5, 2.5, w - 2.5, h - 2.5, 2, track);
  return to_image(p, 0, 0);
}

// A segment of a bar: 2 pixels of colour and a pixel of gap.
Image segmento(int h, Col top, Col bottom) {
  Painter p(3, h);
  p.fill([&](double x, double y) { return std::max(std::fabs(x - 1) - 1, std::fabs(y - h / 2.0) - h / 2.0); }, 0, 0, 3,
         h, [&](double, double y) { return mix(top, bottom, y / h); });
  return to_image(p, 0, 0);
}

Image marcador() {
  Painter p(3, 20);
  p.rrect(0, 0, 3, 20, 1, rgb(214, 40, 52));
  return to_image(p, 0, 0);
}

Image relleno_vida() {
  Painter p(60, 4);
  p.rrect(0, 0, 60, 4, 1.5, rgb(96, 206, 100));
  return to_image(p, 0, 0);
}

// "<digits>_<digit>" after a prefix: the element and the size.
bool dos_numeros(std::string_view s, int& a, int& b) {
  const auto at = s.find('_');
  if (at == std::string_view::npos) return false;
  a = parse_number(s.substr(0, at));
  b = parse_number(s.substr(at + 1));
  return a >= 0 && b >= 0;
}

}  // namespace

std::optional<Image> draw_battle(std::string_view name, const std::vector<int>& enemy_elements, Rows rows) {
  constexpr std::string_view enemy = "enemy_", fx = "battle_fx_";
  if (name == "enemy_egg") return huevo_senuelo();
  if (name == "enemy_dragon") return dragon();
  if (name == "enemy_unknown") return sombra();
  if (name.substr(0, enemy.size()) == enemy) {
    const int kind = parse_number(name.substr(enemy.size()));
    if (kind < 0) return std::nullopt;
    const int element = kind < static_cast<int>(enemy_elements.size())
                            ? enemy_elements[static_cast<std::size_t>(kind)]
                            : static_cast<int>(mix64(static_cast<std::uint64_t>(kind)) % 9);
    return monstruo_image(kind, element);
  }
  if (name.substr(0, fx.size()) == fx) {
    int element = 0, size = 0;
    if (!dos_numeros(name.substr(fx.size()), element, size)) return std::nullopt;
    return efecto(std::clamp(element, 0, 8), std::clamp(size, 0, 2), rows);
  }
  if (name == "battle_bar") return barra(200, 14, rgb(52, 48, 70));
  if (name == "battle_bar_segment") return segmento(8, rgb(255, 236, 120), rgb(250, 150, 50));
  if (name == "battle_bar_marker") return marcador();
  if (name == "battle_exp_bar") return barra(90, 14, rgb(52, 48, 70));
  if (name == "battle_exp_segment") return segmento(8, rgb(150, 226, 255), rgb(70, 140, 230));
  if (name == "battle_hp_bar") return barra(64, 8, rgb(70, 74, 92));
  if (name == "battle_hp_fill") return relleno_vida();
  return std::nullopt;
}

}  // namespace platform::art_detail
