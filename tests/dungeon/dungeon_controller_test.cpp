// The daily dungeon's controller: entry on a new day or the same day, resuming the floor left, the first visit,
// the secret floor, the pause, and a whole floor walked to its stairs.
#include "dungeon/dungeon_controller.hpp"

#include <deque>
#include <map>
#include <set>

#include "battle/battle.hpp"
#include "battle/run_dialogs.hpp"
#include "battle/run_menus.hpp"
#include "dungeon/run_fixture.hpp"
#include "save/floor_file_names.hpp"
#include "save/floor_files.hpp"
#include "shell/item_table.hpp"

namespace {

// Drives the daily dungeon on a headless game: a test sets the shared globals, enters the Dungeon
// room, lets frames pass and reads back the globals, the objects in the room and the saved floor
// files. The fixture dates the run as today, so an entry counts as the same day unless a test
// writes an older date first. Leaving goes through a blank room, so the next entry has to build or
// reload the floor. Objects are looked up again after a room change, because the earlier ones
// belong to the room that was left.
struct Dungeon : test::RunTest {
  qm::CTRL_Dungeon& ctrl() { return *t->find<qm::CTRL_Dungeon>(); }
  void SetUp() override {
    RunTest::SetUp();
    // The item table goes in after the base SetUp, since g() reaches into the game that SetUp
    // creates. Language 1 is English.
    qm::ob_start(g().objetos, 1, 0);
  }
  void leave() { t->enter_blank_room(); }
  // Coin positions as a set, so two floors compare equal whatever order their coins were created
  // in. Values are not compared.
  std::set<std::pair<double, double>> monedas() {
    std::set<std::pair<double, double>> out;
    for (const qm::Moneda* m : t->engine().all<qm::Moneda>()) out.insert({m->x, m->y});
    return out;
  }
};

TEST_F(Dungeon, EntryBuildsAFloorPlacesTheAvatarAndOpensTheWalk) {
  enter("Dungeon", 1);
  // One frame after entry the floor is still loading: the controller is not ready and the map
  // stays hidden. Three more frames finish it.
  EXPECT_EQ(ctrl().listo, 0);
  EXPECT_EQ(g().vista_mapa.dun_visu, 0);
  shot("dungeon_loading");
  t->advance(3);
  EXPECT_EQ(ctrl().listo, 1);
  const qm::M_Dungeon& a = avatar();
  EXPECT_EQ(a.x, ctrl().ini_mx);
  // The scroll puts the avatar at 132 on the screen: at map x 240, desX is -108 and 240 - 108 =
  // 132.
  EXPECT_EQ(g().vista_mapa.desX, 132 - a.x);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(g().vista_mapa.dun_visu, 1);
  EXPECT_EQ(ctrl().mostfl, 1);
  EXPECT_EQ(g().jornada.record_hoy, 1);
  EXPECT_TRUE(t->save().exists(qm::kDungeonMapFile));
  EXPECT_TRUE(t->save().exists(qm::kDungeonDataFile));
  EXPECT_EQ(g().jornada.pisoTimeRecord, 20240305);
  t->advance(2);
  shot("dungeon_walk");
}

TEST_F(Dungeon, ANewDayDropsTheUnpaidCoinsAndStartsAgainOnFloorOne) {
  // The day before the test clock's date. It outweighs FloorRemember, which would otherwise ask
  // for the old floor.
  g().jornada.pisoTimeRecord = 20240304;
  g().jornada.piso = 7;
  g().jornada.record_hoy = 7;
  g().jornada.FloorRemember = 1;
  g().aventura.mon_ac = 500;
  g().ficha.monedero = 100;
  // Not a readable map, only a marker: if the text is gone at the end, the new floor has
  // overwritten the file.
  t->save().write(qm::kDungeonMapFile, "yesterday's");
  enter("Dungeon", 5);
  EXPECT_EQ(g().aventura.mon_ac, 0);
  EXPECT_EQ(g().ficha.monedero, 100);
  EXPECT_EQ(g().jornada.piso, 1);
  EXPECT_EQ(g().jornada.record_hoy, 1);
  EXPECT_EQ(g().jornada.lastf, 20240305);
  EXPECT_NE(*t->save().read(qm::kDungeonMapFile), "yesterday's");
}

TEST_F(Dungeon, TheSameDayResumesTheFloorLeftAndAMissingFileMakesANewOne) {
  enter("Dungeon", 5);
  const std::string id = g().estado_piso.dungeonCode;
  const auto antes = monedas();
  leave();
  // Resuming takes both values: a floor remembered and no new one requested. The same code and the
  // same coin positions then prove that the floor was read back.
  g().jornada.FloorRemember = 1;
  g().jornada.FloorGeneration = 0;
  enter("Dungeon", 5);
  EXPECT_EQ(g().estado_piso.dungeonCode, id);
  EXPECT_EQ(monedas(), antes);
  leave();
  // The map file stays in place, so losing the data file alone is enough to force a new floor.
  t->save().remove(qm::kDungeonDataFile);
  enter("Dungeon", 5);
  EXPECT_NE(g().estado_piso.dungeonCode, id);
  // Going up a floor always makes a new one.
  const std::string otro = g().estado_piso.dungeonCode;
  leave();
  g().jornada.FloorGeneration = 1;
  enter("Dungeon", 5);
  EXPECT_NE(g().estado_piso.dungeonCode, otro);
}

TEST_F(Dungeon, TheFirstVisitShowsTheExplanationOnce) {
  g().tutorial.tutorial_dungeon = 0;
  enter("Dungeon", 5);
  ASSERT_NE(t->find<qm::EXP_D>(), nullptr);
  // The flag is set when the explanation appears, not on its OK: the test leaves without closing
  // it and still finds none on the second entry.
  EXPECT_EQ(g().tutorial.tutorial_dungeon, 1);
  EXPECT_EQ(g().vista_mapa.dun_visu, 0);
  shot("dungeon_explanation");
  leave();
  enter("Dungeon", 5);
  EXPECT_EQ(t->find<qm::EXP_D>(), nullptr);
}

TEST_F(Dungeon, ASecretFloorDrawsItsCurtainThenHandsTheFloorBack) {
  g().tutorial.tutorial_dungeon = 0;
  // Floor 7 can be secret, while floor 1 and the legendary floors never are. FloorGeneration then
  // makes this entry generate a floor instead of loading one.
  g().jornada.piso = 7;
  g().jornada.record_hoy = 7;
  g().aventura.pisoS = 1;
  g().jornada.FloorGeneration = 1;
  enter("Dungeon", 5);
  EXPECT_EQ(g().estado_piso.enPisoS, 1);
  ASSERT_NE(t->find<qm::AvisoSP>(), nullptr);
  EXPECT_EQ(t->find<qm::EXP_D>(), nullptr);  // it waits for an ordinary floor
  EXPECT_EQ(g().progreso.secret_floors_found, 1);
  EXPECT_EQ(t->engine().count<qm::Enemigo>(), 0);
  t->advance(36);
  EXPECT_EQ(t->find<qm::AvisoSP>()->des, 21);
  shot("dungeon_secret_curtain");
  t->advance(120);
  // The curtain removes itself when it is done, so it is looked up anew at each check instead of
  // being kept in a pointer.
  EXPECT_EQ(t->find<qm::AvisoSP>(), nullptr);
  t->advance(3);
  EXPECT_EQ(g().vista_mapa.dun_visu, 1);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(ctrl().mostfl, 1);
}

TEST_F(Dungeon, BackFromAPauseAnUnfitCreatureIsSentHomeButNotDuringABattle) {
  enter("Dungeon", 5);
  g().refugio.slot[0].cansancio = 90;
  // The creature is already too tired here, so the battle flag alone holds the notice back. The
  // same pause is repeated below with the flag cleared.
  g().encuentro.batalla = 1;
  t->pause();
  t->advance(1);
  t->resume();
  t->advance(2);
  EXPECT_EQ(t->find<qm::AvisoVolver>(), nullptr);
  g().encuentro.batalla = 0;
  t->pause();
  t->advance(1);
  t->resume();
  t->advance(2);
  ASSERT_NE(t->find<qm::AvisoVolver>(), nullptr);
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(g().vista_mapa.dun_visu, 0);
  t->advance(1);
  shot("dungeon_unfit");
  // Its OK keeps the floor and goes home without paying the run's coins.
  g().aventura.mon_ac = 300;
  // The purse is read before the OK and must come out equal: the 300 coins set above are not added
  // to it.
  const double bolsa = g().ficha.monedero;
  aceptar(*t->find<qm::AvisoVolver>(), 3);
  EXPECT_TRUE(t->engine().room_is("room0"));
  EXPECT_EQ(g().ficha.monedero, bolsa);
}

TEST_F(Dungeon, ATouchedMonsterOpensTheBattleOverTheMapAndTheFloorIsSavedWithoutIt) {
  enter("Dungeon", 5);
  const int antes = t->engine().count<qm::Enemigo>();
  ASSERT_GT(antes, 0);
  qm::Enemigo* e = t->engine().all<qm::Enemigo>()[0];
  // It walks into the avatar.
  e->x = avatar().x;
  e->y = avatar().y;
  t->advance(1);
  ASSERT_NE(t->find<qm::Batalla>(), nullptr);
  EXPECT_EQ(g().encuentro.batalla, 1);
  // Waits until the battle has drawn itself, for at most 200 frames, so a battle that never does
  // so ends in a failed check and not in an endless loop.
  for (int i = 0; i < 200 && t->find<qm::Batalla>()->dibujaya == 0; ++i) t->advance(1);
  EXPECT_FALSE(avatar().active());
  const auto d =
      qm::leer_dungeondata(*t->save().read(qm::kDungeonDataFile), t->game().settings.get("salt.dungeondata"));
  ASSERT_TRUE(d);
  // The touched monster is left out of the saved list, while the total keeps counting it: with 5
  // on the map, 4 are saved and all_monsters remains at the number created.
  EXPECT_EQ(static_cast<int>(d->monsters.size()), antes - 1);
  EXPECT_EQ(d->all_monsters, g().estado_piso.ene_creados);
  t->advance(2);
  shot("dungeon_battle");
}

// A whole floor: the shortest way to the stairs over the floor's free cells, walked by the arrow keys.
TEST_F(Dungeon, AFloorWalkedToItsStairsLeadsUpToTheNext) {
  enter("Dungeon", 5);
  // The monsters would fight on the way; the walk is the map's.
  t->engine().destroy_all<qm::Enemigo>();
  const qm::Puerta* escalera = t->find<qm::Puerta>();
  ASSERT_NE(escalera, nullptr);
  // Cells are 24 pixels wide, so stairs at x 480 stand in column 20.
  const int destino_c = static_cast<int>(escalera->x / 24), destino_r = static_cast<int>(escalera->y / 24);
  // Tests the middle of the cell, after the bounds. Stairs do not block the avatar, so the target
  // cell counts as free too.
  auto libre = [&](int r, int c) {
    return r >= 0 && c >= 0 && r < 35 && c < 35 && !qm::bloquea_avatar(t->engine(), c * 24 + 12, r * 24 + 12);
  };
  const int r0 = static_cast<int>(avatar().y / 24), c0 = static_cast<int>(avatar().x / 24);
  // Maps each reached cell to the one it was reached from, and so doubles as the visited set. The
  // start points to itself.
  std::map<std::pair<int, int>, std::pair<int, int>> de;
  std::deque<std::pair<int, int>> cola{{r0, c0}};
  de[{r0, c0}] = {r0, c0};
  // A breadth-first search: cells leave the queue in order of distance, so the first time the
  // stairs are reached is by a shortest way.
  while (!cola.empty() && !de.count({destino_r, destino_c})) {
    auto [r, c] = cola.front();
    cola.pop_front();
    for (auto [dr, dc] : {std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 0}})
      if (libre(r + dr, c + dc) && !de.count({r + dr, c + dc})) {
        de[{r + dr, c + dc}] = {r, c};
        cola.push_back({r + dr, c + dc});
      }
  }
  ASSERT_TRUE(de.count({destino_r, destino_c})) << "the stairs are always reachable";
  std::vector<std::pair<int, int>> camino;
  // Follows the links back from the stairs. The start is left out, so the list holds only cells to
  // step into.
  for (std::pair<int, int> k{destino_r, destino_c}; k != std::pair{r0, c0}; k = de[k]) camino.push_back(k);
  std::reverse(camino.begin(), camino.end());

