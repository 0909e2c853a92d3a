// Procedural item pictures "item_<id>" (32×32): one picture per kind of thing, shared by the rows of the
// item table that show the same thing (every food, every potion, every theme...).
#include <cmath>
#include <string>

#include "platform/art_families.hpp"

namespace platform::art_detail {

using namespace paint;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Both the canvas side and the coordinate range: the routines below give their shapes in pixels
// from 0 to 32, so this can't be changed alone without leaving the literal coordinates behind.
constexpr int kS = 32;
constexpr Col kWhite = rgb(255, 255, 255);

// One entry per drawing, not per item. The enum is unscoped, so these plain words are visible
// throughout the namespace. A new entry needs a case in both picture_of and item_picture.
enum Pic {
  food, medicine, pass, fruit, potion, candy, test, pill, diamond, nugget, big_mineral, small_mineral, link_exp,
  detector, amulet, visor, aura, king_cape, boost_cape, card, vitamin, stick, heart_candy, rock, gem,
  salvation_card, analyzer, star, theme,
};

// The picture of an item id 0-96; rows without a picture of their own show a theme.
Pic picture_of(int id) {
  switch (id) {
    case 0: case 7: case 33: return food;
    case 1: return medicine;
    case 4: return pass;
    case 5: return fruit;
    case 6: case 13: case 34: case 35: return potion;
    case 8: return candy;
    case 9: return test;
    case 14: case 15: case 16: case 17: return pill;
    case 22: return diamond;
    case 23: return nugget;
    case 24: return big_mineral;
    case 25: return small_mineral;
    case 26: return link_exp;
    case 27: return detector;
    case 28: return amulet;
    case 29: return visor;
    case 30: return aura;
    case 31: return king_cape;
    case 32: return boost_cape;
    case 39: case 46: case 87: case 96: return card;
    case 40: case 41: case 42: case 68: case 69: case 70: return vitamin;
    case 43: return stick;
    case 47: return heart_candy;
    case 49: return rock;
    case 50: case 51: case 52: case 61: case 62: case 63: return gem;
    case 64: return salvation_card;
    case 66: case 67: return analyzer;
    case 94: return star;
    // Ids that no case lists land here, such as 2 or 10, and so would a number beyond the table,
    // since this function checks no range. draw_item does that before calling.
    default: return theme;
  }
}

// Derives the outline from the fill, darkened and pulled 30% towards a near-black blue, so that
// recolouring a shape recolours its edge as well.
Col line_of(Col c) { return mix(shade(c, -0.6), rgb(30, 24, 40), 0.3); }

// Outlines a shape and fills it with a vertical gradient. The gradient is tied to the canvas
// height, not to the shape: a part between y 3 and y 8 shows only the stretch from about 0.09 to
// 0.25. The box is the whole canvas, so callers needn't work out bounds.
template <class D>
void solid(Painter& p, D&& sdf, Col fill, double w = 1.2) {
  p.outlined(sdf, 0, 0, kS, kS, [&](double, double y) { return mix(shade(fill, 0.25), shade(fill, -0.12), y / kS); },
             line_of(fill), w);
}

// Lays a translucent white highlight on what is already painted. Atop keeps it off empty pixels,
// so it must come after the shape it lights. It leaves the blend mode at Over whatever it was
// before, so a caller working in Atop has to set that again afterwards.
void shine(Painter& p, double x, double y, double rx, double ry, int a = 170) {
  p.set_blend(Blend::Atop);
  p.ellipse(x, y, rx, ry, alpha(kWhite, a));
  p.set_blend(Blend::Over);
}

// Painted back to front: the heap of kibble, the bowl over its lower half, then the rim.
void draw_food(Painter& p) {
  Col bowl = rgb(222, 84, 72), kibble = rgb(176, 118, 64);
  solid(p, [&](double x, double y) { return sd_ellipse(x, y, 16, 15, 11, 6); }, kibble);
  // The seed is a fixed word, so the specks fall in the same places each time the picture is
  // drawn.
  Rng r(hash("bowl"));
  p.set_blend(Blend::Atop);
  for (int i = 0; i < 10; ++i) {
    // The three draws are separate declarators because their order matters: C++ doesn't fix the
    // order in which function arguments are evaluated, so drawing them inside the circle call
    // could give a different picture with another compiler. Reordering them changes the picture
    // too.
    const double tono = r.real(-0.3, 0.3), y = r.real(9, 16), x = r.real(7, 25);
    p.circle(x, y, 1.6, shade(kibble, tono));
  }
  p.set_blend(Blend::Over);
  // The max with 16 - y keeps only the part of the ellipse below y 16, which gives a half bowl
  // with a flat top. The rim drawn next, from 14.5 to 18, covers that straight edge.
  solid(p, [&](double x, double y) { return std::max(sd_ellipse(x, y, 16, 16, 14, 11), 16 - y); }, bowl);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 2, 14.5, 30, 18, 2); }, shade(bowl, 0.2), 1.0);
  shine(p, 9, 21, 3, 1.5, 120);
}

