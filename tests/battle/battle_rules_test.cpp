// The battle's arithmetic: monster levels and figures, EXP, the bar's windows and steps, the multipliers, damage,
// the hint, the monster's combo table, flight and the effect sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_rules.hpp"
#include "battle/enemy_kinds.hpp"
#include "creature/elements.hpp"
#include "platform/random.hpp"

namespace {

using qm::SalaBatalla;

// Checks the battle's formulas as plain function calls, with no game, room or frames. Random
// figures are fed from scripted units, so each expected value depends on the order in which a
// function draws. Monster data comes from the game's own table, which kind loads afresh and whose
// entry it calls to fill a record. Most tests walk a table of cases placed at the edges where a
// rule changes.
qm::FichaEnemigo kind(int k) {
  qm::TablaEnemigos enemy{};
  qm::carga_enemigos(enemy);
  qm::FichaEnemigo e;
  enemy[static_cast<std::size_t>(k)](e);
  return e;
}

TEST(BattleRules, RoomsByName) {
  EXPECT_EQ(qm::sala_batalla("Dungeon"), SalaBatalla::mazmorra);
  EXPECT_EQ(qm::sala_batalla("Torre"), SalaBatalla::torre);
  EXPECT_EQ(qm::sala_batalla("M_Bosque3"), SalaBatalla::mision);
}

TEST(BattleRules, DungeonMonsterLevel) {
  struct Caso {
    double L, piso;
    std::vector<double> units;  // the floor draw, then the offset's
    double nv;
  };
  const Caso casos[] = {
      // Level 3 or lower: no offset is drawn. F 1, r 0: 3 + round(1/4) - 2.
      {3, 1, {0}, 1},
      {1, 1, {0}, 1},  // never below 1
      {2, 40, {0.5}, 13},  // r = 10: 2 + round(50 / 4) - 2
      // Level 10, floor 8, r = 0.5 × 4 = 2: 10 + round(10/4) - 2 = 11 (2.5 rounds up), minus one of the nine
      // offsets: unit 0 → 0, unit 0.25 → the third entry 2, unit 0.99 → the last, -1.
      {10, 8, {0.5, 0.0}, 11},
      {10, 8, {0.5, 0.25}, 9},
      {10, 8, {0.5, 0.99}, 12},
  };
  for (const Caso& c : casos) {
    // Each case gets its own script, so a draw too many or too few cannot shift the next one.
    platform::ScriptedRandom rnd(c.units);
    const double nv = qm::nivel_enemigo_mazmorra(c.L, c.piso, rnd);
    EXPECT_EQ(nv, c.nv) << c.L << " " << c.piso;
  }
}

TEST(BattleRules, StageFactorBands) {
  // Pairs stand on both sides of each step: 14 still has 0.25 and 15 already 0.3, so the lower
  // bound belongs to the new band.
  const std::pair<double, double> casos[] = {{1, 0.25},  {14, 0.25}, {15, 0.3},  {24, 0.3},  {25, 0.35},
                                             {34, 0.35}, {35, 0.45}, {54, 0.45}, {55, 0.65}, {64, 0.65},
                                             {65, 0.8},  {79, 0.8},  {80, 0.9},  {104, 0.9}};
  for (auto [nv, s] : casos) EXPECT_DOUBLE_EQ(qm::etapa_enemigo(nv), s) << nv;
}

TEST(BattleRules, KindZeroAtLevelTenStartsWithSixtySevenToSeventyHP) {
  for (double u : {0.0, 0.3, 0.6, 0.9999}) {
    // HP is the fourth draw; the three zeros before it go to speed, attack and defence.
    platform::ScriptedRandom rnd({0, 0, 0, u});
    const auto f = qm::figuras_enemigo(kind(0), 10, SalaBatalla::mazmorra, false, rnd);
    EXPECT_GE(f.hp, 67);
    EXPECT_LE(f.hp, 70);
    EXPECT_DOUBLE_EQ(f.ene_etapa, 0.25);
  }
  platform::ScriptedRandom lo({0, 0, 0, 0}), hi({0, 0, 0, 0.9999});
  EXPECT_EQ(qm::figuras_enemigo(kind(0), 10, SalaBatalla::mazmorra, false, lo).hp, 67);
  EXPECT_EQ(qm::figuras_enemigo(kind(0), 10, SalaBatalla::mazmorra, false, hi).hp, 70);
}

TEST(BattleRules, FiguresDrawSpeedAttackDefenceHPInThatOrder) {
  // Only speed gets the high draw.
  platform::ScriptedRandom rnd({0.9999, 0, 0, 0});
  const auto f = qm::figuras_enemigo(kind(0), 10, SalaBatalla::mazmorra, false, rnd);
  // 38 / 10.5 × 13 is 47.05 and the draw adds up to the square root of the level, 3.16, giving 50;
  // a zero draw would give 47.
  EXPECT_EQ(f.veloc, std::round(38 / 10.5 * 13 + 0.9999 * std::sqrt(10)));
  EXPECT_EQ(f.at, std::round(std::round(48 / 10.5 * 13) * 1.05));
  // Rounded twice: 43.33 becomes 43, and 43 × 1.05 = 45.15 gives 45. Multiplying before the first
  // rounding would reach 45.5, so the order matters.
  EXPECT_EQ(f.def, std::round(std::round(35 / 10.5 * 13) * 1.05));
}

TEST(BattleRules, RoomFactors) {
  for (double u : {0.0, 0.5, 0.99}) {
    // Four sources with the same script: a shared one would move on between calls, and the rooms
    // could no longer be compared on equal draws.
    platform::ScriptedRandom a({u, u, u, u}), b({u, u, u, u}), c({u, u, u, u}), d({u, u, u, u});
    const auto mazmorra = qm::figuras_enemigo(kind(0), 10, SalaBatalla::mazmorra, false, a);
    const auto torre = qm::figuras_enemigo(kind(0), 10, SalaBatalla::torre, false, b);
    const auto dragon = qm::figuras_enemigo(kind(0), 10, SalaBatalla::mision, true, c);
    const auto mision = qm::figuras_enemigo(kind(0), 10, SalaBatalla::mision, false, d);
    // The factor is applied to the dungeon figure after its rounding: 67 HP becomes 67 × 1.35 =
    // 90.45, so 90.
    EXPECT_EQ(torre.hp, std::round(mazmorra.hp * 1.35));
    EXPECT_EQ(torre.at, std::round(mazmorra.at * 1.12));
    EXPECT_EQ(torre.def, std::round(mazmorra.def * 1.5));
    EXPECT_DOUBLE_EQ(torre.ene_etapa, 0.4);
    EXPECT_EQ(dragon.hp, std::round(mazmorra.hp * 1.5));
    EXPECT_EQ(dragon.at, std::round(mazmorra.at * 1.1));
    EXPECT_EQ(dragon.def, std::round(mazmorra.def * 1.15));
    EXPECT_DOUBLE_EQ(dragon.ene_etapa, 0.35);
    EXPECT_EQ(mision.hp, mazmorra.hp);
    EXPECT_EQ(torre.veloc, mazmorra.veloc);
  }
}

TEST(BattleRules, ExpReward) {
  struct Caso {
    double e, N, s, L;
    SalaBatalla sala;
    double capa, n_exp;
  };
  // Rows differ from the first in one value at a time where possible: raising N from 10 to 12
  // lifts 857 to 1298, cape 1 gives 1713 and cape 2 only 477.
  const Caso casos[] = {
      {18, 10, 0.25, 10, SalaBatalla::mazmorra, 0, 857},
      {18, 10, 0.25, 10, SalaBatalla::mazmorra, 1, 1713},
      {18, 10, 0.25, 10, SalaBatalla::mazmorra, 2, 477},
      {18, 12, 0.25, 10, SalaBatalla::mazmorra, 0, 1298},
      {20, 6, 0.25, 6, SalaBatalla::mision, 0, 421},
      // A cape counts only in the daily dungeon.
      {20, 6, 0.25, 6, SalaBatalla::mision, 1, 421},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(qm::exp_enemigo(c.e, c.N, c.s, c.L, c.sala, c.capa), c.n_exp) << c.N << " cape " << c.capa;
}

TEST(BattleRules, ComboMultipliers) {
  // The position is the combo: 0 strikes for nothing, 1 is the plain strike, 3 doubles it.
  const double esperado[] = {0, 1, 1.25, 2, 3, 4, 7, 9, 12, 15, 19, 23, 28};
  for (int c = 0; c <= 12; ++c) EXPECT_EQ(qm::multiplicador_combo(c), esperado[c]) << c;
}

TEST(BattleRules, WindowsNarrowWithTheComboAndNeverEndPastSixtyTwo) {
  // The first entry only fills position 0; the loop starts at combo 1.
  const int ancho[] = {30, 30, 15, 8, 5, 5, 4, 4, 3, 3, 3};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(qm::ancho_ventana(c), ancho[c]) << c;
  // 45 + 30 would be 75 and is cut to 62. The next two fit: 10 + 30 = 40, and 51 plus the width 3
  // of combo 8 is 54.
  EXPECT_EQ(qm::fin_ventana(45, 1), 62);
  EXPECT_EQ(qm::fin_ventana(10, 1), 40);
  EXPECT_EQ(qm::fin_ventana(51, 8), 54);
}

TEST(BattleRules, BarSteps) {
  // In these cases the step is the combo plus one up to combo 5, stays at 6 through combo 9, and
  // is 7 from 10 on.
  const std::pair<int, int> casos[] = {{0, 1}, {1, 2}, {5, 6}, {6, 6}, {9, 6}, {10, 7}, {14, 7}};
  for (auto [combo, paso] : casos) EXPECT_EQ(qm::avance_barra(combo), paso) << combo;
}

TEST(BattleRules, AStopHitsWhenTheHeadOfTheFillIsOnOrBetweenTheMarkers) {
  // The head is one behind the status: 11 puts it on 10, the first marker, and 41 on 40, the last.
  // Both markers count as hits.
  EXPECT_FALSE(qm::acierto(10, 10, 40));
  EXPECT_TRUE(qm::acierto(11, 10, 40));
  EXPECT_TRUE(qm::acierto(41, 10, 40));
  EXPECT_FALSE(qm::acierto(42, 10, 40));
  // At status 0 the head is at -1, before any window, which is why stopping the bar before it
  // moves is a miss.
  EXPECT_FALSE(qm::acierto(0, 1, 31));
  // A full bar has its head on 63, past the furthest end a window can have, 62.
  EXPECT_FALSE(qm::acierto(64, 40, 62));
  EXPECT_TRUE(qm::acierto(63, 40, 62));
}

TEST(BattleRules, CreatureDamage) {
  qm::GolpeCriatura g;
  g.E = 1;
  g.M = 1;
  g.L = 10;
  g.S = 1;
  g.maxlevels = 4;
  g.A = 30;
  g.def = 20;
  // 4 + 1.2 × 12 × (2/4 × 0.9) × (40/30)^1.4 = 13.69...
  EXPECT_NEAR(qm::dano_criatura_real(g), 4 + 1.2 * 12 * 0.45 * std::pow(40.0 / 30, 1.4), 1e-9);
  EXPECT_EQ(qm::dano_criatura(g), 14);
  g.M = 0;
  // The multiplier covers the whole sum, including the fixed 4, so a lost charge deals exactly 0.
  EXPECT_EQ(qm::dano_criatura(g), 0);
  // The attack boost multiplies the attack, not the megabo.
  g.M = 1;
  g.v = 1.25;
  // The boost acts before the fixed 10 is added: 30 × 1.25 + 10 = 47.5, over 20 + 10.
  EXPECT_NEAR(qm::dano_criatura_real(g), 4 + 1.2 * 12 * 0.45 * std::pow(47.5 / 30, 1.4), 1e-9);
  // Past level 20 a strong attacker gets the megabo: (80 - 20) / 40 × 900 / 560 × 0.5 = 1.205...
  g.v = 1;
  g.L = 80;
  g.A = 900;
  const double megabo = (80.0 - 20) / 20 / 2 * 900 / (7 * 80) * 0.5;
  // The result runs into the thousands here, hence the wider tolerance.
  EXPECT_NEAR(qm::dano_criatura_real(g), (4 + 1.2 * 82 * 0.45 * std::pow(910.0 / 30, 1.4)) * megabo, 1e-6);
}

TEST(BattleRules, MonsterDamage) {
  qm::GolpeEnemigo g;
  g.E = 1;
  g.P = 1.25;
  g.nv = 10;
  g.ene_etapa = 0.25;
  g.at = 40;
  g.D = 30;
  // (40 + 10) / (30 + 10) = 1.25, and the whole comes to 12.69, rounded up to 13.
  EXPECT_EQ(qm::dano_enemigo(g), std::ceil(1.25 * (4 + 1.5 * 12 * 0.25 * std::pow(50.0 / 40, 1.4))));
  // The defence boost multiplies the defence before the 10 is added: 1.55 × 30 + 10 = 56.5. The
  // strike falls to 9.74, rounded up to 10.
  g.w = 1.55;
  EXPECT_EQ(qm::dano_enemigo(g), std::ceil(1.25 * (4 + 1.5 * 12 * 0.25 * std::pow(50.0 / (1.55 * 30 + 10), 1.4))));
  g.P = 0;  // a combo of 0
  EXPECT_EQ(qm::dano_enemigo(g), 0);
}

TEST(BattleRules, ElementMultipliersOfStrikes) {
  // One pair for each outcome: doubled, halved and unchanged.
  EXPECT_EQ(qm::bonus("ALM", "FUE"), 2);
  EXPECT_EQ(qm::bonus("MAT", "AGU"), 0.5);
  EXPECT_EQ(qm::bonus("MAT", "COS"), 1);
}

TEST(BattleRules, TheHintRoundsUpAndShowsOnePointTwoFiveJustAboveOne) {
  EXPECT_EQ(qm::factor_un_golpe(12, 10), 1.25);  // a strike at 1.2 × would end it
  EXPECT_EQ(qm::factor_un_golpe(12.5, 10), 1.25);
  // 12.6 / 10 = 1.26 is just past the 1.25 step, so it goes up to the next whole number, 2. In the
  // same way 7.1 becomes 8, and a ratio below 1 is raised to 1.
  EXPECT_EQ(qm::factor_un_golpe(12.6, 10), 2);
  EXPECT_EQ(qm::factor_un_golpe(10, 10), 1);
  EXPECT_EQ(qm::factor_un_golpe(5, 10), 1);
  EXPECT_EQ(qm::factor_un_golpe(71, 10), 8);
}

TEST(BattleRules, MonsterComboTable) {
  // p can pass 1, as in the 1.1 row, because a share for the level is added to the draw. A value
  // on a limit belongs to the upper band: 0.03 already gives combo 1.
  struct Caso {
    double p, capa;
    SalaBatalla sala;
    int combo;
  };
  const Caso casos[] = {
      {0.0, 0, SalaBatalla::mazmorra, 0},  {0.03, 0, SalaBatalla::mazmorra, 1}, {0.5, 0, SalaBatalla::mazmorra, 2},
      {0.95, 0, SalaBatalla::mazmorra, 3}, {0.98, 0, SalaBatalla::mazmorra, 4}, {1.1, 0, SalaBatalla::mazmorra, 5},
      {0.5, 1, SalaBatalla::mazmorra, 4},  {0.97, 1, SalaBatalla::mazmorra, 6}, {0.99, 1, SalaBatalla::mazmorra, 8},
      {0.5, 2, SalaBatalla::mazmorra, 1},  {0.99, 2, SalaBatalla::mazmorra, 4},
      // Outside the dungeon the first column holds whatever the cape.
      {0.5, 1, SalaBatalla::torre, 2},     {0.99, 1, SalaBatalla::mision, 5},
  };
  // The same 0.5 gives combo 2 without a cape, 4 with cape 1 and 1 with cape 2.
  for (const Caso& c : casos) EXPECT_EQ(qm::combo_enemigo(c.p, c.capa, c.sala), c.combo) << c.p << " " << c.capa;
}

TEST(BattleRules, FlightChance) {
  EXPECT_DOUBLE_EQ(qm::probabilidad_huida(10, 10), 0.7);
  // The checks on both ends accept a value held within 0 and 1 as well as one that goes past them.
  // A difference of three is enough for certainty, while seven the other way leaves no chance and
  // six still leaves some.
  EXPECT_GE(qm::probabilidad_huida(13, 10), 1);
  EXPECT_LE(qm::probabilidad_huida(3, 10), 0);
  EXPECT_GT(qm::probabilidad_huida(4, 10), 0);
}

TEST(BattleRules, EffectSizes) {
  // Stage 1 of 4, combo 1, level 10: 0.125 + 0.06 + 0.0125 → small; combo 8 → medium; last stage combo 9 → large.
  EXPECT_EQ(qm::tamano_efecto_criatura(1, 4, 1, 10), 0);
  EXPECT_EQ(qm::tamano_efecto_criatura(1, 4, 8, 10), 1);
  EXPECT_EQ(qm::tamano_efecto_criatura(3, 4, 9, 10), 2);
  // The monster's size depends on its stage factor and combo alone; 0.25, 0.45 and 0.9 are factors
  // from the level bands checked above.
  EXPECT_EQ(qm::tamano_efecto_enemigo(0.25, 1), 0);
  EXPECT_EQ(qm::tamano_efecto_enemigo(0.45, 4), 1);
  EXPECT_EQ(qm::tamano_efecto_enemigo(0.9, 8), 2);
}

}  // namespace