  int r = r0, c = c0;
  for (auto [nr, nc] : camino) {
    // A found egg or item is acknowledged on the way.
    for (int k = 0; k < 3; ++k)
      if (auto* d = t->find<qm::AvisoRun>()) {
        t->advance(1);
        aceptar(*d, 4);
      }
    // Neighbouring path cells differ in one coordinate only, so what is left after right, left and
    // up is down.
    const engine::Key k = nc > c   ? engine::Key::Right
                          : nc < c ? engine::Key::Left
                          : nr < r ? engine::Key::Up
                                   : engine::Key::Down;
    t->key(k);
    t->advance(5);
    // One key press carries the avatar a full cell within five frames. A blocked step stops the
    // test here, as the later keys would no longer fit its position.
    ASSERT_EQ(avatar().x, nc * 24);
    ASSERT_EQ(avatar().y, nr * 24);
    r = nr;
    c = nc;
  }
  auto* subir = t->find<qm::SubirPiso>();
  ASSERT_NE(subir, nullptr);
  t->advance(1);
  shot("dungeon_go_up");
  // Read after the walk, so coins picked up on the way are included. Going up must carry them over
  // unpaid.
  const double coins = g().aventura.mon_ac;
  aceptar(*subir, 6);
  EXPECT_EQ(g().jornada.piso, 2);
  EXPECT_EQ(g().jornada.record_hoy, 2);
  EXPECT_EQ(ctrl().listo, 1);
  EXPECT_EQ(g().aventura.mon_ac, coins);

  // Going home from the pause menu pays the run's coins.
  g().aventura.mon_ac = 250;
  const double bolsa = g().ficha.monedero;
  t->key(engine::Key::Back);
  t->advance(2);
  auto* menu = t->find<qm::GoHome>();
  ASSERT_NE(menu, nullptr);
  shot("dungeon_pause");
  // Chooses the refuge in the menu, then confirms with the panel's right button. Unlike the unfit
  // creature's way home, this pays: a purse of 100 would end at 350.
  pulsar(menu->k().cell(qm::MenuRun::kRefugio), 1);
  pulsar(menu->k().panel_right_button());
  EXPECT_TRUE(t->engine().room_is("room0"));
  EXPECT_EQ(g().ficha.monedero, bolsa + 250);
}

}  // namespace