void draw_medicine(Painter& p) {
  // The cap goes first because the bottle starts at y 9 and overlaps the cap's last pixel, hiding
  // the lower outline.
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 12, 5, 20, 10, 1); }, rgb(214, 60, 70));
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 8, 9, 24, 29, 4); }, rgb(244, 246, 252));
  Col red = rgb(220, 56, 66);
  // Both bars of the cross are centred on (16, 19), the middle of the bottle's box, so moving the
  // bottle means moving them too.
  p.rrect(14.5, 13, 17.5, 25, 0.5, red);
  p.rrect(10, 17.5, 22, 20.5, 0.5, red);
  shine(p, 11, 13, 1.5, 4);
}

void draw_pass(Painter& p) {
  Col gold = rgb(246, 196, 70);
  // The ticket is a rounded box with a bite out of each side: max with the negated distance
  // subtracts the circles. At (4, 16) the box gives -1 and the left circle -2, so the result is 2,
  // outside the shape.
  solid(p, [&](double x, double y) {
    double t = sd_rrect(x, y, 3, 8, 29, 24, 3);
    double notch = std::min(sd_circle(x, y, 3, 16, 3), sd_circle(x, y, 29, 16, 3));
    return std::max(t, -notch);
  }, gold);
  Col line = line_of(gold);
  // Four dashes, each 2 pixels high and 4 apart, form the tear line. The last runs from 21.5 to
  // 23.5, just inside the ticket's lower edge at 24.
  for (int i = 0; i < 4; ++i) p.rrect(21, 9.5 + i * 4, 22, 11.5 + i * 4, 0, alpha(line, 160));
  p.fill([&](double x, double y) { return sd_star(x, y, 12.5, 16, 5.5, 0.45); }, 6, 9, 19, 23, rgb(255, 250, 230));
}

void draw_fruit(Painter& p) {
  Col skin = rgb(250, 170, 50);
  // A union of two circles makes the fruit lopsided: the smaller one's centre lies about 4.2
  // pixels up and left of the larger one's, so it bulges some 1.2 pixels past it.
  solid(p, [&](double x, double y) { return std::min(sd_circle(x, y, 16, 19, 10), sd_circle(x, y, 13, 16, 7)); },
        skin);
  p.capsule(16, 9.5, 17.5, 5, 1, rgb(110, 80, 50));
  solid(p, [&](double x, double y) { return sd_drop(x, y, 18, 8, 2.4, 0.5, 6, 1.1); }, rgb(110, 190, 80), 1.0);
  p.polygon({{17, 13}, {13, 20}, {16, 20}, {14.5, 26}, {20, 18}, {17, 18}, {19, 13}}, rgb(255, 252, 220));
  shine(p, 10, 15, 2.5, 3.5);
}

