// Daily floor generation: the walks' side test, the wall cover, the floors a seed gives, and what a floor holds
// for its number, the finder and the player's progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "dungeon/daily_floor.hpp"
#include "platform/random.hpp"

namespace {

// Generates floors straight from an input and a seeded random source, with no game or room behind
// them. A test changes a few fields of a plain input, draws floors until one is accepted and
// checks the rules on the result. The random source moves on with each draw, so floors taken from
// one source depend on those drawn before. Most checks are bounds that hold for whichever floor
// comes out, and one test pins the exact floor of a known seed.
qm::EntradaPiso entrada(double piso) {
  qm::EntradaPiso in;
  in.piso = piso;
  in.dun_tipo = "AGU";
  in.reparto.v.f = piso;
  return in;
}

// The generator can return a floor marked as not acceptable, so it is asked again with the same
// input while the random source moves on. The input is const, so a rejected try uses up none of
// its counters. There is no limit on the tries.
qm::PisoGenerado aceptado(const qm::EntradaPiso& in, platform::Random& rnd) {
  for (;;) {
    qm::PisoGenerado p = qm::generar_piso(in, rnd);
    if (p.aceptable_dungeon == 1) return p;
  }
}

std::set<std::pair<int, int>> celdas(const qm::PisoGenerado& p) {
  std::set<std::pair<int, int>> out;
  for (const auto& k : p.cueva.lista) out.insert({k.r, k.c});
  return out;
}

// A fresh cave is all rock, so a single cell opened by hand decides the result.
TEST(SideTest, PassesOnlyBetweenRockAcrossTheWay) {
  qm::Cueva c;
  EXPECT_EQ(qm::dun_free(10, 10, 34, qm::abajo, c), 1);
  EXPECT_EQ(qm::dun_free(0, 10, 34, qm::abajo, c), 0);  // outside the interior
  EXPECT_EQ(qm::dun_free(10, 33, 34, qm::abajo, c), 0);
  c.at({10, 12}) = qm::celda::libre;  // two across a vertical step
  EXPECT_EQ(qm::dun_free(10, 10, 34, qm::abajo, c), 0);
  EXPECT_EQ(qm::dun_free(10, 10, 34, qm::derecha, c), 1);  // along a horizontal step it is not looked at
  // Near the edge only the nearest cells across count.
  qm::Cueva borde;
  // From column 1, column 4 is three cells across and is ignored, while column 2 is next to it and
  // blocks.
  borde.at({10, 4}) = qm::celda::libre;
  EXPECT_EQ(qm::dun_free(10, 1, 34, qm::arriba, borde), 1);
  borde.at({10, 2}) = qm::celda::libre;
  EXPECT_EQ(qm::dun_free(10, 1, 34, qm::arriba, borde), 0);
}

TEST(WallCover, EveryRockCellIsCoveredOnceAndOnlyRock) {
  platform::Random rnd(11);
  for (int k = 0; k < 20; ++k) {
    qm::PisoGenerado p = aceptado(entrada(1 + k), rnd);
    // Counts how many blocks cover each cell: rock must end at 1 and open cells at 0, so an
    // overlap shows up as 2 and a gap as 0.
    std::array<std::array<int, 34>, 34> veces{};
    for (const qm::RectMuro& m : p.muros)
      for (int c = m.col; c < m.col + m.ancho; ++c)
        for (int r = m.fila; r < m.fila + m.alto; ++r) {
          // These stop the test before a block that reaches past the grid could index outside the
          // array.
          ASSERT_LT(c, 34);
          ASSERT_LT(r, 34);
          ++veces[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        }
    const auto libres = celdas(p);
    for (int r = 0; r < 34; ++r)
      for (int c = 0; c < 34; ++c)
        EXPECT_EQ(veces[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], libres.count({r, c}) ? 0 : 1);
    // Far fewer blocks than rock cells.
    EXPECT_LT(p.muros.size(), 34u * 34u / 4);
  }
}

// A table of floors: the same seed gives the same floor, whatever the floor number.
class FloorBySeed : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FloorBySeed, TheSameSeedGivesTheSameFloor) {
  const auto [semilla, piso] = GetParam();
  // Two separate sources with one seed: both go through the same rejected floors before the
  // accepted one, so retries do not break the match.
  platform::Random a(static_cast<std::uint64_t>(semilla)), b(static_cast<std::uint64_t>(semilla));
  const qm::PisoGenerado x = aceptado(entrada(piso), a), y = aceptado(entrada(piso), b);
  EXPECT_EQ(x.cueva.lista, y.cueva.lista);
  EXPECT_EQ(x.escalera, y.escalera);
  EXPECT_EQ(x.inicio, y.inicio);
  EXPECT_EQ(x.monedas, y.monedas);
  EXPECT_EQ(x.monstruos, y.monstruos);
  EXPECT_EQ(x.objetos, y.objetos);
  EXPECT_EQ(x.huevos, y.huevos);
  EXPECT_EQ(x.muros, y.muros);
  // And what any floor holds.
  EXPECT_GE(x.cueva.lista.size(), 24u);
  EXPECT_NE(x.escalera, x.inicio);
  const auto libres = celdas(x);
  // The stairs and the start are in the set from the outset, so a piece on either of them fails
  // just like two pieces sharing a cell.
  std::set<std::pair<double, double>> usadas{{x.escalera.r, x.escalera.c}, {x.inicio.r, x.inicio.c}};
  for (const auto* grupo : {&x.monedas, &x.monstruos, &x.objetos, &x.huevos})
    for (const qm::PiezaPiso& pz : *grupo) {
      EXPECT_TRUE(libres.count({static_cast<int>(pz.fila), static_cast<int>(pz.col)}));
      EXPECT_TRUE(usadas.insert({pz.fila, pz.col}).second) << "two pieces on one cell";
    }
  EXPECT_LE(x.monedas.size(), 35u);
  // The bound grows with the floor up to 20: floor 5 allows 9 monsters, floors 33 and 60 both
  // allow 24.
  EXPECT_LE(x.monstruos.size(), 4u + std::min(piso, 20));
  EXPECT_EQ(x.mon_creadas, x.monedas.size());
  EXPECT_EQ(x.ene_creados, x.monstruos.size());
}

// Each pair is a seed and a floor number. The last two floors lie beyond 20, where the monster
// bound stops growing.
INSTANTIATE_TEST_SUITE_P(Floors, FloorBySeed,
                         ::testing::Values(std::pair{1, 1}, std::pair{2, 5}, std::pair{3, 9}, std::pair{4, 20},
                                           std::pair{5, 33}, std::pair{6, 60}));

TEST(DailyFloor, CoinsOfFloorOneAndTheFinders) {
  platform::Random rnd(2);
  // The factor scales both ends of the coin range: 1.8 gives 259.2 to 799.2, and 0.52 gives 74.88
  // to 230.88. The small tolerance absorbs floating-point error.
  for (const auto& [trimo, factor] : {std::pair{0.0, 1.0}, std::pair{1.0, 1.8}, std::pair{2.0, 0.52}}) {
    qm::EntradaPiso in = entrada(1);
    in.trimo = trimo;
    for (int k = 0; k < 10; ++k)
      for (const qm::PiezaPiso& m : aceptado(in, rnd).monedas) {
        EXPECT_GE(m.valor, 144 * factor - 1e-9);
        EXPECT_LE(m.valor, 444 * factor + 1e-9);
      }
  }
}

TEST(DailyFloor, SecretFloorsAreRichAndEmptyOfMonstersButNeverOnFloorOneOrALegendaryFloor) {
  platform::Random rnd(5);
  qm::EntradaPiso in = entrada(7);
  in.pisoS = 1;
  in.tarjSenUsos = 2;
  for (int k = 0; k < 10; ++k) {
    const qm::PisoGenerado p = aceptado(in, rnd);
    ASSERT_EQ(p.enPisoS, 1);
    EXPECT_TRUE(p.monstruos.empty());
    EXPECT_GE(p.monedas.size(), 20u);
    // On floor 7 the power term is 1260 to the 0.8, rounded to 302, so a coin is worth at least 4
    // * (80 + 302) = 1528.
    for (const auto& m : p.monedas) EXPECT_GE(m.valor, 4 * (80 + std::round(std::pow(7 * 180, 0.8))) - 1e-9);
    EXPECT_GE(p.huevos.size(), 1u);
    EXPECT_GE(p.objetos.size(), 1u);
    EXPECT_EQ(p.tarjSenUsos, 2);  // a secret floor leaves the decoy card alone
  }
  // Floor 1 and the legendary floors ignore the request for a secret floor.
  for (double piso : {1.0, 15.0, 20.0, 24.0, 28.0, 35.0, 45.0}) {
    qm::EntradaPiso s = entrada(piso);
    s.pisoS = 1;
    EXPECT_EQ(aceptado(s, rnd).enPisoS, 0) << piso;
  }
}

TEST(DailyFloor, TheLegendaryFloorGuardsItsEggWithDecoys) {
  platform::Random rnd(8);
  qm::EntradaPiso in = entrada(15);
  in.misiones_c = 5;
  in.tarjSenUsos = 3;
  const qm::PisoGenerado p = aceptado(in, rnd);
  EXPECT_EQ(p.legendSeek, 1);
  ASSERT_EQ(p.huevos.size(), 1u);
  EXPECT_EQ(p.huevos[0].valor, 24);
  ASSERT_FALSE(p.monstruos.empty());
  // The monsters are all of kinds 33 to 38, the decoys around the single real egg.
  for (const auto& m : p.monstruos) EXPECT_TRUE(m.valor >= 33 && m.valor <= 38);
  EXPECT_EQ(p.tarjSenUsos, 3);
  // Not yet with four missions, nor once the egg was taken.
  in.misiones_c = 4;
  EXPECT_EQ(aceptado(in, rnd).legendSeek, 0);
  in.misiones_c = 5;
  // Marks the egg of row 0, the one for floor 15, as taken. With five missions again, this alone
  // turns the floor ordinary.
  in.legend[0] = 1;
  EXPECT_EQ(aceptado(in, rnd).legendSeek, 0);
  // An ordinary floor uses up a floor of the decoy card.
  EXPECT_EQ(aceptado(in, rnd).tarjSenUsos, 2);
  // Rows count from 0: floor 45 gives row 5, whose egg is kind 52.
  EXPECT_EQ(qm::fila_legendaria(45, 18, {}), 5);
  EXPECT_EQ(qm::huevo_legendario(5), 52);
}

TEST(DailyFloor, TheVeryFirstFloorGivesOneBasicEggOnTheStart) {
  platform::Random rnd(9);
  qm::EntradaPiso in = entrada(1);
  in.tutorial_hinicial = 0;
  const qm::PisoGenerado p = aceptado(in, rnd);
  ASSERT_EQ(p.huevos.size(), 1u);
  EXPECT_TRUE(p.huevos[0].valor == 8 || p.huevos[0].valor == 10);
  // The egg lies on the start cell itself, which the floors by seed never use for a piece.
  EXPECT_EQ(p.huevos[0].fila, p.inicio.r);
  EXPECT_EQ(p.huevos[0].col, p.inicio.c);
  EXPECT_EQ(p.tutorial_hinicial, 1);
}

TEST(DailyFloor, TheDaysElement) {
  const platform::LocalTime dia{2024, 3, 5, 12, 0, 0};
  EXPECT_EQ(qm::elemento_dia(0, dia), "LUZ");  // 5 + 3 + 2024 = 2032, 2032 mod 6 = 4
  // The first argument shifts the day's sum: 2032 + 2 = 2034, and 2034 mod 6 = 0. With 5 it is
  // 2037, which leaves 3.
  EXPECT_EQ(qm::elemento_dia(2, dia), "AGU");
  EXPECT_EQ(qm::indice_elemento_dia(5, dia), 3);
}

}  // namespace

namespace {

// Any change in the number or order of random draws moves these values, even if the floor still
// keeps every other rule.
TEST(DailyFloor, AKnownSeedGivesAKnownFloor) {
  platform::Random rnd(1);
  qm::EntradaPiso in = entrada(1);
  const qm::PisoGenerado p = aceptado(in, rnd);
  EXPECT_EQ(p.cueva.lista.size(), 276u);
  EXPECT_EQ(p.escalera, (qm::Casilla{29, 23}));
  EXPECT_EQ(p.inicio, (qm::Casilla{2, 1}));
  EXPECT_EQ(p.monedas.size(), 25u);
  EXPECT_EQ(p.monstruos.size(), 5u);
  EXPECT_EQ(p.muros.size(), 50u);
}

}  // namespace
