// What the refuge screen shows: three creatures, the viewed one in the middle, the slot dots and the side panel.
#include "shell/refuge_fixture.hpp"
#include "shell/startup_fixture.hpp"

#include <cstdlib>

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

}  // namespace

namespace {

TEST(StartUp, TheGameReachesTheRefugeAndKeepsItsSavedGame) {
  test::TempDir dir;
  {
    auto t = test::start_game({.room = qm::first_room(), .save_dir = dir.path() / "save"});
    test::partida_nueva(*t, "ANA");  // an empty save starts with the first run
    ASSERT_TRUE(t->engine().room_is("room0"));
    ASSERT_EQ(t->globals().refugio.mascotas, 1);
    t->globals().refugio.slot[0].frot = 17;
    t->pause();
    t->advance(1);
  }
  auto t = test::start_game({.room = qm::first_room(), .save_dir = dir.path() / "save"});
  ASSERT_GE(test::hasta_sala(*t, "room0", 400), 0);
  EXPECT_EQ(t->globals().ficha.rescatador, "ANA");
  EXPECT_EQ(t->globals().refugio.slot[0].frot, 17);
}

}  // namespace
