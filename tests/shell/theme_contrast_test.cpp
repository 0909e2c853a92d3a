// Every theme keeps the refuge's black texts and the bar's black icons readable: the contrast of black against
// what they stand on, over the worst pixel of the places where they are drawn, in short, common and tall views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "data/theme_table.hpp"
#include "shell/backgrounds.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/refuge_fixture.hpp"
#include "shell/themes.hpp"

namespace {

struct Rgb {
  double r, g, b;  // 0-255
};

double lineal(double c8) {
  const double c = c8 / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminancia(Rgb c) { return 0.2126 * lineal(c.r) + 0.7152 * lineal(c.g) + 0.0722 * lineal(c.b); }
double contraste(Rgb a, Rgb b) {
  const double la = luminancia(a), lb = luminancia(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Rgb escala(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }
constexpr Rgb kNegro{0, 0, 0};
// Texts and icons throw a black copy at a fifth over what lies beside them, and may stand on it.
constexpr double kSombra = 1 - 0.2;
// A closed panel's icon is black at a third: two thirds of what it stands on.
constexpr double kTenue = 1 - 1.0 / 3.0;

struct Peores {
  double textos = 1e9, cabecera = 1e9, icono = 1e9, icono_tenue = 1e9;
  // Over the background alone: the key reminder's lines and a run's pause button.
  double solo_textos = 1e9, solo_icono = 1e9, solo_icono_tenue = 1e9;
};

// The worst of a box of the last frame, for one measure of a pixel.
template <class F>
double peor(engine::Canvas& c, int x0, int y0, int x1, int y1, F medida) {
  double w = 1e9;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = c.pixel(x, y);
      w = std::min(w, medida(Rgb{static_cast<double>((p >> 16) & 0xff), static_cast<double>((p >> 8) & 0xff),
                                 static_cast<double>(p & 0xff)}));
    }
  return w;
}

// The refuge in theme `id` with only its back layers drawn (what the texts and the icons stand on).
Peores medir(test::RefugeTest& r, int id) {
  auto& e = r.t->engine();
  r.g().tema.tema = id;
  qm::aplicar_tema(r.g().capas, r.g().tema.tema, id);
  r.enter(2);
  const char* fotos = std::getenv("QM_THEME_SHOTS");
  const auto foto = [&](const char* que) {
    if (fotos) r.t->screenshot(std::string(fotos) + "/" + que + std::to_string(id) + "_" + std::to_string(e.view_h()) + ".png");
  };
  foto("theme_");
  for (engine::Instance* i : e.all<engine::Instance>())
    i->visible = dynamic_cast<qm::BG*>(i) || dynamic_cast<qm::Super1*>(i);
  r.t->advance(1);
  auto& c = e.canvas();
  const int h = e.view_h(), mid = static_cast<int>(std::lround(h / 2.0));
  const auto sobre_sombra = [](Rgb p) { return contraste(kNegro, escala(p, kSombra)); };
  Peores w;
  // The creature's name and the egg's hint 108 px over it (it walks 57 px either way); the level and HP column.
  w.textos = peor(c, 24, mid - 110, 252, mid - 40, sobre_sombra);
  // The clock, the name and the purse on the header's plate.
  w.cabecera = peor(c, 208, 9, 276, 35, sobre_sombra);
  // The bar's buttons, 44 px high at the bottom, with their shadows.
  const int top = h - static_cast<int>(qm::BotonBarra::kAlto);
  w.icono = peor(c, 0, top, 288, h, sobre_sombra);
  const auto tenue = [](Rgb p) { return contraste(escala(p, kTenue), p); };
  w.icono_tenue = peor(c, 0, top, 288, h, tenue);
  // The key reminder's title and lines (from 111 px over the middle, six lines of 20 px) and a run's pause
  // button stand on the background alone.
  for (qm::Super1* s : e.all<qm::Super1>()) s->visible = false;
  r.t->advance(1);
  foto("alone_");
  w.solo_textos = peor(c, 24, mid - 112, 264, mid + 32, sobre_sombra);
  w.solo_icono = peor(c, 0, top, 288, h, sobre_sombra);
  w.solo_icono_tenue = peor(c, 0, top, 288, h, tenue);
  return w;
}

struct Vista {
  int w, h;
};

using ThemeContrast = test::RefugeTest;

// QM_THEME_CONTRAST=1 prints the worst contrasts of every theme; QM_THEME_SHOTS=<folder> keeps each refuge's picture.
TEST_F(ThemeContrast, BlackTextsAndIconsReadOverEveryThemeInEveryView) {
  const bool tabla = std::getenv("QM_THEME_CONTRAST") != nullptr;
  for (const Vista v : {Vista{288, 512}, Vista{288, 384}, Vista{288, 640}}) {
    opts.display_w = v.w;
    opts.display_h = v.h;
    start();
    put(0, test::criatura(3, 1, "BRUNO"));
    for (int id = 0; id < static_cast<int>(qm::data::theme_table().size()); ++id) {
      const Peores w = medir(*this, id);
      if (tabla)
        std::cout << v.w << 'x' << v.h << " theme " << std::setw(2) << id << std::fixed << std::setprecision(2)
                  << "  texts " << w.textos << "  header " << w.cabecera << "  icon " << w.icono << "  dim icon "
                  << w.icono_tenue << "  alone: texts " << w.solo_textos << "  icon " << w.solo_icono
                  << "  dim icon " << w.solo_icono_tenue << '\n';
      std::ostringstream donde;
      donde << "theme " << id << " in a " << v.w << "x" << v.h << " view";
      EXPECT_GE(w.textos, 4.5) << "the refuge's texts, " << donde.str();
      EXPECT_GE(w.cabecera, 4.5) << "the header's texts, " << donde.str();
      EXPECT_GE(w.icono, 4.5) << "an open panel's icon, " << donde.str();
      // Black at a third can never reach 4.5:1 (2.3:1 over white): the bar stays light enough for 2:1.
      EXPECT_GE(w.icono_tenue, 2.0) << "a closed panel's icon, " << donde.str();
      EXPECT_GE(w.solo_textos, 4.5) << "the texts over the background alone, " << donde.str();
      EXPECT_GE(w.solo_icono, 4.5) << "an open menu's icon over the background alone, " << donde.str();
      EXPECT_GE(w.solo_icono_tenue, 2.0) << "a closed menu's icon over the background alone, " << donde.str();
    }
  }
}

}  // namespace