void draw_potion(Painter& p) {
  Col glass = rgb(226, 240, 255), liquid = rgb(240, 80, 130);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 12.5, 3, 19.5, 8, 1.5); }, rgb(170, 120, 80));
  // Round belly and neck are joined into one distance before drawing, so the outline runs round
  // the whole flask with no line where they meet. The neck starts at y 7 and covers the foot of
  // the cork.
  auto flask = [&](double x, double y) {
    return std::min(sd_circle(x, y, 16, 20, 10), sd_rrect(x, y, 13, 7, 19, 14, 1));
  };
  solid(p, flask, glass);
  p.set_blend(Blend::Atop);
  // The liquid is the belly with its radius cut from 10 to 9, leaving a pixel of glass around it,
  // and sliced at y 17 for a level surface. Its gradient spans the 12 pixels from there to the
  // bottom at 29.
  p.fill([&](double x, double y) { return std::max(sd_circle(x, y, 16, 20, 9), 17 - y); }, 6, 16, 26, 30,
         [&](double, double y) { return mix(shade(liquid, 0.2), shade(liquid, -0.15), (y - 17) / 12); });
  p.set_blend(Blend::Over);
  p.circle(13, 23, 1.4, alpha(kWhite, 200));
  p.circle(18, 25, 0.9, alpha(kWhite, 200));
  shine(p, 11.5, 16, 2, 3, 200);
}

void draw_candy(Painter& p) {
  Col c = rgb(255, 120, 170);
  // The twisted ends are painted before the sweet, whose body reaches from x 7.5 to 24.5 and so
  // hides their inner points at 11 and 21.
  solid(p, [&](double x, double y) {
    return std::min(sd_triangle(x, y, {2, 10}, {2, 22}, {11, 16}), sd_triangle(x, y, {30, 10}, {30, 22}, {21, 16}));
  }, shade(c, 0.3));
  solid(p, [&](double x, double y) { return sd_ellipse(x, y, 16, 16, 8.5, 7.5); }, c);
  p.set_blend(Blend::Atop);
  // The slanted stripes run past the body at the corners. Atop trims them to painted pixels, so
  // their ends need no exact fit.
  for (int i = 0; i < 3; ++i) p.capsule(10.5 + i * 4.5, 22, 13.5 + i * 4.5, 10, 1.1, alpha(kWhite, 200));
  p.set_blend(Blend::Over);
}

void draw_test(Painter& p) {
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 6, 5, 26, 30, 2.5); }, rgb(176, 124, 80));
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 8.5, 8, 23.5, 27.5, 1); }, rgb(252, 252, 246), 0.8);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 11, 3, 21, 8, 1.5); }, rgb(170, 176, 192));
  Col pink = rgb(236, 86, 120);
  // The heart is two circles joined to a triangle pointing down. One union gives one flat fill,
  // with no seams between the three pieces.
  p.fill([&](double x, double y) {
    double a = sd_circle(x, y, 14, 14.5, 2.6), b = sd_circle(x, y, 18, 14.5, 2.6);
    double t = sd_triangle(x, y, {11.5, 15.5}, {20.5, 15.5}, {16, 21});
    return std::min({a, b, t});
  }, 10, 10, 22, 22, pink);
  p.rrect(11, 23.5, 21, 24.5, 0, rgb(170, 170, 180));
}

void draw_pill(Painter& p) {
  double ax = 8, ay = 23, bx = 24, by = 9;
  auto sdf = [&](double x, double y) { return sd_capsule(x, y, ax, ay, bx, by, 6); };
  Col left = rgb(240, 90, 90), right = rgb(250, 250, 252);
  p.outlined(sdf, 0, 0, kS, kS, [&](double x, double y) {
    // The sign of this dot product tells which half of the pill a pixel is in, measured along the
    // axis from the centre (16, 16). The end (8, 23) gives -128 - 98 = -226, so it is red. The
    // literal 16s are the midpoint of the two ends and must follow if these move.
    double side = (x - 16) * (bx - ax) + (y - 16) * (by - ay);
    return side < 0 ? left : right;
  }, line_of(left), 1.2);
  // The seam crosses the centre at nearly a right angle to the axis, on the line where the two
  // colours meet.
  p.capsule(13, 12.5, 19, 19.5, 0.5, alpha(line_of(left), 120));
  p.set_blend(Blend::Atop);
  p.capsule(9, 19, 19, 9.5, 1.4, alpha(kWhite, 150));
  p.set_blend(Blend::Over);
}

