// What the battle draws: the curtain's squares in order, the fighters and the charge page; screenshots of every
// page on request (QM_BATTLE_SHOTS).
#include "battle/battle_fixture.hpp"

namespace {

using qm::Batalla;

using test::BattleTest;

std::uint32_t rgb_of(std::uint32_t argb) { return argb & 0xFFFFFFu; }

TEST_F(BattleTest, TheCurtainClosesOverTheMapOneQuarterAtATime) {
  entrar("Dungeon", 20);
  empezar(5);
  auto pixel = [&](int x, int y) { return rgb_of(game().canvas().pixel(x, y)); };
  const std::uint32_t oscuro = 0x100C18u;
  const int m = 256;
  // Top-left from 1, bottom-right from 2, bottom-left from 3, top-right only from 5.
  t->advance(1);
  EXPECT_EQ(pixel(70, m - 70), oscuro);
  EXPECT_NE(pixel(210, m + 70), oscuro);
  t->advance(5);
  EXPECT_EQ(pixel(210, m + 70), oscuro);
  EXPECT_NE(pixel(70, m + 70), oscuro);
  t->advance(5);
  EXPECT_EQ(pixel(70, m + 70), oscuro);
  foto("battle_curtain_3");
  t->advance(5);
  EXPECT_NE(pixel(210, m - 70), oscuro);
  t->advance(5);
  EXPECT_EQ(pixel(210, m - 70), oscuro);
  // The 288-pixel square only: above and below it the room shows.
  EXPECT_NE(pixel(144, m - 150), oscuro);
}

TEST_F(BattleTest, ScreensOfEveryPage) {
  entrar("Dungeon", 20);
  g().ficha.recordCombo = 0;
  empezar(21);
  abrir();
  foto("battle_choice_dungeon");
  // Both fighters stand where the strikes land: something is drawn at each.
  EXPECT_NE(game().canvas().pixel(85, 220), game().canvas().pixel(5, 220));
  enemigo().veloc = 0;
  enemigo().hp = enemigo().maxhp = 5000;
  luchar();
  acertar();
  t->advance(44);
  foto("battle_charge_combo");
  for (int i = 0; i < 200 && b()->paso != Batalla::kGolpeCriatura; ++i) t->advance(1);
  t->advance(20);
  foto("battle_creature_strike_effect");
  EXPECT_TRUE(hasta_paso(Batalla::kGolpeMonstruo));
  for (int i = 0; i < 200 && t->find<qm::Ataque>(); ++i) t->advance(1);
  t->advance(2);
  foto("battle_monster_strike_line");
}

}  // namespace
