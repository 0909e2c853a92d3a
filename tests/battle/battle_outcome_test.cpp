// How a battle ends: victory with its EXP, happiness, level-ups and Link EXP; defeat and the way home; the
// closing that gives the room back to its controller, in the dungeon, the tower and the mission rooms.
#include <cmath>

#include "battle/battle_fixture.hpp"
#include "battle/run_dialogs.hpp"
#include "creature/levels.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/day_change.hpp"

namespace {

using qm::Batalla;

// Plays battles to their last page and checks what reaches the creature, the purse, the save files
// and the run's controller. Tests prepare the records, begin a battle with en_batalla, end it with
// ganar or the fixture's perder, then tap OK and follow the closing. Rewards come in two moments:
// reaching the victory page settles the Link EXP split, while the OK applies happiness, EXP and
// level-ups. That order decides whether a test sets n_exp before or after ganar.
struct Outcome : test::BattleTest {
  /// One plain strike ends the monster in the monster's turn.
  void ganar() {
    // With speed 0 the monster loses the speed test to the creature's 30, and 1 HP falls to any
    // strike that deals damage. Stopping the bar at once is a miss at multiplier 1, which is
    // enough.
    enemigo().hp = 1;
    enemigo().veloc = 0;
    luchar();
    parar();
    // A fatal assertion in a helper leaves only the helper, so a caller goes on running after a
    // failure here.
    ASSERT_TRUE(hasta_paso(Batalla::kVictoria));
  }
};

TEST_F(Outcome, AVictoryInTheMonstersTurnPaysAndCountsTheVitaminsDown) {
  en_batalla();
  // The win comes in the monster's turn, which still counts the vitamin down once: 3 becomes 2.
  g().bono.bonus_at = 3;
  g().bono.bonus_atc = 1.25;
  // Cleared after the battle has opened, so the sounds checked below belong to the charge, the
  // strike and the victory.
  game().audio().clear_log();
  ganar();
  EXPECT_EQ(g().ficha.battle_victories, 1);
  EXPECT_EQ(g().bono.bonus_at, 2);
  EXPECT_TRUE(oido("stop 0"));
  EXPECT_TRUE(oido("stop 18"));
  EXPECT_TRUE(oido("play 3 loop"));
  EXPECT_EQ(b()->linea(), "You got " + qm::qx_texto(resultado().n_exp) + " EXP P.");
  // The EXP bar grows while the page is up.
  t->advance(20);
  EXPECT_GT(resultado().howat, 0);
  foto("battle_victory");
}

TEST_F(Outcome, AVictoryAtARoundsEndLeavesTheVitaminsAsTheyAre) {
  en_batalla();
  g().bono.bonus_def = 3;
  enemigo().hp = 1;
  // Speed 999 makes the monster strike first, so the creature's winning strike is the second of
  // the round. The creature has to survive that first strike for the test to reach the victory
  // page.
  enemigo().veloc = 999;
  luchar();
  parar();
  ASSERT_TRUE(hasta_paso(Batalla::kVictoria));
  EXPECT_EQ(g().bono.bonus_def, 3);
}

TEST_F(Outcome, TheOkOfAPlainVictoryAddsHappinessTakesTheExpAndGivesTheMapBack) {
  en_batalla("Dungeon", 20, {qm::ClasePieza::Enemigo, qm::ClasePieza::Trap});
  // expe is what is still missing for the next level, and a win subtracts from it. 5000 is more
  // than this win pays, so no level-up page comes between the OK and the closing.
  criatura().expe = 5000;
  g().equipo.aura = 1;
  ganar();
  const double n_exp = resultado().n_exp;
  t->advance(1);
  game().audio().clear_log();
  aceptar();
  // 0.42 is the share a win gives by itself, as the level-hundred test shows without the aura; the
  // other 0.35 comes with aura set to 1.
  EXPECT_NEAR(criatura().felicidad, 50 + 0.42 + 0.35, 1e-9);
  EXPECT_EQ(criatura().expe, 5000 - n_exp);
  EXPECT_EQ(b()->timer(Batalla::kTimerCierre), 5);
  EXPECT_EQ(b()->dibujaya, 0);
  EXPECT_TRUE(oido("gain 3 0 1500"));
  // The win is already on disk at the OK, before the closing has played.
  EXPECT_TRUE(t->save().exists("user/gamedata"));
  // The curtain covers the battle, the room is given back under it, then the curtain opens over the map.
  for (int i = 0; i < 200 && g().encuentro.batalla == 1; ++i) t->advance(1);
  EXPECT_EQ(run->fines_batalla, 1);
  EXPECT_EQ(g().encuentro.dibuba, 0);
  EXPECT_EQ(b()->paso, Batalla::kCortina);
  EXPECT_EQ(b()->cantd, 5);
  EXPECT_EQ(t->engine().room_speed(), 20);
  for (auto* p : t->engine().all<test::PiezaPrueba>()) EXPECT_TRUE(p->active());
  EXPECT_TRUE(oido("resume 1"));
  EXPECT_TRUE(oido("stop 3"));
  EXPECT_TRUE(oido("gain 0 1 1"));
  ASSERT_TRUE(hasta_el_final());
  EXPECT_EQ(g().pantalla.ok, 1);
  EXPECT_EQ(g().pantalla.sel, engine::noone);
  EXPECT_EQ(g().vista_mapa.dun_visu, 1);
  EXPECT_EQ(run->mostfl, 1);
  // The recount timer belongs to the tower; a dungeon room must not set it off.
  EXPECT_EQ(run->recuentos, 0);
  EXPECT_EQ(t->engine().count<qm::CortinaBatalla>(), 0);
}

TEST_F(Outcome, HappinessStopsAtOneHundred) {
  en_batalla();
  // 99.9 + 0.42 + 0.35 would be 100.67, so the cap is what gives exactly 100.
  criatura().felicidad = 99.9;
  g().equipo.aura = 1;
  ganar();
  t->advance(1);
  aceptar();
  EXPECT_EQ(criatura().felicidad, 100);
}

TEST_F(Outcome, AWinAcrossTwoLevelsShowsOneLevelUpPageFromTheFiguresBeforeTheWin) {
  en_batalla();
  criatura().expe = 10;
  const double antes_hp = criatura().maxHP, antes_at = criatura().ataque;
  ganar();
  // Replaced while the victory page is up, because the OK reads it from there. 10 finishes level
  // 10, exp_necesaria(11) finishes level 11, and the last 5 go towards level 13, leaving
  // exp_necesaria(12) - 5.
  resultado().n_exp = 10 + qm::exp_necesaria(11) + 5;
  t->advance(1);
  aceptar();
  ASSERT_EQ(b()->paso, Batalla::kSubeNivel);
  EXPECT_EQ(criatura().nv, 12);
  EXPECT_EQ(criatura().expe, qm::exp_necesaria(12) - 5);
  EXPECT_EQ(resultado().pre_nv, 10);
  // f_hp and f_at hold the gain over both levels together, so subtracting them leads back to the
  // level 10 figures, not to those of level 11.
  EXPECT_EQ(criatura().maxHP - resultado().f_hp, antes_hp);
  EXPECT_EQ(criatura().ataque - resultado().f_at, antes_at);
  EXPECT_EQ(resultado().expebasica, qm::exp_necesaria(12));
  EXPECT_EQ(b()->linea(), "KIRA is LV 12 now!");
  t->advance(2);
  foto("battle_level_up");
  aceptar();
  EXPECT_EQ(b()->timer(Batalla::kTimerCierre), 10);
  EXPECT_TRUE(hasta_el_final());
}

TEST_F(Outcome, ALevelHundredCreatureWinsHappinessOnly) {
  poner_criatura(0, 100);
  criatura().expe = qm::exp_necesaria(100);
  en_batalla();
  // Already 0 when the battle opens, before there is any win.
  EXPECT_EQ(resultado().ver_exper, 0);
  ganar();
  t->advance(1);
  aceptar();
  EXPECT_EQ(criatura().nv, 100);
  EXPECT_EQ(criatura().expe, qm::exp_necesaria(100));
  EXPECT_EQ(b()->timer(Batalla::kTimerCierre), 5);
  EXPECT_NEAR(criatura().felicidad, 50.42, 1e-9);
}

TEST_F(Outcome, ASurplusOnReachingLevelOneHundredIsLost) {
  poner_criatura(0, 99);
  criatura().expe = 10;
  en_batalla();
  ganar();
  // 10 of these complete level 99; the remaining 99990 are dropped, and expe shows the full need
  // of level 100.
  resultado().n_exp = 100000;
  t->advance(1);
  aceptar();
  EXPECT_EQ(criatura().nv, 100);
  EXPECT_EQ(criatura().expe, qm::exp_necesaria(100));
}

TEST_F(Outcome, LinkExpSharesHalfWithTheOtherLivingHatchedCreatures) {
  for (int s : {1, 2, 3}) {
    poner_criatura(s, 10);
    criatura(s).expe = 1000;
  }
  poner_criatura(4, 10);
  criatura(4).nivel = -1;  // an egg
  // Smaller than the 143 each share is worth, so an egg wrongly included would show up as a
  // changed expe or level, and also as a different divisor for the others.
  criatura(4).expe = 15;
  poner_criatura(5, 10);
  criatura(5).muerto = 1;
  criatura(5).expe = 1000;
  g().equipo.repartir = 1;
  en_batalla();
  // Set before ganar because the split is made on the way to the victory page. Half of 857 is
  // 428.5, rounded to 429 for the fighter, and the other half over three creatures is 143 each.
  resultado().n_exp = 857;
  ganar();
  EXPECT_EQ(resultado().n_exp, 429);
  for (int s : {1, 2, 3}) EXPECT_EQ(criatura(s).expe, 1000 - 143) << s;
  EXPECT_EQ(criatura(4).expe, 15);
  EXPECT_EQ(criatura(5).expe, 1000);
  EXPECT_EQ(b()->linea(), "You got 429 EXP P. due to Link EXP.");
}

TEST_F(Outcome, LinkExpLevelsUpTheOthersAndWithNoOneToShareWithKeepsItAll) {
  poner_criatura(1, 10);
  criatura(1).expe = 100;
  g().equipo.repartir = 1;
  en_batalla();
  resultado().n_exp = 1000;
  ganar();
  EXPECT_EQ(criatura(1).nv, 11);
  // The single partner gets 500: 100 complete level 10 and 400 go into level 11.
  EXPECT_EQ(criatura(1).expe, qm::exp_necesaria(11) - 400);

  // The battle is removed by hand instead of being closed, so its flags are cleared by hand too.
  // Setting mascotas to 1 leaves slot 1's record in place but outside the sharing.
  b()->destroy();
  g().encuentro = {};
  g().refugio.mascotas = 1;
  en_batalla();
  resultado().n_exp = 1000;
  ganar();
  EXPECT_EQ(resultado().n_exp, 1000);
  EXPECT_EQ(b()->linea(), "You got 1000 EXP P.");
}

TEST_F(Outcome, ADefeatInTheDungeonPaysHalfTheRunsCoinsAndStartsTheDayAgainFromFloorOne) {
  g().aventura.mon_ac = 75;
  g().ficha.monedero = 999999990;
  g().ficha.total_obtained_coins = 100;
  g().jornada.piso = 12;
  // Placeholder contents: only whether the two files exist is checked.
  t->save().write(qm::kDungeonMapFile, "x");
  t->save().write(qm::kDungeonDataFile, "x");
  en_batalla();
  game().audio().clear_log();
  perder();
  for (const auto& l : game().audio().log())  // the music does not change
    EXPECT_TRUE(l == "play 10" || l == "play 4" || l == "play 12") << l;
  EXPECT_EQ(b()->linea(), "To the refuge! KIRA doesn't want to continue.");
  t->advance(30);
  foto("battle_defeat");
  aceptar();
  EXPECT_EQ(g().ficha.monedero, 999999990 + 37);  // past the purse's usual cap
  // Half of 75 is 37.5, paid as 37, so the lifetime total goes from 100 to 137. The run's own
  // count, mon_ac, stays at 75.
  EXPECT_EQ(g().ficha.total_obtained_coins, 137);
  EXPECT_FALSE(t->save().exists(qm::kDungeonMapFile));
  EXPECT_FALSE(t->save().exists(qm::kDungeonDataFile));
  EXPECT_EQ(g().jornada.piso, 1);
  EXPECT_EQ(g().jornada.pisoTimeRecord, qm::fecha_hoy(game().clock()));
  EXPECT_EQ(g().ficha.battle_defeated, 1);
  // A defeat adds 20 to the 20 the creature started with, and its HP is filled up again.
  EXPECT_EQ(criatura().cansancio, 40);
  EXPECT_EQ(criatura().HP, criatura().maxHP);
  EXPECT_EQ(g().pantalla.vista, 0);
  EXPECT_TRUE(oido("stop all"));
  EXPECT_EQ(g().aventura.mon_ac, 75);
  t->advance(1);
  EXPECT_EQ(t->engine().room(), "room0");
}

TEST_F(Outcome, AKillWhileADefeatSavesLeavesTheFloorAndThePurseOfOneMoment) {
  for (int kill_at = 0; kill_at <= 6; ++kill_at) {
    SCOPED_TRACE("killed after " + std::to_string(kill_at) + " changes");
    t = test::start_game({.lang = "en"});
    // Called by hand because the fixture prepared only the first game; each round of the loop
    // replaces it with a new one.
    SetUp();
    g().aventura.mon_ac = 80;
    g().ficha.monedero = 100;
    g().jornada.piso = 12;
    t->save().write(qm::kDungeonMapFile, "x");
    t->save().write(qm::kDungeonDataFile, "x");
    en_batalla();
    perder();
    t->advance(30);
    // Armed right before the OK, so that the count covers only the changes the defeat makes.
    t->save().kill_after_writes(kill_at);
    aceptar();
    test::Options o;
    o.save_dir = t->save_dir();
    auto otra = test::start_game(o);
    qm::Album album;
    const bool guardada = qm::cargar_datos(otra->game(), album) == 1;
    // 100 + 80 / 2 = 140 means the payment was saved. A file that does not load counts as unpaid.
    // The rule is that payment and the floor files exclude each other: paid and files gone, or
    // unpaid and files kept, whichever change the kill falls on.
    const bool pagada = guardada && otra->globals().ficha.monedero == 140;
    EXPECT_EQ(otra->save().exists(qm::kDungeonMapFile), !pagada);
    EXPECT_EQ(otra->save().exists(qm::kDungeonDataFile), !pagada);
  }
}

TEST_F(Outcome, ADefeatInTheTowerPaysNothingAndLeavesTheFloorFilesAlone) {
  g().aventura.mon_ac = 75;
  g().ficha.monedero = 100;
  t->save().write(qm::kDungeonMapFile, "x");
  en_batalla("Torre", 30);
  criatura().cansancio = 90;
  perder();
  aceptar();
  EXPECT_EQ(g().ficha.monedero, 100);
  EXPECT_TRUE(t->save().exists(qm::kDungeonMapFile));
  // 90 + 20 stops at 100.
  EXPECT_EQ(criatura().cansancio, 100);
  EXPECT_EQ(g().ficha.battle_defeated, 1);
}

TEST_F(Outcome, AfterATowerVictoryTheTowersTuneStillPlaysAndItsControllerRecountsAtOnce) {
  en_batalla("Torre", 30);
  // Started by hand, since the test room plays no tune of its own; the log is then cleared so that
  // it holds only what the battle does.
  game().audio().play(18, true, 1);
  game().audio().clear_log();
  ganar();
  t->advance(1);
  aceptar();
  ASSERT_TRUE(hasta_el_final());
  EXPECT_FALSE(oido("stop 18"));
  EXPECT_FALSE(oido("play 3 loop"));
  EXPECT_TRUE(game().audio().is_playing(18));
  EXPECT_EQ(run->recuentos, 1);
  EXPECT_EQ(run->fines_batalla, 1);
}

TEST_F(Outcome, MissionRoomsOpenTheWayOrEndTheMission) {
  using qm::ClasePieza;
  struct Caso {
    const char* room;
    // What is left on the map besides the monster being fought, which the fixture starts without a
    // map piece.
    std::vector<ClasePieza> piezas;
    double porderrotar;
    bool camino, camino2, fin, bloqueos;
  };
  const Caso casos[] = {
      // The last room: the second-to-last monster opens the barriers; the boss ends the mission.
      {"MLast1", {ClasePieza::Enemigo, ClasePieza::Bloqueo}, 1, true, false, false, false},
      {"MLast0", {ClasePieza::Bloqueo}, -1, false, false, true, true},
      // A room with stairs: its last monster opens the barriers.
      {"MStairs0", {ClasePieza::Puerta, ClasePieza::Bloqueo}, 0, false, true, false, false},
      {"MStairs2", {ClasePieza::Puerta, ClasePieza::Bloqueo, ClasePieza::Enemigo, ClasePieza::Enemigo}, 2, false,
       false, false, true},
  };
  for (const Caso& c : casos) {
    // The creature is carried from case to case. Without this the wins would add up until a
    // level-up page held back the closing.
    criatura().expe = 1400;
    en_batalla(c.room, 30, c.piezas);
    ganar();
    t->advance(1);
    aceptar();
    ASSERT_TRUE(hasta_el_final()) << c.room;
    t->advance(1);
    EXPECT_EQ(g().encuentro.porderrotar, c.porderrotar) << c.room;
    EXPECT_EQ(t->find<qm::CaminoLibre>() != nullptr, c.camino) << c.room;
    EXPECT_EQ(t->find<qm::CaminoLibre2>() != nullptr, c.camino2) << c.room;
    EXPECT_EQ(t->find<qm::FinMision>() != nullptr, c.fin) << c.room;
    EXPECT_EQ(qm::contar_piezas(game(), ClasePieza::Bloqueo) > 0, c.bloqueos) << c.room;
    // When one of these screens opens, the map stays hidden, unlike after a plain victory, where
    // dun_visu returns to 1.
    if (c.camino || c.camino2 || c.fin) {
      EXPECT_EQ(g().vista_mapa.dun_visu, 0) << c.room;
    }
  }
}

}  // namespace