void draw_diamond(Painter& p) {
  std::vector<Pt> v = {{9, 7}, {23, 7}, {29, 13}, {16, 28}, {3, 13}};
  Col c = rgb(170, 226, 255);
  // The shade darkens downwards and towards the sides: the top middle gives 0, the right corner
  // (29, 13) about 0.61 and the bottom tip 1.
  p.outlined([&](double x, double y) { return sd_polygon(x, y, v); }, 0, 0, kS, kS,
             [&](double x, double y) { return mix(shade(c, 0.5), c, (y - 7) / 21 + std::fabs(x - 16) / 40); },
             line_of(c), 1.2);
  Col facet = alpha(line_of(c), 110);
  // The facet lines repeat the outline's coordinates by hand, with the widest level at y 13, so a
  // change to the polygon has to be carried over here.
  p.capsule(3.5, 13, 28.5, 13, 0.45, facet);
  p.capsule(11, 13, 16, 27, 0.45, facet);
  p.capsule(21, 13, 16, 27, 0.45, facet);
  p.capsule(9, 7.5, 11, 13, 0.45, facet);
  p.capsule(23, 7.5, 21, 13, 0.45, facet);
  p.fill([&](double x, double y) { return sd_star(x, y, 10, 10, 3, 0.3, 4); }, 6, 6, 14, 14, kWhite);
}

void draw_nugget(Painter& p) {
  Col gold = rgb(246, 190, 50);
  // smin melts the three lumps together with a blend of 4, where a plain min would leave sharp
  // creases between the circles.
  solid(p, [&](double x, double y) {
    return smin(smin(sd_circle(x, y, 12, 18, 7), sd_circle(x, y, 20, 17, 7.5), 4), sd_circle(x, y, 16, 12, 5.5), 4);
  }, gold);
  shine(p, 12, 13, 3, 2);
  p.set_blend(Blend::Atop);
  p.circle(20, 21, 1.5, alpha(shade(gold, -0.3), 200));
  p.circle(11, 20, 1, alpha(shade(gold, -0.3), 200));
  p.set_blend(Blend::Over);
}

// Builds a five-cornered crystal standing on `base`: `w` is half its width, `h` the height of its
// shoulders, and the tip rises another `w` above them. The shoulders shift by the full tilt and
// the tip by half. With cx 10, base 26, w 3.5, h 10 and tilt -3 the shoulders lie at (3.5, 16) and
// (10.5, 16), the tip at (8.5, 12.5).
void crystal(Painter& p, double cx, double base, double w, double h, double tilt, Col c) {
  std::vector<Pt> v = {{cx - w, base}, {cx - w + tilt, base - h}, {cx + tilt * 0.5, base - h - w},
                       {cx + w + tilt, base - h}, {cx + w, base}};
  // The light and dark faces meet on a vertical line through the tip, even when the crystal leans.
  p.outlined([&](double x, double y) { return sd_polygon(x, y, v); }, 0, 0, kS, kS,
             [&](double x, double) { return x < cx + tilt * 0.5 ? shade(c, 0.3) : c; }, line_of(c), 1.1);
}

void draw_minerals(Painter& p, bool big) {
  solid(p, [&](double x, double y) { return sd_ellipse(x, y, 16, 26, 13, 4.5); }, rgb(140, 130, 124));
  Col c = big ? rgb(176, 130, 236) : rgb(130, 190, 236);
  if (big) {
    crystal(p, 10, 26, 3.5, 10, -3, c);
    crystal(p, 22, 26, 3.5, 9, 3, c);
    // The tall middle crystal comes last so that it stands in front of the two beside it.
    crystal(p, 16, 26, 4.5, 15, 0, c);
  } else {
    crystal(p, 13, 26, 3, 7, -2, c);
    crystal(p, 18, 26, 3.5, 10, 1, c);
  }
}

