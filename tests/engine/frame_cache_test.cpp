// What the drawing caches could break: a frame not drawn again when it changed, a kept picture not made again
// when its content, the floor, the theme or the window changed, and a text layout kept for another text.
#include <gtest/gtest.h>

#include <string>

#include "dungeon/run_fixture.hpp"
#include "engine/canvas.hpp"
#include "platform/art.hpp"
#include "shell/item_table.hpp"
#include "shell/refuge_fixture.hpp"
#include "shell/themes.hpp"
#include "support/game_harness.hpp"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb rgb(std::uint32_t argb) { return {int((argb >> 16) & 255), int((argb >> 8) & 255), int(argb & 255)}; }

// A grey view with a dark square and one pixel of a given colour.
void escena(engine::Canvas& c, engine::Color punto) {
  c.begin_frame({128, 128, 128});
  c.set_alpha(1);
  c.set_colour({20, 40, 60});
  c.rect(10, 10, 49, 49);
  c.set_colour(punto);
  c.rect(200, 300, 200, 300);
  c.end_frame();
}

TEST(FrameCache, AnUnchangedFrameIsNotDrawnAgainAndOneChangedPixelIs) {
  platform::Art art("");
  engine::Canvas c(art, 288, 512);
  escena(c, engine::white);
  EXPECT_TRUE(c.frame_changed());
  const auto drawn = c.stats().frames_drawn;
  escena(c, engine::white);
  EXPECT_FALSE(c.frame_changed());
  EXPECT_EQ(c.stats().frames_drawn, drawn);
  escena(c, {255, 0, 0});
  EXPECT_TRUE(c.frame_changed()) << "one pixel changed";
  EXPECT_EQ(c.stats().frames_drawn, drawn + 1);
  EXPECT_EQ(rgb(c.pixel(200, 300)).g, 0);
  EXPECT_EQ(rgb(c.pixel(20, 20)).b, 60);
  // A window shown again gets the same frame drawn.
  c.invalidate();
  escena(c, {255, 0, 0});
  EXPECT_TRUE(c.frame_changed());
}

TEST(FrameCache, ALayerIsMadeAgainOnlyWhenItsContentChangesAndBlendsLikeDirectDrawing) {
  platform::Art art("");
  engine::Canvas c(art, 288, 512);
  auto capa = [&](engine::Color col, double a) {
    c.begin_frame({40, 90, 200});
    c.layer("prueba", 100, 60, 20, 30, [&](engine::Canvas& l) {
      l.set_colour(col);
      l.set_alpha(a);
      l.rect(0, 0, l.width() - 1, l.height() - 1);
      l.set_colour(engine::white);
      l.set_alpha(0.5);
      l.rect(10, 10, 29, 29);
    });
    c.end_frame();
    return c.layer_picture("prueba");
  };
  const auto primera = capa({250, 200, 20}, 0.6);
  ASSERT_NE(primera, 0u);
  EXPECT_EQ(capa({250, 200, 20}, 0.6), primera);
  const Rgb en_capa = rgb(c.pixel(25, 35)), encima = rgb(c.pixel(35, 45));
  // The same drawn straight onto the view.
  c.begin_frame({40, 90, 200});
  c.set_colour({250, 200, 20});
  c.set_alpha(0.6);
  c.rect(20, 30, 119, 89);
  c.set_colour(engine::white);
  c.set_alpha(0.5);
  c.rect(30, 40, 49, 59);
  c.end_frame();
  const Rgb directo = rgb(c.pixel(25, 35)), directo_encima = rgb(c.pixel(35, 45));
  EXPECT_NEAR(en_capa.r, directo.r, 2);
  EXPECT_NEAR(en_capa.g, directo.g, 2);
  EXPECT_NEAR(en_capa.b, directo.b, 2);
  EXPECT_NEAR(encima.r, directo_encima.r, 2);
  EXPECT_NEAR(encima.b, directo_encima.b, 2);
  EXPECT_NE(capa({250, 200, 21}, 0.6), primera) << "the content changed";
  // Resized or lost targets: made again.
  const auto antes = c.layer_picture("prueba");
  c.targets_lost();
  EXPECT_NE(capa({250, 200, 21}, 0.6), antes);
}

