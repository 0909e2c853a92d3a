// Level-ups: EXP needed, the growth period of each base, happiness bonus, the 999 caps, level 100.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "creature/creature_record.hpp"
#include "creature/levels.hpp"
#include "creature/species.hpp"
#include "platform/random.hpp"

namespace {

// Units that make the happiness draw give m.
constexpr double m1 = 0.0, m0 = 4.5 / 9, m2 = 8.5 / 9;

// Builds a creature ready for subir_nivel. nivel stays 1 while nv takes the level under test, so
// the two fields are not interchangeable here. HP starts 20 below maxHP, which lets a test tell a
// gain added to HP from a full refill.
qm::FichaMascota criatura(int kind, double nv, double felicidad) {
  qm::FichaMascota m;
  m.tipo = kind;
  m.nivel = 1;
  m.nv = nv;
  m.felicidad = felicidad;
  m.maxHP = 100;
  m.HP = 80;
  m.ataque = m.defensa = m.velocidad = 100;
  return m;
}

struct ExpCase {
  double level;
  double expe;
};

TEST(Levels, ExpNeededAfterReachingALevel) {
  // The rows fit 15 * level^2 up to 59 and 20.25 * level^2, rounded up, from 60 on: 59 gives 15 *
  // 3481 = 52215, and 73 gives 107912.25, so 107913. Level 74 is exactly 110889 on paper yet
  // 110890 is expected, so rewriting the formula in another order of operations can break these
  // rows.
  const ExpCase casos[] = {
      {2, 60},      {10, 1500},   {59, 52215},  {60, 72900},  {73, 107913},
      // 64-bit products a hair above a whole number round up one more than exact arithmetic.
      {74, 110890}, {76, 116965}, {78, 123202}, {80, 129601},
      {99, 198471}, {100, 202500},
  };
  for (const ExpCase& c : casos) EXPECT_EQ(qm::exp_necesaria(c.level), c.expe) << "level " << c.level;
}

// The first level at which a base pays its extra point.
double periodo(double base) {
  // Base 56 has a floor of 4 for 56 / 12, so the search stops at the first level that pays 5,
  // which is level 2. Levels run from 1 to 100.
  for (double L = 1; L <= 100; ++L)
    if (qm::crecimiento_base(base, L) > std::floor(base / 12)) return L;
  // Zero means no extra point in 100 levels, as for multiples of 12 such as 48 and 60.
  return 0;
}

TEST(Levels, GrowthPeriodComesFromTheFloatingTwelfth) {
  struct {
    double base, period;
  } const casos[] = {{26, 7}, {38, 7}, {49, 13}, {52, 4}, {64, 4}, {56, 2}, {40, 3}, {5, 3}, {48, 0}, {60, 0}};
  for (const auto& c : casos) EXPECT_EQ(periodo(c.base), c.period) << "base " << c.base;

  std::set<double> bases;
  for (int k = 0; k < qm::monstruos; ++k) {
    const qm::FichaEspecie& e = qm::datos_especie(k);
    bases.insert({e.hp_r, e.at_r, e.def_r, e.vel_r});
  }
  for (double b : bases) {
    // These five bases break the whole-number rule below by one level. For 26 the remainder is 2
    // and 12 / 2 gives 6, but the expected period is 7, so they are checked by the literal table
    // above instead.
    if (b == 26 || b == 38 || b == 49 || b == 52 || b == 64) continue;
    const int resto = static_cast<int>(b) % 12;
    // A remainder of r twelfths adds up to a whole point after 12 / r levels, rounded up: base 5
    // gives 2.4, so 3. Multiples of 12 are handled first to avoid dividing by zero.
    const double esperado = resto == 0 ? 0 : std::ceil(12.0 / resto);
    EXPECT_EQ(periodo(b), esperado) << "base " << b;
  }
}

TEST(Levels, ABaseOf56GainsFourAtOddLevelsAndFiveAtEven) {
  for (double L = 2; L <= 100; ++L) EXPECT_EQ(qm::crecimiento_base(56, L), std::fmod(L, 2) == 0 ? 5 : 4) << L;
}

TEST(Levels, GlacisterFromLevel1To2) {
  // With happiness 0 the bonus is 0 whatever is drawn, so the factors are the bare growth. 56 pays
  // 4 + 1 and 42 pays 3 + 1, both having period 2, while 40 has period 3 and pays just 3 at level
  // 2.
  platform::ScriptedRandom rnd({m1, m1, m1, m1});
  qm::FichaMascota m = criatura(0, 1, 0);  // bases 56 / 42 / 40 / 42
  const qm::GananciasNivel g = qm::subir_nivel(m, rnd);
  EXPECT_EQ(m.nv, 2);
  EXPECT_EQ(g.factor_hp, 5);
  EXPECT_EQ(g.factor_at, 4);
  EXPECT_EQ(g.factor_def, 3);
  EXPECT_EQ(g.factor_vel, 4);
  EXPECT_EQ(m.maxHP, 105);
  EXPECT_EQ(m.HP, 85);
  EXPECT_EQ(m.ataque, 104);
  EXPECT_EQ(m.defensa, 103);
  EXPECT_EQ(m.velocidad, 104);
  EXPECT_EQ(m.expe, 60);
  EXPECT_EQ(rnd.left(), 0u) << "one happiness draw per stat";
}

struct BonusCase {
  double felicidad;
  double u;
  double bonus;
};

TEST(Levels, HappinessBonusPerDraw) {
  // The rows fit floor(happiness * m / 48). With m = 1, 47 gives 0 and 48 gives 1; with m = 2, 24
  // already gives 1 and 100 gives floor(200 / 48) = 4.
  const BonusCase casos[] = {{47, m1, 0}, {48, m1, 1}, {100, m1, 2}, {100, m2, 4},
                             {23, m2, 0}, {24, m2, 1}, {100, m0, 0}, {0, m2, 0}};
  for (const BonusCase& c : casos) {
    // Glacister's HP pays 5 at level 2 before the bonus.
    platform::ScriptedRandom rnd({c.u, c.u, c.u, c.u});
    qm::FichaMascota m = criatura(0, 1, c.felicidad);
    const qm::GananciasNivel g = qm::subir_nivel(m, rnd);
    EXPECT_EQ(g.factor_hp, 5 + c.bonus) << "happiness " << c.felicidad << " unit " << c.u;
  }
}

TEST(Levels, EachStatDrawsItsOwnMultiplier) {
  // Units are consumed in the order HP, attack, defence, speed. At happiness 100 the multipliers
  // 0, 1, 2, 1 add 0, 2, 4, 2, so a changed draw order shows up as swapped bonuses.
  platform::ScriptedRandom rnd({m0, m1, m2, m1});
  qm::FichaMascota m = criatura(0, 1, 100);
  const qm::GananciasNivel g = qm::subir_nivel(m, rnd);
  EXPECT_EQ(g.factor_hp, 5 + 0);
  EXPECT_EQ(g.factor_at, 4 + 2);
  EXPECT_EQ(g.factor_def, 3 + 4);
  EXPECT_EQ(g.factor_vel, 4 + 2);
}

TEST(Levels, SpeedBase5GainsOnlyEveryThirdLevel) {
  platform::ScriptedRandom rnd;
  qm::FichaMascota m = criatura(7, 1, 0);  // Hipatriis
  for (int L = 2; L <= 30; ++L) {
    // A level-up takes four units, so the script is refilled before the call. The same creature is
    // raised throughout, and L is the level it reaches.
    for (int i = 0; i < 4; ++i) rnd.push(m1);
    const qm::GananciasNivel g = qm::subir_nivel(m, rnd);
    EXPECT_EQ(g.factor_vel, L % 3 == 0 ? 1 : 0) << "level " << L;
  }
}

// The factor fields hold the gain really applied after the cap, not the gain that was due: attack
// 995 with 7 due ends at 999 and reports 4.
struct CapCase {
  const char* name;
  double maxHP, HP, ataque;
  double maxHP_after, HP_after, factor_hp, ataque_after, factor_at;
};

TEST(Levels, CapsAt999) {
  // Rhinop (kind 54) reaching level 3: HP gain 4 + 0, attack gain 7.
  const CapCase casos[] = {
      {"room_left", 500, 400, 900, 504, 404, 4, 907, 7},
      {"attack_995", 500, 400, 995, 504, 404, 4, 999, 4},
      {"attack_999", 500, 400, 999, 504, 404, 4, 999, 0},
      {"max_hp_999", 999, 950, 100, 999, 950, 0, 107, 7},
      {"max_hp_997", 997, 990, 100, 999, 992, 2, 107, 7},
      {"max_hp_995_exactly_999", 995, 995, 100, 999, 999, 4, 107, 7},
  };
  for (const CapCase& c : casos) {
    platform::ScriptedRandom rnd({m1, m1, m1, m1});
    qm::FichaMascota m = criatura(54, 2, 0);
    // HP rises by the capped maxHP gain, not by the uncapped one: from 997 / 990 the 4 points due
    // shrink to 2, giving 999 / 992.
    m.maxHP = c.maxHP;
    m.HP = c.HP;
    m.ataque = c.ataque;
    const qm::GananciasNivel g = qm::subir_nivel(m, rnd);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m.maxHP, c.maxHP_after);
    EXPECT_EQ(m.HP, c.HP_after);
    EXPECT_EQ(g.factor_hp, c.factor_hp);
    EXPECT_EQ(m.ataque, c.ataque_after);
    EXPECT_EQ(g.factor_at, c.factor_at);
  }
}