void draw_link(Painter& p) {
  Col a = rgb(90, 170, 240), b = rgb(246, 196, 70);
  // Taking the absolute distance and subtracting 1.8 turns a solid ellipse into a band about 3.6
  // pixels wide, centred on the ellipse's edge.
  auto ring = [](double x, double y, double cx, double cy) {
    return std::fabs(sd_ellipse_rot(x, y, cx, cy, 8, 5, -0.7)) - 1.8;
  };
  p.outlined([&](double x, double y) { return ring(x, y, 11, 20); }, 0, 0, kS, kS, a, line_of(a), 1.0);
  // Drawn over the first ring at both crossings. To make the two look interlocked, the next step
  // repaints a piece of the first ring on top, only inside a small box and where y is at most x -
  // 1.
  p.outlined([&](double x, double y) { return ring(x, y, 21, 12); }, 0, 0, kS, kS, b, line_of(b), 1.0);
  // The first ring passes back over the second on one side.
  p.outlined([&](double x, double y) { return std::max(ring(x, y, 11, 20), -(x - 14) + (y - 13)); }, 10, 9, 20, 18,
             a, line_of(a), 1.0);
}

void draw_detector(Painter& p) {
  Col grey = rgb(150, 156, 172);
  // The shaft is drawn twice, first wide and dark, then a pixel narrower on each side in grey,
  // which leaves an outline.
  p.capsule(22, 4, 13, 20, 2.6, line_of(grey));
  p.capsule(22, 4, 13, 20, 1.6, grey);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 19, 2, 27, 9, 2); }, rgb(70, 80, 100));
  p.outlined([&](double x, double y) { return std::fabs(sd_ellipse_rot(x, y, 11, 24, 8, 4.5, -0.25)) - 1.8; }, 0, 0,
             kS, kS, rgb(110, 200, 120), line_of(rgb(110, 200, 120)), 1.0);
  p.circle(23, 5.5, 1.3, rgb(255, 90, 80));
}

void draw_amulet(Painter& p) {
  Col cord = rgb(120, 90, 60);
  // The cord is a thin circular band cut off at y 14. Without that cut the circle would go on down
  // to about 22, across the medal's area.
  p.fill([&](double x, double y) { return std::max(std::fabs(sd_circle(x, y, 16, 12, 10)) - 0.8, y - 14); }, 4, 0, 28,
         16, cord);
  Col gold = rgb(246, 196, 70);
  solid(p, [&](double x, double y) { return sd_circle(x, y, 16, 21, 8); }, gold);
  Col leaf = rgb(90, 180, 90);
  p.fill([&](double x, double y) {
    return std::min(std::min(sd_circle(x, y, 13.5, 18.5, 2.6), sd_circle(x, y, 18.5, 18.5, 2.6)),
                    std::min(sd_circle(x, y, 13.5, 23.5, 2.6), sd_circle(x, y, 18.5, 23.5, 2.6)));
  }, 9, 14, 23, 28, leaf);
  // Besides marking the middle, the dot closes a hole: the leaves' centres lie about 3.5 pixels
  // from (16, 21) but their radius is 2.6, which leaves a gap of some 0.9 that a radius of 1.2
  // covers.
  p.circle(16, 21, 1.2, shade(leaf, -0.4));
}

void draw_visor(Painter& p) {
  Col strap = rgb(70, 74, 90);
  p.rrect(1, 14, 31, 18, 1.5, strap);
  Col lens = rgb(250, 110, 60);
  for (int i = 0; i < 2; ++i) {
    // Left edges of the two lenses. Each is 10.5 wide, so they cover 4 to 14.5 and 17.5 to 28,
    // with the strap showing in the 3 pixels between them.
    double x0 = i == 0 ? 4 : 17.5;
    solid(p, [&](double x, double y) { return sd_rrect(x, y, x0, 10, x0 + 10.5, 22, 4); }, rgb(90, 96, 116));
    p.fill([&](double x, double y) { return sd_rrect(x, y, x0 + 2, 12, x0 + 8.5, 20, 2.5); }, x0, 10, x0 + 11, 22,
           [&](double, double y) { return mix(rgb(255, 226, 90), lens, (y - 12) / 8); });
    shine(p, x0 + 4, 14, 1.4, 1.2, 210);
  }
}