TEST(FrameCache, ALayoutIsKeptPerTextFontAndWidth) {
  platform::Art art("");
  engine::Canvas c(art, 288, 512);
  const std::string texto = "One two three four five six seven eight nine ten";
  auto dibujar = [&](const std::string& s, engine::Font f, double wrap) {
    c.begin_frame(engine::white);
    c.set_font(f);
    c.set_colour(engine::black);
    c.text(10, 10, s, 14, wrap);
    c.end_frame();
    return c.stats().layouts_made;
  };
  const auto n = dibujar(texto, engine::Font::font1, 120);
  EXPECT_EQ(dibujar(texto, engine::Font::font1, 120), n) << "the same text, font and width";
  EXPECT_EQ(dibujar(texto + "!", engine::Font::font1, 120), n + 1);
  EXPECT_EQ(dibujar(texto, engine::Font::font2, 120), n + 2);
  EXPECT_EQ(dibujar(texto, engine::Font::font1, 60), n + 3);
  // A narrower width breaks into more lines: the kept layout is not reused for it.
  c.set_font(engine::Font::font1);
  bool tercera_linea_ancha = false, tercera_linea_estrecha = false;
  dibujar(texto, engine::Font::font1, 240);
  for (int x = 10; x < 120; ++x)
    for (int y = 38; y < 50; ++y) tercera_linea_ancha |= rgb(c.pixel(x, y)).r < 128;
  dibujar(texto, engine::Font::font1, 60);
  for (int x = 10; x < 120; ++x)
    for (int y = 38; y < 50; ++y) tercera_linea_estrecha |= rgb(c.pixel(x, y)).r < 128;
  EXPECT_FALSE(tercera_linea_ancha);
  EXPECT_TRUE(tercera_linea_estrecha);
}

using FloorPicture = test::RunTest;

TEST_F(FloorPicture, TheFloorsPicturesAreMadeAgainForANewFloorAndAfterTheWindowIsResized) {
  qm::ob_start(g().objetos, 1, 0);
  enter("Dungeon", 6);
  engine::Canvas& c = t->game().canvas();
  // The floor's walls are kept in pieces, made as they come into view.
  const auto primera = c.layer_pictures("rocas");
  ASSERT_FALSE(primera.empty());
  // Walking scrolls them; the pieces in view are not made again.
  t->key(engine::Key::Right);
  t->advance(20);
  for (const auto& [trozo, imagen] : primera) EXPECT_EQ(c.layer_picture(trozo), imagen) << trozo;
  // The next floor, as the stairs' dialog leads to it.
  auto& j = g().jornada;
  j.piso += 1;
  j.FloorRemember = 1;
  j.FloorGeneration = 1;
  t->engine().restart_room();
  t->advance(6);
  const auto segunda = c.layer_pictures("rocas");
  ASSERT_FALSE(segunda.empty());
  for (const auto& [trozo, imagen] : segunda) {
    if (primera.count(trozo)) {
      EXPECT_NE(imagen, primera.at(trozo)) << trozo;
    }
  }
  // The window's resize handler drops every kept picture.
  c.targets_lost();
  t->advance(1);
  const auto tercera = c.layer_pictures("rocas");
  ASSERT_FALSE(tercera.empty());
  for (const auto& [trozo, imagen] : tercera) {
    if (segunda.count(trozo)) {
      EXPECT_NE(imagen, segunda.at(trozo)) << trozo;
    }
  }
}

using MergedBackground = test::RefugeTest;

TEST_F(MergedBackground, AThemeChangeRedrawsTheMergedBackground) {
  put(0, test::criatura(12, 1));
  qm::aplicar_tema(g().capas, g().tema.tema, 0);
  enter(4);
  engine::Canvas& c = t->game().canvas();
  const auto primera = c.layer_picture("fondo");
  ASSERT_NE(primera, 0u) << "the refuge's theme layers are one picture";
  const std::uint32_t antes = c.pixel(20, 150);
  t->advance(10);
  EXPECT_EQ(c.layer_picture("fondo"), primera);
  qm::aplicar_tema(g().capas, g().tema.tema, 30);
  t->advance(2);
  EXPECT_NE(c.layer_picture("fondo"), primera);
  EXPECT_NE(c.pixel(20, 150), antes) << "the new theme shows";
}

// A creature's name of five million letters is laid out once, not in every frame that shows it.
TEST_F(MergedBackground, AHugeNameIsLaidOutOnce) {
  put(0, test::criatura(12, 1, std::string(5'000'000, 'A')));
  enter(4);
  engine::Canvas& c = t->game().canvas();
  const auto hechas = c.stats().layouts_made;
  t->advance(20);
  EXPECT_EQ(c.stats().layouts_made, hechas);
}

}  // namespace