TEST(Levels, Level99ReachesHundredAndThenNothingChanges) {
  platform::ScriptedRandom rnd;
  qm::FichaMascota m = criatura(3, 99, 50);
  qm::subir_nivel(m, rnd);
  EXPECT_EQ(m.nv, 100);
  EXPECT_EQ(m.expe, 202500);

  // The copy is taken after level 100 is reached, so the second call is compared with a finished
  // record. It must also report no gains.
  const qm::FichaMascota antes = m;
  const std::size_t sin_sorteos = rnd.left();
  const qm::GananciasNivel g = qm::subir_nivel(m, rnd);
  EXPECT_EQ(m, antes);
  EXPECT_EQ(rnd.left(), sin_sorteos);
  EXPECT_EQ(g.factor_hp + g.factor_at + g.factor_def + g.factor_vel, 0);
}

TEST(Levels, RaisesTheRefugeSlotGiven) {
  qm::Globals g;
  g.refugio.slot[1] = criatura(0, 9, 0);
  // Both slots count as occupied, yet slot 0 keeps its default record. This shows that the
  // overload raises the slot at the index passed, here 1, and leaves its neighbour alone.
  g.refugio.mascotas = 2;
  platform::ScriptedRandom rnd({m1, m1, m1, m1});
  qm::subir_nivel(g, 1, rnd);
  EXPECT_EQ(g.refugio.slot[1].nv, 10);
  EXPECT_EQ(g.refugio.slot[1].expe, 1500);
  EXPECT_EQ(g.refugio.slot[0], qm::FichaMascota{});
}

}  // namespace
