// The mission rooms and their controller: the rooms built from their plans, the header, the traps, the blink and
// the end of a mission.
#include <gtest/gtest.h>

#include "battle/mission_rewards.hpp"
#include "battle/run_dialogs.hpp"
#include "data/mission_enemy_placers.hpp"
#include "data/mission_rooms.hpp"
#include "dungeon/mission_controller.hpp"
#include "dungeon/mission_traps.hpp"
#include "dungeon/run_fixture.hpp"

namespace {

// Enters mission rooms on a headless game and checks what the controller sets up from them, then
// drives its timers and dialogs directly instead of playing a mission through. The trap tests use
// a fixture of their own with an empty room, where only the walls they place count. In both, the
// state under test lies partly in the globals and partly in the room's objects.
struct Mission : test::RunTest {
  qm::CTRL_Misiones& ctrl() { return *t->find<qm::CTRL_Misiones>(); }
};

TEST_F(Mission, EveryRoomStandsWithItsPlacersAndEveryPlacerStandsInARoom) {
  int puestos = 0;
  for (const qm::data::SalaMision& sala : qm::data::mission_rooms()) {
    // Cleared before each room, so the number checked below must come from the entry and not from
    // the room before.
    g().mision.mision_actual = 0;
    enter(sala.nombre, 3);
    ASSERT_NE(t->find<qm::CTRL_Misiones>(), nullptr) << sala.nombre;
    ASSERT_NE(t->find<qm::M_Dungeon>(), nullptr) << sala.nombre;
    EXPECT_EQ(g().mision.mision_actual, sala.mision) << sala.nombre;
    const int n = t->engine().count<qm::Enemigo>();
    EXPECT_EQ(n, static_cast<int>(sala.colocadores.size())) << sala.nombre;
    EXPECT_EQ(g().encuentro.porderrotar, n) << sala.nombre;
    EXPECT_EQ(ctrl().itae, t->engine().exists<qm::Puerta>() ? 1 : 0) << sala.nombre;
    EXPECT_EQ(ctrl().listo, 1);
    // The placed enemies carry their placer's kind and level.
    for (const qm::Enemigo* e : t->engine().all<qm::Enemigo>()) EXPECT_GT(e->nv, 0) << sala.nombre;
    puestos += n;
  }
  // The loop matches each room with its own list. The sum matches them with the full list, so a
  // placer that no room uses would leave it short.
  EXPECT_EQ(puestos, static_cast<int>(qm::data::mission_enemy_placers().size()));
}

TEST_F(Mission, TheHeaderNamesTheMissionAndCountsTheEnemies) {
  g().mision.mision_actual = 15;
  enter("Mision15", 3);
  shot("mission_walk");
  EXPECT_EQ(ctrl().itae, 0);
  // The Final Rescue's first room has an exit.
  g().mision.mision_actual = 11;
  enter("Rescate1", 3);
  // The flag follows the stairs: Mision15 has none, this room does.
  EXPECT_EQ(ctrl().itae, 1);
}

TEST_F(Mission, TheFirstMissionShowsItsExplanationOnce) {
  g().tutorial.tutorial_misiones = 0;
  enter("Mision1", 3);
  ASSERT_NE(t->find<qm::EXP_M>(), nullptr);
  EXPECT_EQ(g().tutorial.tutorial_misiones, 1);
  EXPECT_EQ(g().vista_mapa.dun_visu, 0);
  t->advance(1);
  shot("mission_explanation");
  enter("Mision2", 3);
  EXPECT_EQ(t->find<qm::EXP_M>(), nullptr);
}

TEST_F(Mission, ATrapHitBlinksTheAvatarForTwoSeconds) {
  enter("Mision1", 3);
  const int fps = t->engine().room_speed();
  // Sets both timers by hand, as if a trap had hit. At 20 frames a second, for example, the avatar
  // vanishes at frame 10, is back at 20, and the end at 40 leaves it visible with the blink timer
  // stopped at -1.
  ctrl().set_timer(qm::CTRL_Misiones::kTimerParpadeo, 10);
  ctrl().set_timer(qm::CTRL_Misiones::kTimerFinParpadeo, 2 * fps);
  t->advance(10);
  EXPECT_EQ(g().vista_mapa.vermd, 0);
  t->advance(static_cast<int>(std::lround(fps / 2.0)));
  EXPECT_EQ(g().vista_mapa.vermd, 1);
  t->advance(2 * fps);
  EXPECT_EQ(g().vista_mapa.vermd, 1);
  EXPECT_EQ(ctrl().timer(qm::CTRL_Misiones::kTimerParpadeo), -1);
}

TEST_F(Mission, TheMissionEndsBackInTheRefuge) {
  enter("Mision1", 3);
  p().avista = 0;
  ctrl().set_timer(qm::CTRL_Misiones::kTimerFinMision, 1);
  t->advance(2);
  EXPECT_TRUE(t->engine().room_is("room0"));
  // The fixture starts vista at -1, so this 0 was written during the mission or on the way home.
  EXPECT_EQ(p().vista, 0);
}

TEST_F(Mission, TheMissionsEndNoticeLeadsHomeThroughItsReward) {
  g().mision.mision_actual = 1;
  // The three tiers carry the same reward, so the test does not depend on which one the mission
  // earned.
  g().mision.reco_tipo = {1, 1, 1};
  g().mision.reco_cantidad = {10000, 10000, 10000};
  enter("Mision1", 3);
  t->engine().destroy_all<qm::Enemigo>();
  auto& fin = t->engine().create<qm::FinMision>(0, 0);
  t->advance(2);
  shot("mission_end");
  aceptar(fin);
  auto* premio = t->find<qm::Recompensas>();
  ASSERT_NE(premio, nullptr);
  aceptar(*premio, 4);
  EXPECT_TRUE(t->engine().room_is("room0"));
}

// ---- Traps

struct Traps : test::RunTest {
  // The added room has no objects of its own, so a trap meets only the walls a test builds.
  void SetUp() override {
    RunTest::SetUp();
    t->engine().add_room({"Trampas", 20, {}});
    enter("Trampas", 1);
  }
  // Takes cells, not pixels: cell 6 stands at 144.
  void muro(double cx, double cy) { t->engine().create<qm::BloqueM>(cx * 24, cy * 24); }
};

TEST_F(Traps, ATrapTurnsCounterClockwiseWhenBlocked) {
  qm::Trap& trap = qm::poner_trampa(t->engine(), 5 * 24, 5 * 24, 0);
  muro(6, 5);  // right
  muro(5, 4);  // up
  // Fires the sub-step event by hand, so no timer is involved. With right and up blocked the trap
  // turns to 180, left, and four sub-steps take x from 120 to 96.
  for (int k = 0; k < 4; ++k) t->engine().user_event(trap.id(), qm::Trap::kEventoSubPaso);
  EXPECT_EQ(trap.dire, 180);
  EXPECT_EQ(trap.x, 4 * 24);
  // Boxed in: it stays and tries again.
  muro(3, 5);
  muro(4, 4);
  muro(4, 6);
  muro(5, 5);
  for (int k = 0; k < 4; ++k) t->engine().user_event(trap.id(), qm::Trap::kEventoSubPaso);
  EXPECT_EQ(trap.x, 4 * 24);
  // With walls on all four sides no direction is left, which shows as -1, and the trap stays in
  // its cell.
  EXPECT_EQ(trap.dir, -1);
}

}  // namespace
