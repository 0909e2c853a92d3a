// Starting a battle from the map: the hand-over, the enemy's figures for its room, the music, the opening curtain,
// the map hidden under it, and the one-strike hint.
#include <cmath>

#include "battle/battle_fixture.hpp"
#include "creature/elements.hpp"
#include "shell/sound.hpp"

namespace {

using qm::Batalla;

using test::BattleTest;

TEST_F(BattleTest, TouchingAMonsterOpensOneBattleAndASecondTouchOpensNone) {
  entrar("Dungeon", 20);
  game().audio().clear_log();
  qm::Batalla* battle = empezar(3);
  EXPECT_EQ(g().encuentro.batalla, 1);
  EXPECT_EQ(g().encuentro.idx_ene, 3);
  EXPECT_TRUE(oido("play 12"));
  EXPECT_EQ(run->mostfl, 0);
  EXPECT_EQ(battle->paso, Batalla::kCortina);
  // The second start asks for kind 5 while the battle with kind 3 is still open. It must return
  // null without touching the encounter, which is why idx_ene is read again at the end and must
  // still be 3.
  EXPECT_EQ(qm::iniciar_batalla(game(), 5, 1), nullptr);
  EXPECT_EQ(t->engine().count<qm::Batalla>(), 1);
  EXPECT_EQ(g().encuentro.idx_ene, 3);
}

TEST_F(BattleTest, NoBattleWithoutACreatureOnTheRun) {
  entrar("Dungeon", 20);
  g().pantalla.avista = -1;
  EXPECT_EQ(qm::iniciar_batalla(game(), 3, 1), nullptr);
  EXPECT_EQ(g().encuentro.batalla, 0);
}

TEST_F(BattleTest, AKindOutsideTheTableIsHeldToItsLastKind) {
  entrar("Dungeon", 20);
  // Kinds run from 0 to 84, so 400 is held to 84, a dragon whose base HP in the table is 160.
  empezar(400);
  EXPECT_EQ(g().encuentro.idx_ene, 84);
  EXPECT_EQ(b()->e_hp, 160);
}

TEST_F(BattleTest, TheLevelOutsideTheDungeonIsTheMonstersOwnAndTheDungeonNeverWritesIt) {
  entrar("M1", 30);
  empezar(0, 7);
  EXPECT_EQ(enemigo().nv, 7);
  EXPECT_EQ(g().encuentro.idx_enen, 7);
  b()->destroy();
  g().encuentro.batalla = 0;
  entrar("Dungeon", 20);
  // 55 is a marker. A dungeon battle started at level 3 must leave it alone, whereas the M1 battle
  // above wrote its 7 here.
  g().encuentro.idx_enen = 55;
  empezar(0, 3);
  EXPECT_EQ(g().encuentro.idx_enen, 55);
}

TEST_F(BattleTest, ALevelAboveOneHundredKeepsItsFiguresButFightsAtOneHundred) {
  entrar("M1", 30);
  empezar(0, 104);
  // Only the level used in the fight is cut to 100. The HP still comes from 104: 49 / 10.5 × 107 =
  // 499.33, rounded to 499, × 1.1 = 548.9, rounded to 549. That leaves r out, so the check is a
  // lower bound.
  EXPECT_EQ(enemigo().nv, 100);
  // HP of level 104: round(49 / 10.5 × 107 + r) × 1.1, r below √104.
  EXPECT_GE(enemigo().maxhp, std::round(std::round(49 / 10.5 * 107) * 1.1));
  EXPECT_GT(resultado().n_exp, 0);
}

TEST_F(BattleTest, TheCreaturesSideIsReadFromItsSlot) {
  poner_criatura(1);
  criatura(1).nivel = -1;  // an egg does not count
  poner_criatura(2);
  criatura(2).muerto = 1;
  poner_criatura(3);
  entrar("Dungeon", 20);
  empezar(0);
  EXPECT_EQ(resultado().cvivas, 1);
  EXPECT_EQ(b()->luchadores.criatura.tipo_mas, "AGU");
  EXPECT_EQ(b()->luchadores.criatura.index_mas, 0);
  EXPECT_EQ(enemigo().index_ene, 3);
  EXPECT_EQ(resultado().ver_exper, 1);
  EXPECT_EQ(resultado().expebasica, 1500);
  EXPECT_EQ(b()->nqlang_, 1);
  EXPECT_EQ(b()->mitad, 256);
  EXPECT_EQ(b()->hv, 310);
}

TEST_F(BattleTest, MusicByRoom) {
  struct Caso {
    const char* room;
    double porderrotar;
    std::vector<std::string> heard;
  };
  const Caso casos[] = {
      {"Dungeon", 0, {"pause 1", "play 0 loop"}},
      {"M1", 1, {"pause 17", "play 18 loop"}},
      {"M2", 3, {"pause 17", "play 0 loop"}},
      {"Torre", 0, {}},
  };
  for (const Caso& c : casos) {
    entrar(c.room, 30);
    g().encuentro.porderrotar = c.porderrotar;
    game().audio().stop_all();
    game().audio().clear_log();
    empezar(0, 5);
    // "play 12" is the sound of a battle starting, not room music, so it is dropped and the rest
    // is compared in order. The empty list for Torre means that no music call is made there.
    std::vector<std::string> log;
    for (const auto& l : game().audio().log())
      if (l != "play 12") log.push_back(l);
    EXPECT_EQ(log, c.heard) << c.room;
    b()->destroy();
  }
}

TEST_F(BattleTest, TheOpeningCurtainHidesTheMapThenTheBattleOpensAtFortyFramesASecond) {
  entrar("Dungeon", 20, {qm::ClasePieza::Enemigo, qm::ClasePieza::Moneda});
  empezar(0);
  auto piezas = t->engine().all<test::PiezaPrueba>();
  // The curtain closes one square at a time, every 5 frames: set in place on the 26th frame.
  t->advance(25);
  EXPECT_EQ(b()->cantd, 5);
  EXPECT_EQ(g().encuentro.dibuba, 0);
  EXPECT_EQ(t->engine().room_speed(), 20);
  // The step count is noted before the 26th frame, so the equality further down proves that the
  // piece took no step in that frame or in the five after it.
  const int pasos = piezas[0]->pasos;
  t->advance(1);
  EXPECT_EQ(g().encuentro.dibuba, 1);
  EXPECT_EQ(b()->paso, Batalla::kEleccion);
  EXPECT_EQ(b()->prspd, 20);
  EXPECT_EQ(t->engine().room_speed(), 40);
  EXPECT_EQ(qm::fondo_bg(t->engine(), g()), qm::FondoBG::batalla);
  t->advance(5);
  EXPECT_EQ(piezas[0]->pasos, pasos);
  EXPECT_FALSE(piezas[1]->active());
  // One second closed, then it opens a square every 10 frames (5 of the room's own).
  t->advance(40 + 4 * 10 - 5);
  // The wait is 40 frames closed plus four squares of 10, less the 5 frames already run: 75 more,
  // 80 since the page changed. No square is left by then, yet tolisto stays 0 for another 10
  // frames.
  EXPECT_EQ(b()->cantd, 0);
  EXPECT_EQ(b()->tolisto, 0);
  t->advance(10);
  EXPECT_EQ(b()->tolisto, 1);
  EXPECT_EQ(b()->dibujaya, 1);
  t->advance(1);
  EXPECT_EQ(g().pantalla.ok, 1);
}

TEST_F(BattleTest, TapsBeforeTheOpeningHasFinishedAreIgnored) {
  entrar("Dungeon", 20);
  empezar(0);
  t->advance(30);
  ASSERT_EQ(b()->paso, Batalla::kEleccion);
  // ok is forced to 1 so that this flag cannot be what refuses the tap. The page is already
  // kEleccion from frame 26, but the opening lasts about 90 frames more, and only 30 have run
  // since the start.
  g().pantalla.ok = 1;
  luchar();
  EXPECT_EQ(b()->paso, Batalla::kEleccion);
}

TEST_F(BattleTest, EnemyFiguresInTheTowerAndInDragonMissions) {
  entrar("Torre", 30);
  empezar(0, 10);
  EXPECT_DOUBLE_EQ(enemigo().ene_etapa, 0.4);
  b()->destroy();
  g().encuentro.batalla = 0;
  // Every monster of a dragon mission gets the dragon factors; the Final Rescue's do not.
  for (double mision : {11.0, 12.0}) {
    g().mision.mision_actual = mision;
    entrar("M1", 30);
    empezar(0, 10);
    EXPECT_DOUBLE_EQ(enemigo().ene_etapa, mision > 11 ? 0.35 : 0.25) << mision;
    b()->destroy();
  }
}

TEST_F(BattleTest, TheHintIsTheMultiplierThatEndsTheMonsterInOneStrike) {
  entrar("Dungeon", 20);
  empezar(0);
  const double simple = b()->golpe_simple();
  EXPECT_EQ(ronda().factor_win, qm::factor_un_golpe(enemigo().hp, simple));
  EXPECT_GT(ronda().factor_win, 0);
}

}  // namespace
