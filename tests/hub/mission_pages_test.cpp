// The mission, Final Rescue and dragon pages: the lists' order and pages, the requirement texts as the player
// advances, the mission context a start fills, and the launch into the mission's room.
#include "hub/hub_fixture.hpp"

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "hub/hub_rules.hpp"
#include "shell/creature_figures.hpp"

namespace {

using qm::hub::Game;

struct MissionPages : test::HubTest {
  Game& open_adventures() {
    Game& h = open_hub();
    choose_entry(qm::hub::kEntAventura);
    return h;
  }
  // Missions are cell 2 of the first adventures page. The dragons come first on the second page,
  // which is why the helper below turns the page without choosing a cell.
  Game& open_missions() {
    Game& h = open_adventures();
    tap_cell(2);
    tap_accept();
    EXPECT_EQ(h.paso, Game::kMisiones);
    return h;
  }
  Game& open_dragons() {
    Game& h = open_adventures();
    tap_next();
    tap_accept();
    EXPECT_EQ(h.paso, Game::kDragones);
    return h;
  }
};

// Four completed missions open a fifth, so the second page holds a single entry. Its cell 1 would
// be index 5, which is not listed, and tapping it keeps the selection at 4.
TEST_F(MissionPages, TheListHoldsTheOpenMissionsFourAPage) {
  g().progreso.misiones_c = 4;
  Game& h = open_missions();
  EXPECT_EQ(h.sel8, 0);
  EXPECT_EQ(h.maxP8, 2);
  hub_shot("missions_list");
  tap_cell(3);
  EXPECT_EQ(h.sel8, 3);
  tap_next();
  EXPECT_EQ(h.pagina8, 1);
  EXPECT_EQ(h.sel8, 4);
  tap_cell(1);
  EXPECT_EQ(h.sel8, 4) << "mission 6 is not open yet";
  tap_next();
  EXPECT_EQ(h.pagina8, 1) << "no third page";
  tap_previous();
  EXPECT_EQ(h.sel8, 3);
  tap_back();
  // Going back returns to the adventures page with the missions entry still selected.
  EXPECT_EQ(h.paso, Game::kAventuras);
  EXPECT_EQ(h.paginaAA, 0);
  EXPECT_EQ(h.sel7, 2);
}

// With three missions completed, the fourth is listed but not done. Its silver text is therefore
// withheld, while missions 1 to 3 show theirs. The gold text needs a further mark in segunda, set
// here for mission 1 alone, so mission 2 shows silver but not gold.
TEST_F(MissionPages, RequirementsShowOnceTheMissionIsDoneAndGoldOnceSilverWasWon) {
  g().progreso.misiones_c = 3;
  Game& h = open_missions();
  // Replace the real texts with numbered ones, so an answer taken from the wrong mission's row
  // cannot match.
  for (int r = 0; r < 3; ++r) {
    h.misiones.pista1[static_cast<std::size_t>(r)] = "silver " + std::to_string(r);
    h.misiones.pista2[static_cast<std::size_t>(r)] = "gold " + std::to_string(r);
  }
  g().progreso.segunda[0] = 1;
  struct Caso {
    int mision, celda;
    const char* texto;
  };
  for (const Caso& c : {Caso{1, 2, "silver 0"}, Caso{1, 3, "gold 0"}, Caso{2, 2, "silver 1"},
                        Caso{2, 3, "Not available. Continue your adventure and come back later."},
                        Caso{4, 2, "Not available. Continue your adventure and come back later."},
                        Caso{1, 0, "Tap on the icons to check rewards and requirements."}}) {
    // Missions count from 1 and cells from 0. This works without turning pages because the four
    // listed missions fit on the first page.
    tap_cell(c.mision - 1);
    tap_accept(3);
    ASSERT_EQ(h.paso, Game::kInfoMision);
    // Each visit starts on the first cell again, whichever cell the previous mission was left on.
    EXPECT_EQ(h.sel9, 0);
    tap_cell(c.celda);
    EXPECT_EQ(h.texto_info_mision(false), c.texto) << c.mision << " " << c.celda;
    if (c.mision == 2 && c.celda == 3) hub_shot("mission_gold_unavailable");
    tap_back();
    ASSERT_EQ(h.paso, Game::kMisiones);
  }
}

TEST_F(MissionPages, TheRewardsCellShowsTheTiersAndInfoExplainsTheGoldRule) {
  Game& h = open_missions();
  tap_accept(3);
  tap_cell(1);
  EXPECT_EQ(h.titulo_info_mision(false), "Rewards");
  EXPECT_EQ(h.texto_info_mision(false), h.misiones.recompensas[0]);
  hub_shot("mission_rewards");
  tap_accept(1);
  EXPECT_EQ(h.paso, Game::kReglaMision);
  EXPECT_EQ(p().ok, 1) << "the rule page leaves the gate open";
  hub_shot("mission_rule");
  // Leaving the rule page returns to the cell it was opened from.
  tap_left(1);
  EXPECT_EQ(h.paso, Game::kInfoMision);
  EXPECT_EQ(h.sel9, 1);
}

TEST_F(MissionPages, StartingMission3FillsItsContextAndTheLaunchGoesToItsRoom) {
  // The launch goes to a room of this name, so add an empty one if the engine does not have it
  // yet.
  if (!t->engine().has_room("Mision3")) t->engine().add_room({"Mision3", 60, {}});
  g().progreso.misiones_c = 5;
  Game& h = open_missions();
  // What a mission left behind until the next launch.
  g().mision.b_usados = 4;
  g().mision.p_usadas = 2;
  tap_cell(2);
  tap_accept(3);
  hub_shot("mission_info");
  tap_accept(3);
  ASSERT_EQ(h.paso, Game::kLanzaMision);
  ASSERT_NE(t->find<qm::MascotaP>(), nullptr);
  // Held by reference, so the checks after the launch see the context as it is then and not a copy
  // from before.
  const qm::ContextoMision& m = g().mision;
  EXPECT_EQ(m.mision_actual, 3);
  // The three arrays run side by side. The second reward, for instance, is the entry with reco 0,
  // reco_tipo 1 and an amount of 25000.
  EXPECT_EQ(m.reco, (std::array<double, 3>{43, 0, 32}));
  EXPECT_EQ(m.reco_tipo, (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(m.reco_cantidad, (std::array<double, 3>{10, 25000, 1}));
  EXPECT_EQ(m.b_usados, 4) << "the counters wait for the launch";
  hub_shot("mission_launch");

  tap_left();
  EXPECT_EQ(h.paso, Game::kInfoMision);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  tap_accept(3);
  // Let the clock move on between opening the launch page and confirming, so a start time taken
  // too early would not match.
  t->clock().advance_minutes(2);
  tap_right(1);
  EXPECT_EQ(m.b_usados, 0);
  EXPECT_EQ(m.p_usadas, 0);
  EXPECT_EQ(m.inicio_mision, qm::ahora_minutos(t->clock()));
  EXPECT_EQ(t->engine().room(), "Mision3");
}

// Ten completed missions open the rescue, which follows them as number 11. Its third reward is an
// egg whose kind comes from the player's zone: zone 2 gives kind 62.
TEST_F(MissionPages, TheFinalRescueStartsMission11WithTheZonesEgg) {
  g().progreso.misiones_c = 10;
  g().ficha.qzone = 2;
  Game& h = open_adventures();
  tap_cell(3);
  tap_accept();
  ASSERT_EQ(h.paso, Game::kFinal);
  hub_shot("final_rescue");
  tap_cell(1);
  hub_shot("final_rescue_rewards");
  tap_accept(3);
  EXPECT_EQ(h.paso, Game::kFinal) << "the rewards cell has no accept";
  tap_cell(0);
  tap_accept(3);
  ASSERT_EQ(h.paso, Game::kLanzaFinal);
  EXPECT_EQ(g().mision.mision_actual, 11);
  EXPECT_EQ(g().mision.reco[2], 62);
  EXPECT_EQ(g().mision.reco_tipo[2], 2);
  tap_left();
  EXPECT_EQ(h.paso, Game::kFinal);
}

// Dragons are numbered after the ten missions and the rescue, so dragon 1 is mission 12. Fifteen
// completed list 15 - 10 = 5 dragons, which take two pages.
TEST_F(MissionPages, TheDragonListStartsDragon1AsMission12) {
  g().progreso.misiones_c = 15;
  Game& h = open_dragons();
  EXPECT_EQ(h.maxP84, 2);
  hub_shot("dragons_list");
  tap_next();
  EXPECT_EQ(h.sel8, 4);
  tap_previous();
  EXPECT_EQ(h.sel8, 3);
  tap_cell(0);
  tap_accept(3);
  ASSERT_EQ(h.paso, Game::kInfoDragon);
  EXPECT_EQ(h.titulo_info_mision(true), "Dragon 1");
  tap_cell(3);
  EXPECT_EQ(h.texto_info_mision(true), "Not available. Continue your adventure and come back later.");
  tap_cell(0);
  tap_accept(3);
  ASSERT_EQ(h.paso, Game::kLanzaDragon);
  EXPECT_EQ(g().mision.mision_actual, 12);
  EXPECT_EQ(g().mision.reco_cantidad[0], 160000);
  // Three steps out: from the launch to the dragon's info, then to the list, then to the
  // adventures, where the second page and the dragons entry are still selected.
  tap_left();
  tap_back();
  tap_back();
  EXPECT_EQ(h.paso, Game::kAventuras);
  EXPECT_EQ(h.paginaAA, 1);
  EXPECT_EQ(h.sel7, 4);
}

// Fitness is checked again at each accept and not remembered from the page before. A tiredness of
// 85 stops the list from opening a mission, and later stops the start from the info page. The rule
// page opened from cell 2 does not ask for it.
TEST_F(MissionPages, AnUnfitCreatureCannotStartButInfoStillWorks) {
  g().progreso.misiones_c = 2;
  Game& h = open_missions();
  slot(1).cansancio = 85;
  tap_accept(3);
  EXPECT_EQ(h.paso, Game::kMisiones);
  hub_shot("missions_unfit");
  slot(1).cansancio = 10;
  tap_accept(3);
  ASSERT_EQ(h.paso, Game::kInfoMision);
  slot(1).cansancio = 85;
  tap_accept(3);
  EXPECT_EQ(h.paso, Game::kInfoMision);
  tap_cell(2);
  tap_accept(1);
  EXPECT_EQ(h.paso, Game::kReglaMision);
}

}  // namespace
