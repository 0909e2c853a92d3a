// The mission table: the same levels, rooms and tiers in both languages, the texts of the rewards, and the Final
// Rescue's egg by zone and by whether it was received.
#include "dungeon/mission_table.hpp"

#include <gtest/gtest.h>

#include "data/mission_table.hpp"
#include "engine/engine.hpp"
#include "shell/item_table.hpp"
#include "support/game_harness.hpp"

namespace {

// Loads the mission table in one language or the other and compares the results. Each load also
// refills the item table in that language, because the reward texts take item names from it. The
// tables are separate values, so one stays valid after the next load, but the globals hold the
// last language loaded.
struct Missions : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game();
  qm::Globals& g() { return t->globals(); }
  qm::TablaMisiones en(int qlang) {
    g().config.qlang = qlang;
    qm::ob_start(g().objetos, qlang, 0);
    return qm::carga_misiones(g());
  }
};

TEST_F(Missions, BothLanguagesShareLevelsRoomsAndTiers) {
  const qm::TablaMisiones es = en(0), en_ = en(1);
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(es.nvmin[i], en_.nvmin[i]);
    EXPECT_EQ(es.rmision[i], en_.rmision[i]);
    EXPECT_EQ(es.rec_n[i], en_.rec_n[i]);
    EXPECT_EQ(es.rec_tipo[i], en_.rec_tipo[i]);
    EXPECT_EQ(es.rec_cantidad[i], en_.rec_cantidad[i]);
    // Row 10 is the Final Rescue, since row 0 is mission 1. Its reward depends on the player, so
    // it has a test of its own.
    if (i != 10) {
      EXPECT_NE(es.descmi[i], en_.descmi[i]) << i;
      EXPECT_FALSE(es.pista1[i].empty()) << i;
      EXPECT_FALSE(en_.pista2[i].empty()) << i;
      EXPECT_TRUE(t->engine().has_room(es.rmision[i])) << es.rmision[i];
    }
  }
  EXPECT_EQ(es.rmision[0], "Mision1");
  EXPECT_EQ(es.nvmin[19], 92);
  EXPECT_EQ(es.rec_n[19][2], 22);
  EXPECT_EQ(es.rec_cantidad[19][2], 5);
}

TEST_F(Missions, TheRewardTextNamesEachTier) {
  const qm::TablaMisiones es = en(0);
  // Must be read before the English load below, which replaces the item names.
  const std::string tema = qm::ob_info(g().objetos, 10).nombre;
  EXPECT_EQ(es.recompensas[0], "· Normal: 10000 mon.#· Plata: Pócima M (x2)#· Oro: " + tema);
  const qm::TablaMisiones en_ = en(1);
  EXPECT_EQ(en_.recompensas[1],
            "· Normal: 15000 coins.#· Silver: " + qm::ob_info(g().objetos, 24).nombre + "#· Gold: Rare egg");
  EXPECT_NE(en_.recompensas[18].find("Epic egg"), std::string::npos);
}

TEST_F(Missions, TheFinalRescuesEggFollowsTheZoneAndItsTextTheEggReceived) {
  for (int zona : {0, 1, 2}) {
    g().ficha.qzone = zona;
    // The egg's number moves with the zone: zone 2 gives 62.
    EXPECT_EQ(en(1).rec_n[10][2], 60 + zona);
  }
  // The loop has left the zone at 2, so this is that zone's egg.
  EXPECT_EQ(en(1).recompensas[10], "· Epic Morvel egg.");
  // Once the egg has been received, the text offers coins instead, in either language.
  g().progreso.final_mision_egg_got = 1;
  EXPECT_EQ(en(1).recompensas[10], "· 150000 coins.");
  EXPECT_EQ(en(0).recompensas[10], "· 150000 monedas.");
}

}  // namespace