void draw_aura(Painter& p) {
  Col glow = rgb(255, 220, 90);
  // Translucent discs from large to small, with radii 14.5, 10 and 5.5 and opacities 60, 90 and
  // 120. As they stack up, the glow gets denser towards the centre.
  for (int i = 3; i >= 1; --i) p.circle(16, 16, 4.5 * i + 1, alpha(glow, 60 + 30 * (3 - i)));
  p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, 16, 16, 12)) - 1.2; }, 0, 0, kS, kS, glow);
  Col pink = rgb(240, 90, 130);
  p.outlined([&](double x, double y) {
    return smin(std::min(sd_circle(x, y, 13.3, 14.5, 3.3), sd_circle(x, y, 18.7, 14.5, 3.3)),
                sd_triangle(x, y, {10, 15.5}, {22, 15.5}, {16, 23}), 1.2);
  }, 8, 9, 24, 25, pink, line_of(pink), 1.0);
}

void draw_cape(Painter& p, bool king) {
  Col cloth = king ? rgb(206, 50, 64) : rgb(60, 120, 220);
  Col trim = king ? rgb(246, 196, 70) : rgb(236, 240, 250);
  auto cape = [&](double x, double y) {
    double body = sd_polygon(x, y, {{11, 7}, {21, 7}, {28, 27}, {4, 27}});
    // The wave makes one and a half turns between x 4 and 28. The polygon already ends at y 27, so
    // the wave can only cut upwards: the middle third is scooped out, highest at x 16, where the
    // cloth ends at 25.5.
    double hem = y - (27 + std::sin((x - 4) / 24 * kPi * 3) * 1.5);
    return std::max(body, hem);
  };
  solid(p, cape, cloth);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 9, 4, 23, 9, 2.5); }, trim);
  if (king) {
    // Atop holds the trim band and its dots to the cloth, so the band follows the slanting sides
    // and the scooped hem although it is a plain rectangle.
    p.set_blend(Blend::Atop);
    p.rrect(4, 24, 28, 29, 0, alpha(trim, 255));
    for (int i = 0; i < 4; ++i) p.circle(8 + i * 5.5, 26, 0.9, rgb(40, 30, 30));
    p.set_blend(Blend::Over);
  } else {
    p.polygon({{17.5, 11}, {12, 19}, {15.5, 19}, {13.5, 25}, {20, 16.5}, {16.5, 16.5}, {19, 11}}, trim);
  }
}

void draw_card(Painter& p, bool salvation) {
  Col c = salvation ? rgb(246, 196, 70) : rgb(80, 140, 220);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 6, 3, 26, 29, 3); }, c);
  p.fill([&](double x, double y) { return std::fabs(sd_rrect(x, y, 8.5, 5.5, 23.5, 26.5, 2)) - 0.6; }, 6, 3, 26, 29,
         alpha(kWhite, 210));
  // The same card carries a ring above a cross, or a star. Only the base colour and this emblem
  // differ between the two pictures.
  if (salvation) {
    p.fill([&](double x, double y) { return std::fabs(sd_ellipse(x, y, 16, 9.5, 5, 1.6)) - 0.6; }, 9, 6, 23, 13,
           kWhite);
    p.rrect(14.5, 12, 17.5, 25, 0.5, kWhite);
    p.rrect(11, 15.5, 21, 18.5, 0.5, kWhite);
  } else {
    p.fill([&](double x, double y) { return sd_star(x, y, 16, 16.5, 6.5, 0.45); }, 8, 8, 24, 25, rgb(255, 236, 140));
  }
  shine(p, 10, 7, 2.5, 1.2, 150);
}

void draw_vitamin(Painter& p) {
  Col jar = rgb(250, 150, 50);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 9, 3.5, 23, 9, 1.5); }, rgb(240, 240, 246));
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 7, 8, 25, 29, 4); }, jar);
  p.rrect(9.5, 13, 22.5, 24, 1.5, rgb(255, 250, 236));
  // Both offsets are counted from the label's centre, (16, 18.5), so they have to change if the
  // label moves.
  p.glyph('V', 16 - 5, 18.5 - 7, 2, rgb(220, 90, 40));
  shine(p, 10, 11, 1.5, 1.2, 150);
}

