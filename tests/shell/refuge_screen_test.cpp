// What the refuge screen shows: three creatures, the viewed one in the middle, the slot dots and the side panel.
#include "shell/refuge_fixture.hpp"
#include "shell/startup_fixture.hpp"

#include <cstdlib>

#include "data/room_names.hpp"
#include "shell/themes.hpp"

namespace {

using RefugeScreen = test::RefugeTest;

TEST_F(RefugeScreen, ThreeCreaturesShowTheMiddleOneWithDotsAndGauge) {
  g().refugio.maxMascotas = 5;
  put(0, test::criatura(3, 1, "ALBA"));
  put(1, test::criatura(12, 2, "BRUNO"));
  put(2, test::huevo(7, 300));
  slot(1).HP = 25;
  p().vista = 1;
  enter(3);
  auto& c = t->engine().canvas();
  const int mid = t->engine().view_h() / 2;
  // The middle creature stands at the centre; the other two are a view's width away.
  ASSERT_NE(figura(1), nullptr);
  EXPECT_EQ(figura(1)->x, 144);
  EXPECT_EQ(figura(0)->x, 144 - 288);
  EXPECT_EQ(figura(2)->x, 144 + 288);
  // Something is drawn where the creature stands, where the viewed slot's dot is and where the HP gauge is.
  auto drawn = [&](int x, int y) { return (c.pixel(x, y) & 0x00ffffff) != 0; };
  bool creature = false;
  for (int dx = -20; dx <= 20 && !creature; ++dx) creature = drawn(144 + dx, mid + 9 + 20);
  EXPECT_TRUE(creature);
  const double hv = this->hv();
  EXPECT_TRUE(drawn(237 - 16 + 6, static_cast<int>(hv) + 6));  // slot 1's dot (of 5, the last at 237 is slot 2)
  EXPECT_TRUE(drawn(234, mid - 100 + 62 + 40));                 // the HP gauge
  if (const char* out = std::getenv("QM_REFUGE_SHOT")) t->screenshot(out);
}

// The heights of the text lines inside a box of the last frame: runs of rows holding an inked (dark) pixel.
std::vector<int> ink_lines(engine::Canvas& c, int x0, int x1, int y0, int y1) {
  std::vector<int> lines;
  int run = 0;
  for (int y = y0; y <= y1 + 1; ++y) {
    bool ink = false;
    for (int x = x0; x <= x1 && y <= y1 && !ink; ++x) {
      const std::uint32_t p = c.pixel(x, y);
      const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      ink = r + g + b < 3 * 90;
    }
    if (ink) {
      ++run;
    } else if (run > 0) {
      lines.push_back(run);
      run = 0;
    }
  }
  return lines;
}

TEST_F(RefugeScreen, TheCreaturesNameAndFiguresStandTwelvePixelsHighInTheDefaultWindow) {
  opts.display_w = 432;
  opts.display_h = 768;
  start();
  qm::ob_fondo_burbujas(g().capas);
  put(0, test::criatura(3, 1, "BRUNO"));
  slot(0).nv = 48;
  slot(0).HP = 86;
  enter(3);
  auto& c = t->engine().canvas();
  ASSERT_EQ(c.width(), 288);
  if (const char* out = std::getenv("QM_REFUGE_SHOT")) t->screenshot(out);
  const double to_window = 432.0 / c.width();
  const int top = t->engine().view_h() / 2 - 100;
  // The level and HP column: its two labels and two numbers.
  const auto column = ink_lines(c, 214, 248, top - 12, top + 56);
  ASSERT_EQ(column.size(), 4u) << "LV, its number, HP, its number";
  for (int h : column) EXPECT_GE(h * to_window, 12) << "a line of the column is " << h << " view pixels high";
  // The name above the creature.
  const auto name = ink_lines(c, 100, 188, top - 14, top + 4);
  ASSERT_EQ(name.size(), 1u);
  EXPECT_GE(name[0] * to_window, 12) << "the name is " << name[0] << " view pixels high";
}

}  // namespace

namespace {

TEST(StartUp, TheGameReachesTheRefugeAndKeepsItsSavedGame) {
  test::TempDir dir;
  {
    auto t = test::start_game({.room = qm::first_room(), .save_dir = dir.path() / "save"});
    test::partida_nueva(*t, "ANA");  // an empty save starts with the first run
    ASSERT_TRUE(t->engine().room_is(qm::sala::kRefugio));
    ASSERT_EQ(t->globals().refugio.mascotas, 1);
    t->globals().refugio.slot[0].frot = 17;
    t->pause();
    t->advance(1);
  }
  auto t = test::start_game({.room = qm::first_room(), .save_dir = dir.path() / "save"});
  ASSERT_GE(test::hasta_sala(*t, qm::sala::kRefugio, 400), 0);
  EXPECT_EQ(t->globals().ficha.rescatador, "ANA");
  EXPECT_EQ(t->globals().refugio.slot[0].frot, 17);
}

}  // namespace
