// The spawn tables: the rows each table gets for an element, a floor and a player, and the weighted pick.
#include "dungeon/spawn_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/random.hpp"

namespace {

using Filas = std::vector<std::pair<int, double>>;

// The weights back from the shares, given the table's total.
Filas pesos(const qm::TablaReparto& t, double total) {
  Filas out;
  // A share times the total gives the weight back: 0.1 of 150 is 15. Rounding to three decimals
  // removes floating-point noise, so the tests can compare rows for exact equality.
  for (std::size_t i = 0; i < t.id.size(); ++i) out.emplace_back(t.id[i], std::round(t.p[i] * total * 1000) / 1000);
  return out;
}

qm::EntradaReparto entrada(double f, double M = 0, double Z = 0, double D = 0, double F = 0, double R = 0,
                           double L = 1) {
  qm::EntradaReparto e;
  e.v = {f, M, Z, D, F, R};
  e.L = L;
  return e;
}

// The start value is 0.0 and not 0, as an int would make accumulate cut off every fraction.
double suma(const qm::TablaReparto& t) { return std::accumulate(t.p.begin(), t.p.end(), 0.0); }

TEST(EggSpawnTable, WaterOnFloorOneForANewPlayer) {
  const auto t = qm::probab_huevos("AGU", entrada(1));
  const Filas esperadas{{10, 15}, {8, 15}, {40, 15}, {56, 15}, {20, 15},
                        {21, 15}, {15, 5}, {25, 30}, {32, 20}, {39, 5}};
  // The total passed must be the sum of the expected weights: six times 15, then 5, 30, 20 and 5
  // make 150. Row 7 weighs 30 of that, hence the share of 0.2 below.
  EXPECT_EQ(pesos(t, 150), esperadas);
  EXPECT_DOUBLE_EQ(t.p[7], 0.2);
  EXPECT_NEAR(suma(t), 1, 1e-12);
}

TEST(EggSpawnTable, EarthOnFloor24ForAnAdvancedPlayerInZone1) {
  const auto t = qm::probab_huevos("TIE", entrada(24, 12, 1, 4));
  const Filas esperadas{{10, 15}, {8, 15},  {40, 15}, {56, 15}, {20, 15}, {21, 15}, {63, 27}, {67, 27}, {65, 22},
                        {68, 5},  {64, 27}, {1, 31},  {12, 37}, {22, 21}, {28, 37}, {34, 20}, {53, 5},  {58, 32}};
  // The same check with a longer table: 90 for the six common rows, 108 for the next five and 183
  // for the last seven make 381.
  EXPECT_EQ(pesos(t, 381), esperadas);
}

TEST(EggSpawnTable, Floor15AddsItsKindLastAndOtherCodesGetTheFallBack) {
  for (const char* e : {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC", "XYZ"}) {
    const auto t = qm::probab_huevos(e, entrada(15));
    EXPECT_EQ(t.id.back(), 9) << e;
  }
  const auto otro = qm::probab_huevos("XYZ", entrada(3));
  // Kinds 10 and 8 appear twice. An unknown element's rows are added without merging, so a kind
  // can hold more than one row.
  const std::vector<int> ids{10, 8, 40, 56, 20, 21, 10, 8};
  EXPECT_EQ(otro.id, ids);
  // The collection weights never fall to nothing.
  const auto tie = qm::probab_huevos("TIE", entrada(3, 12, 1, 0));
  const auto at = std::find(tie.id.begin(), tie.id.end(), 53) - tie.id.begin();
  // Kind 53 has weight 5 in the floor 24 table above. Here it only has to remain above zero, so
  // that it can still be drawn.
  EXPECT_GT(tie.p[static_cast<std::size_t>(at)], 0);
}

TEST(ItemSpawnTable, FireOnFloor24HasFiftyRows) {
  const auto t = qm::probab_objetos("FUE", entrada(24));
  ASSERT_EQ(t.id.size(), 50u);
  const Filas w = pesos(t, 862);
  double total = 0;
  for (const auto& [id, p] : w) total += p;
  EXPECT_NEAR(total, 862, 1e-6);
  EXPECT_EQ(w.back(), (std::pair<int, double>{37, 8}));
  EXPECT_EQ(w[9], (std::pair<int, double>{8, 15}));   // the candy stops at 15
  EXPECT_EQ(w[6], (std::pair<int, double>{87, 18}));  // the name card stops at 18
  // An unknown element still gets a table, one row shorter than fire's.
  EXPECT_EQ(qm::probab_objetos("XYZ", entrada(24)).id.size(), 49u);
}

TEST(EnemyList, BandsTakeTheHigherBandOnABound) {
  struct Caso {
    double f, L;
    int banda;
  };
  // Floor and level each give a band and the higher one wins: floor 3 is in band 1 with level 20
  // but in band 2 with level 50, and floor 200 is in band 4 even at level 1.
  for (const Caso& c :
       {Caso{1, 1, 0}, Caso{3, 20, 1}, Caso{3, 50, 2}, Caso{9, 0, 1}, Caso{45, 100, 4}, Caso{200, 1, 4}})
    EXPECT_EQ(qm::banda_enemigos(c.f, c.L), c.banda) << c.f << " " << c.L;
}

TEST(EnemyList, TotalsOfTheBands) {
  struct Caso {
    const char* e;
    double f, L;
    double total;
    std::size_t filas;
  };
  for (const Caso& c : {Caso{"AGU", 1, 1, 207, 11}, Caso{"TIE", 27, 1, 291, 16}, Caso{"OSC", 45, 99, 235, 11},
                        Caso{"XYZ", 40, 80, 112, 7}}) {
    const auto t = qm::lista_enemigos(c.e, entrada(c.f, 0, 0, 0, 0, 0, c.L));
    ASSERT_EQ(t.id.size(), c.filas) << c.e;
    EXPECT_EQ(t.id[0], 49);
    // The first row weighs 2 in every band, so its share gives away the total: 2 / 207 for the
    // first case.
    EXPECT_NEAR(t.p[0] * c.total, 2, 1e-9) << c.e;
  }
  const auto agu = qm::lista_enemigos("AGU", entrada(1));
  EXPECT_EQ(agu.id[1], 33);  // the element's decoy egg
}

TEST(WeightedPick, ADrawOfZeroTakesRowZeroAndOneJustBelowTakesTheLast) {
  const auto t = qm::lista_enemigos("FUE", entrada(1));
  // The scripted source returns the given number as its draw, which puts the pick exactly on an
  // edge of the table.
  platform::ScriptedRandom cero({0.0});
  EXPECT_EQ(qm::elegir_reparto(t, cero), 49);
  platform::ScriptedRandom casi({0.999999});
  EXPECT_EQ(qm::elegir_reparto(t, casi), t.id.back());
  // A draw equal to a running sum stays on that row.
  qm::TablaReparto dos{{1, 2}, {0.5, 0.5}};
  platform::ScriptedRandom medio({0.5});
  // The running sum after row 0 is 0.5, equal to the draw, so the pick stops there and returns 1.
  EXPECT_EQ(qm::elegir_reparto(dos, medio), 1);
}

}  // namespace