void draw_stick(Painter& p) {
  Col wood = rgb(160, 112, 66);
  // Both dark outlines go down before any wood. Finishing the trunk first and then the branch
  // would draw the branch's outline across the trunk where they join.
  p.capsule(6, 27, 26, 5, 3.2, line_of(wood));
  p.capsule(16, 16, 23, 17, 2.2, line_of(wood));
  p.capsule(6, 27, 26, 5, 2.1, wood);
  p.capsule(16, 16, 23, 17, 1.2, wood);
  p.circle(26, 5, 1.2, shade(wood, 0.3));
}

void draw_heart_candy(Painter& p) {
  // The stick starts at y 17, inside the heart, which is painted afterwards and covers its upper
  // end.
  p.capsule(16, 17, 16, 30, 1.5, rgb(240, 240, 246));
  Col c = rgb(240, 70, 110);
  solid(p, [&](double x, double y) {
    return smin(std::min(sd_circle(x, y, 12, 10, 5.5), sd_circle(x, y, 20, 10, 5.5)),
                sd_triangle(x, y, {6.5, 11.5}, {25.5, 11.5}, {16, 22}), 1.5);
  }, c);
  p.set_blend(Blend::Atop);
  p.fill([&](double x, double y) { return std::fabs(sd_circle(x, y, 16, 12, 4)) - 0.9; }, 10, 6, 22, 18,
         alpha(kWhite, 170));
  p.set_blend(Blend::Over);
}

void draw_rock(Painter& p) {
  Col c = rgb(150, 146, 140);
  solid(p, [&](double x, double y) {
    // Subtracting 1 pushes the edge out by a pixel and rounds off the polygon's corners.
    return sd_polygon(x, y, {{5, 24}, {8, 13}, {15, 7}, {24, 9}, {28, 18}, {26, 26}, {12, 28}}) - 1;
  }, c);
  p.set_blend(Blend::Atop);
  p.capsule(15, 8, 13, 18, 0.5, alpha(shade(c, -0.4), 150));
  p.capsule(13, 18, 20, 22, 0.5, alpha(shade(c, -0.4), 150));
  p.set_blend(Blend::Over);
  shine(p, 13, 12, 3, 2, 110);
}

void draw_gem(Painter& p) {
  Col c = rgb(226, 60, 120);
  std::vector<Pt> v = {{10, 6}, {22, 6}, {28, 12}, {28, 20}, {22, 26}, {10, 26}, {4, 20}, {4, 12}};
  p.outlined([&](double x, double y) { return sd_polygon(x, y, v); }, 0, 0, kS, kS,
             [&](double x, double y) {
               // The gradient runs diagonally: the corner (10, 6) gives 6/44, about 0.14, and the
               // opposite one (22, 26) gives 38/44, about 0.86.
               return mix(shade(c, 0.45), shade(c, -0.2), (x + y - 10) / 44);
             },
             line_of(c), 1.2);
  p.fill([&](double x, double y) { return std::fabs(sd_rrect(x, y, 10, 11, 22, 21, 1)) - 0.4; }, 8, 9, 24, 23,
         alpha(line_of(c), 120));
  p.fill([&](double x, double y) { return sd_star(x, y, 11, 10, 3, 0.3, 4); }, 7, 6, 15, 14, kWhite);
}

void draw_analyzer(Painter& p) {
  Col body = rgb(120, 130, 150);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 6, 3, 26, 29, 4); }, body);
  p.rrect(9, 6, 23, 17, 1.5, rgb(30, 60, 50));
  Col beam = rgb(110, 240, 150);
  // Three strokes sharing their end points draw one unbroken zigzag trace within the screen.
  p.capsule(10.5, 14, 14, 10, 0.6, beam);
  p.capsule(14, 10, 17, 13, 0.6, beam);
  p.capsule(17, 13, 21.5, 8, 0.6, beam);
  p.circle(12, 23, 2.2, rgb(240, 90, 90));
  p.circle(20, 23, 2.2, rgb(250, 200, 70));
}

