// Headless drawing: pixels of a frame and its PNG.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/canvas.hpp"
#include "engine/view.hpp"
#include "platform/art.hpp"
#include "support/game_harness.hpp"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb rgb(std::uint32_t argb) { return {int((argb >> 16) & 255), int((argb >> 8) & 255), int(argb & 255)}; }

// The centre of a sprite's frame drawn at (x, y).
void centre(engine::Canvas& c, engine::SpriteId s, double x, double y, int& cx, int& cy) {
  auto i = c.info(s);
  cx = static_cast<int>(x - i.xorigin + i.width / 2);
  cy = static_cast<int>(y - i.yorigin + i.height / 2);
}

TEST(Canvas, SilhouetteIsBlackAndItsShadowDarkensByAFifth) {
  test::TempDir assets;
  test::write_square_png(assets.path(), "test_tile", 16);
  platform::Art art(assets.path().string());
  engine::Canvas c(art, 288, 512);
  c.begin_frame(engine::white);
  auto tile = engine::sprite("test_tile");
  // A silhouette and its shadow, drawn the way the game's helpers do: main copy, then shadow 3 px off.
  c.sprite(tile, 0, 100, 100, 1, 1, engine::black, 1);
  c.sprite(tile, 0, 103, 103, 1, 1, engine::black, 0.2);
  auto info = c.info(tile);
  int cx, cy;
  centre(c, tile, 100, 100, cx, cy);
  Rgb main = rgb(c.pixel(cx, cy));
  EXPECT_EQ(main.r, 0);
  EXPECT_EQ(main.g, 0);
  EXPECT_EQ(main.b, 0);
  // Just past the main copy's bottom-right corner only the shadow lies: white at 80 %.
  int sx = static_cast<int>(100 - info.xorigin + info.width + 1);
  int sy = static_cast<int>(100 - info.yorigin + info.height + 1);
  Rgb shadow = rgb(c.pixel(sx, sy));
  EXPECT_NEAR(shadow.r, 204, 2);
  EXPECT_NEAR(shadow.g, 204, 2);
  // Outside both copies the background stays.
  EXPECT_EQ(rgb(c.pixel(250, 400)).r, 255);
}

TEST(Canvas, FrameWithSpriteAndTextSavesAsPng) {
  platform::Art art("");
  engine::Canvas c(art, 288, 512);
  c.begin_frame({30, 30, 30});
  c.sprite(engine::sprite("test_tile"), 0, 144, 100);
  c.set_colour(engine::white);
  c.set_font(engine::Font::font1);
  c.text(20, 200, "Hola, se\xc3\xb1or#second line", 20, 200);
  // Text pixels were drawn on the second line's band.
  bool any = false;
  for (int x = 20; x < 120 && !any; ++x)
    for (int y = 222; y < 236 && !any; ++y) any = rgb(c.pixel(x, y)).r > 128;
  EXPECT_TRUE(any);
  test::TempDir dir;
  auto png = (dir.path() / "frame.png").string();
  ASSERT_TRUE(c.save_png(png));
  SDL_Surface* back = IMG_Load(png.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 288);
  EXPECT_EQ(back->h, 512);
  SDL_FreeSurface(back);
}

TEST(Canvas, WrapWidthAndHashBreakLines) {
  platform::Art art("");
  engine::Canvas c(art, 288, 512);
  c.set_font(engine::Font::font1);
  int one = c.string_height("A");
  EXPECT_EQ(c.string_height("A#B#C"), 3 * one);
  EXPECT_GT(c.string_width("A long line of words"), c.string_width("A long"));
}

TEST(View, HeightFollowsTheDisplayAndIsAlwaysEven) {
  struct Case {
    int w, h, view;
  } cases[] = {{1080, 1920, 512}, {1080, 2340, 624}, {1125, 1996, 510}, {1000, 1776, 512}, {432, 768, 512}};
  for (auto c : cases) {
    EXPECT_EQ(engine::view_height_for(c.w, c.h), c.view) << c.w << "x" << c.h;
    EXPECT_EQ(engine::view_height_for(c.w, c.h) % 2, 0);
  }
}

}  // namespace
