// The Tower of Time: floors alike for every player, the monsters and their levels, the time allowed, and the
// controller's countdown and stairs.
#include <gtest/gtest.h>

#include <set>

#include "battle/run_dialogs.hpp"
#include "battle/run_menus.hpp"
#include "data/tower_monster_list.hpp"
#include "dungeon/run_fixture.hpp"
#include "dungeon/tower_controller.hpp"
#include "dungeon/tower_floor.hpp"
#include "platform/random.hpp"

namespace {

// Checks the Tower of Time at two levels: the functions that compute a floor, draw a monster and
// set the time limit, then the controller running them inside a room. The function tests need no
// room and compare results with fixed bounds or with a second call. The controller tests enter
// "Torre" through the run fixture, advance frames and compare the live monsters, clock and stairs
// with what the functions return for the same floor. The floor number has to be in the progress
// before the room is entered.
TEST(TowerFloor, TheSameNumberAlwaysGivesTheSameFloor) {
  for (int f : {1, 2, 17, 35, 50}) {
    const qm::PisoTorre a = qm::generar_torre(f), b = qm::generar_torre(f);
    EXPECT_EQ(a.escalera, b.escalera) << f;
    EXPECT_EQ(a.inicio, b.inicio) << f;
    EXPECT_EQ(a.muros, b.muros) << f;
    EXPECT_EQ(a.monstruos, b.monstruos) << f;
    EXPECT_NE(a.escalera, a.inicio) << f;
  }
  // Different floors are different caves.
  EXPECT_NE(qm::generar_torre(1).lista, qm::generar_torre(2).lista);
}

TEST(TowerFloor, MonstersAndLevelsFollowTheFloor) {
  const auto lista = qm::data::tower_monsters();
  // Floor 1 may draw only from the first six entries of the list, so the list's order is part of
  // the rule.
  const std::set<int> primeros(lista.begin(), lista.begin() + 6);
  const qm::PisoTorre uno = qm::generar_torre(1);
  EXPECT_LE(uno.monstruos.size(), 3u);
  for (const auto& m : uno.monstruos) {
    EXPECT_TRUE(primeros.count(m.kind)) << m.kind;
    EXPECT_GE(m.nv, 1);
    EXPECT_LE(m.nv, 6);
  }
  const qm::PisoTorre cincuenta = qm::generar_torre(50);
  EXPECT_LE(cincuenta.monstruos.size(), 25u);
  EXPECT_GE(cincuenta.monstruos.size(), 20u);
  for (const auto& m : cincuenta.monstruos) {
    // Levels on floor 50 stay within 88 to 95, against 1 to 6 on floor 1.
    EXPECT_GE(m.nv, 88);
    EXPECT_LE(m.nv, 95);
  }
}

TEST(TowerFloor, SpecialsOnlyFromFloor35) {
  const auto esp = qm::data::tower_specials();
  const std::set<int> especiales(esp.begin(), esp.end());
  // A fixed seed makes the draws repeat from run to run, so the share measured below does not vary
  // by chance.
  platform::Random rnd(3);
  int vistos = 0;
  const int n = 6000;
  for (int f = 1; f <= 34; ++f)
    for (int k = 0; k < 50; ++k) EXPECT_FALSE(especiales.count(qm::get_enemigo_torre(f, rnd)));
  for (int k = 0; k < n; ++k) vistos += especiales.count(qm::get_enemigo_torre(40, rnd)) ? 1 : 0;
  // The tolerance accepts from 840 to 1200 specials in 6000 draws. The cast keeps the division
  // from being done on integers.
  EXPECT_NEAR(vistos / static_cast<double>(n), 0.17, 0.03);
  // The window of the list moves up with the floor.
  for (int k = 0; k < 200; ++k) {
    const int kind = qm::get_enemigo_torre(10, rnd);
    const auto lista = qm::data::tower_monsters();
    // The position in the list, not the kind's number, is what the window limits: floor 10 draws
    // from indices 3 to 15. A kind absent from the list would give the list's size as its index.
    const auto at = std::find(lista.begin(), lista.end(), kind) - lista.begin();
    EXPECT_GE(at, 3);
    EXPECT_LE(at, 15);
  }
}

TEST(TowerFloor, TheTimeAllowedFollowsTheMonstersPlaced) {
  struct Caso {
    int piso, monstruos, segundos;
    const char* texto;
  };
  // The limit depends on both arguments: on floor 1, three monsters give 358 s (5 * 60 + 58) and
  // two give 300 s, so the third is worth 58 s.
  for (const Caso& c : {Caso{1, 3, 358, "05:58"}, Caso{10, 7, 565, "09:25"}, Caso{50, 25, 1140, "19:00"},
                        Caso{1, 2, 183 + 117, "05:00"}}) {
    EXPECT_EQ(qm::tiempo_torre(c.piso, c.monstruos), c.segundos) << c.piso;
    EXPECT_EQ(qm::tiempo_texto(c.segundos), c.texto);
  }
  EXPECT_EQ(qm::tiempo_texto(0), "00:00");
}

// A floor is generated between two draws from the game's generator, and the second draw must not
// repeat the first.
TEST(TowerFloor, ALaterDrawIsNotTiedToTheFloor) {
  auto t = test::start_game({.seed = 5});
  t->enter_blank_room();
  const double antes = t->game().random().unit();
  (void)qm::generar_torre(7);
  const double despues = t->game().random().unit();
  EXPECT_NE(antes, despues);
}

// ---- The controller

struct Tower : test::RunTest {
  // Looks the controller up on every call and dereferences the result, so "Torre" must have been
  // entered first.
  qm::CTRL_Tower& ctrl() { return *t->find<qm::CTRL_Tower>(); }
};

TEST_F(Tower, TheFloorIsBuiltCountedAndTimed) {
  g().progreso.piso_torre = 10;
  enter("Torre", 1);
  EXPECT_EQ(ctrl().listo, 0);
  shot("tower_loading");
  t->advance(2);
  // Building is not finished on entry: listo goes from 0 to 1 in the frames after it. The checks
  // below need the monsters in place, so the test stops here if it is still 0.
  ASSERT_EQ(ctrl().listo, 1);
  const int n = t->engine().count<qm::Enemigo>();
  EXPECT_EQ(g().encuentro.porderrotar, n);
  // The limit comes from the monsters really standing in the room, so it has to be set after they
  // are counted.
  EXPECT_EQ(ctrl().t_restante, qm::tiempo_torre(10, n));
  for (const qm::Enemigo* e : t->engine().all<qm::Enemigo>()) EXPECT_GT(e->nv, 0);
  const qm::M_Dungeon& a = avatar();
  const qm::PisoTorre p = qm::generar_torre(10);
  // The floor gives cells and the avatar stands in pixels, 24 to a cell: column 5 would be x =
  // 120.
  EXPECT_EQ(a.x, p.inicio.c * 24);
  EXPECT_EQ(a.y, p.inicio.r * 24);
  EXPECT_EQ(t->find<qm::PuertaT>()->enable, 0);
  t->advance(3);
  shot("tower_walk");
}

TEST_F(Tower, TheCountdownRunsPausesAndEndsInTheTimeOutRoom) {
  enter("Torre", 3);
  const int t0 = ctrl().t_restante;
  // Twenty frames make one second of the countdown.
  t->advance(20);
  EXPECT_EQ(ctrl().t_restante, t0 - 1);
  // The pause menu stops the clock.
  t->engine().create<qm::GoHomeT>(0, 0);
  t->advance(100);
  EXPECT_EQ(ctrl().t_restante, t0 - 1);
  t->engine().destroy_all<qm::GoHomeT>();
  // Only one more second goes after the menu closes, so the hundred paused frames are not charged
  // afterwards.
  t->advance(10);
  EXPECT_EQ(ctrl().t_restante, t0 - 2);
  // The last second: 00:00 stays a second, then the time is out.
  ctrl().t_restante = 1;
  t->advance(20);
  EXPECT_EQ(ctrl().str_restante, "00:00");
  EXPECT_TRUE(t->engine().room_is("Torre"));
  t->advance(21);
  EXPECT_TRUE(t->engine().room_is("FinTiempo"));
  EXPECT_EQ(g().progreso.piso_torre, 1);
  ASSERT_NE(t->find<qm::FalloTiempo>(), nullptr);
  t->advance(2);
  shot("tower_time_out");
}

TEST_F(Tower, TheStairsOpenWhenTheLastMonsterFalls) {
  enter("Torre", 3);
  t->engine().destroy_all<qm::Enemigo>();
  t->advance(1);
  // The recount is called by hand, so the test need not wait for its timer. It must follow the
  // destruction, since it is the recount that has to find no monsters and enable the stairs.
  ctrl().on_timer(qm::CTRL_Tower::kTimerRecuento);
  EXPECT_EQ(g().encuentro.porderrotar, 0);
  EXPECT_EQ(t->find<qm::PuertaT>()->enable, 1);
}

}  // namespace