void draw_star(Painter& p) {
  Col gold = rgb(250, 204, 60);
  // The pale, translucent disc must come first, since it is a halo that shows between the star's
  // points.
  p.circle(16, 16.5, 14, alpha(rgb(255, 240, 160), 90));
  // Adding 0.5 draws the star's edge in by half a pixel, the reverse of the subtraction that
  // swells the rock.
  p.outlined([&](double x, double y) { return sd_star(x, y, 16, 17, 13, 0.46) + 0.5; }, 0, 0, kS, kS,
             [&](double, double y) { return mix(shade(gold, 0.35), shade(gold, -0.1), y / kS); }, line_of(gold), 1.2);
  shine(p, 13, 12, 2.5, 2, 190);
}

void draw_theme(Painter& p) {
  Col frame = rgb(196, 140, 70);
  solid(p, [&](double x, double y) { return sd_rrect(x, y, 3, 5, 29, 27, 2.5); }, frame);
  p.fill([&](double x, double y) { return sd_rrect(x, y, 6, 8, 26, 24, 1); }, 6, 8, 26, 24,
         [&](double, double y) { return mix(rgb(120, 190, 250), rgb(210, 240, 255), (y - 8) / 16); });
  // The landscape gets a canvas of its own because the hills spill out of the window: the first
  // spans x 1 to 21 and y 19 to 33. The loop below wipes what lies outside columns 6 to 25 and
  // rows 8 to 23. Doing that on `p` would erase the frame, which is why the two are merged only
  // afterwards.
  Painter scene(kS, kS);
  scene.circle(21, 12.5, 2.5, rgb(255, 220, 90));
  scene.ellipse(11, 26, 10, 7, rgb(110, 190, 90));
  scene.ellipse(22, 27, 9, 6, rgb(90, 170, 80));
  // Keep the hills inside the frame's window.
  for (int j = 0; j < kS; ++j)
    for (int i = 0; i < kS; ++i)
      if (i < 6 || i >= 26 || j < 8 || j >= 24)
        for (int k = 0; k < 4; ++k) scene.at(i, j)[k] = 0;
  p.draw(scene, 0, 0);
}

// Starts each picture on a fresh canvas and hands it to one routine. The switch has no default, so
// an entry without a case would come out as an empty picture, not as an error.
Image item_picture(Pic pic) {
  Painter p(kS, kS);
  switch (pic) {
    case food: draw_food(p); break;
    case medicine: draw_medicine(p); break;
    case pass: draw_pass(p); break;
    case fruit: draw_fruit(p); break;
    case potion: draw_potion(p); break;
    case candy: draw_candy(p); break;
    case test: draw_test(p); break;
    case pill: draw_pill(p); break;
    case diamond: draw_diamond(p); break;
    case nugget: draw_nugget(p); break;
    case big_mineral: draw_minerals(p, true); break;
    case small_mineral: draw_minerals(p, false); break;
    case link_exp: draw_link(p); break;
    case detector: draw_detector(p); break;
    case amulet: draw_amulet(p); break;
    case visor: draw_visor(p); break;
    case aura: draw_aura(p); break;
    case king_cape: draw_cape(p, true); break;
    case boost_cape: draw_cape(p, false); break;
    case card: draw_card(p, false); break;
    case vitamin: draw_vitamin(p); break;
    case stick: draw_stick(p); break;
    case heart_candy: draw_heart_candy(p); break;
    case rock: draw_rock(p); break;
    case gem: draw_gem(p); break;
    case salvation_card: draw_card(p, true); break;
    case analyzer: draw_analyzer(p); break;
    case star: draw_star(p); break;
    case theme: draw_theme(p); break;
  }
  return to_image(p, 0, 0);
}

}  // namespace

// Entry point for item names: it checks the prefix, reads the id, maps it to a picture and draws
// that. For instance "item_33" becomes `food`, while "item_97" yields nothing.
std::optional<Image> draw_item(std::string_view name) {
  constexpr std::string_view prefix = "item_";
  // A name shorter than the prefix is fine here, as substr shortens the count. Passing this test
  // also means the substr on the next line starts within the name and can't throw.
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  int id = parse_number(name.substr(prefix.size()));
  // A tail that isn't a number comes back as -1 and is refused here too. The upper limit must grow
  // with the item table, or new rows will have no picture at all, not even the theme.
  if (id < 0 || id > 96) return std::nullopt;
  return item_picture(picture_of(id));
}

}  // namespace platform::art_detail
