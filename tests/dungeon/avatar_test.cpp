// The avatar's walk by keys and touch, what it meets on arriving and on touching, and the map monsters' steps,
// on a small map of the test's own.
#include "dungeon/avatar.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/run_dialogs.hpp"
#include "dungeon/mission_controller.hpp"
#include "dungeon/mission_traps.hpp"
#include "dungeon/run_fixture.hpp"
#include "shell/item_table.hpp"
#include "shell/run_room.hpp"

namespace {

// A corridor along row 5, columns 1-8, closed by rock all round.
struct Walk : test::RunTest {
  // Points at the controller of the current room. room() looks it up again, so a test must not
  // keep an older copy across a room change.
  qm::RunController* run = nullptr;

  void SetUp() override {
    RunTest::SetUp();
    // qcontrol 0 selects the touch layout whose zones the held-touch test presses.
    g().config.qcontrol = 0;
    qm::ob_start(g().objetos, 1, 0);
    room("Dungeon");
  }
  // Builds the same corridor under whatever name is given and enters it. The name matters because
  // stairs act differently in Dungeon, Torre and the mission rooms. Cells are 24 wide, so the open
  // ones start at x = 24 to 192 with y = 120.
  void room(const std::string& name) {
    t->engine().add_room({name, 20, [](engine::Engine& e) {
                            auto bloque = [&](int c, int r, int w, int h) {
                              auto& b = e.create<qm::Bloque>(c * 24, r * 24);
                              b.xscale = w;
                              b.yscale = h;
                            };
                            bloque(0, 0, 10, 5);
                            bloque(0, 6, 10, 5);
                            bloque(0, 5, 1, 1);
                            bloque(9, 5, 1, 1);
                            e.create<qm::RunController>(0, 0).listo = 1;
                          }});
    enter(name, 1);
    run = t->find<qm::RunController>();
    // Set on each entry because an earlier case may have left a dialog's state behind: the egg
    // dialog, for one, sets dun_visu and ok to 0, and the avatar would then not walk.
    g().vista_mapa.dun_visu = 1;
    p().ok = 1;
    p().importante = 0;
  }
  // Puts the avatar in a column of the corridor and scrolls the map so that it is drawn at x =
  // 132. For column 3, x is 72 and desX is 60.
  qm::M_Dungeon& en(int c) {
    auto& a = t->engine().create<qm::M_Dungeon>(c * 24, 5 * 24);
    g().vista_mapa.desX = 132 - a.x;
    g().vista_mapa.desY = t->engine().view_h() / 2.0 - 12 - a.y;
    return a;
  }
  // Five frames are enough for one whole step: one to take the key and four to move.
  void paso(engine::Key k, int frames = 5) {
    t->key(k);
    t->advance(frames);
  }
};

TEST_F(Walk, AnArrowTakesOneCellInFourSubSteps) {
  qm::M_Dungeon& a = en(3);
  const double desX = g().vista_mapa.desX;
  t->key(engine::Key::Right);
  t->advance(1);
  EXPECT_EQ(a.move, 0);
  EXPECT_EQ(p().ok, 0);
  t->advance(2);
  // Three frames in, half of the cell is done: 72 + 12 = 84. The step is still running, so move
  // and ok return to 1 only after the last two frames.
  EXPECT_EQ(a.x, 3 * 24 + 12);
  t->advance(2);
  EXPECT_EQ(a.x, 4 * 24);
  EXPECT_EQ(a.move, 1);
  EXPECT_EQ(p().ok, 1);
  // The map scrolls against the walk by the same 24, which keeps the avatar at its place on the
  // screen.
  EXPECT_EQ(g().vista_mapa.desX, desX - 24);
}

TEST_F(Walk, AStepAgainstAWallDoesNothingAndTheMonstersStay) {
  qm::M_Dungeon& a = en(1);
  // The monster is there to show that a blocked key press costs no turn: it must not step when the
  // avatar does not.
  auto& e = t->engine().create<qm::Enemigo>(6 * 24, 5 * 24);
  e.tipo = 3;
  paso(engine::Key::Left);
  paso(engine::Key::Up);
  EXPECT_EQ(a.x, 24);
  EXPECT_EQ(a.y, 120);
  EXPECT_EQ(e.x, 6 * 24);
  EXPECT_EQ(p().ok, 1);
}

TEST_F(Walk, NothingMovesWhileTheMapIsHiddenOrABattleRuns) {
  qm::M_Dungeon& a = en(3);
  g().vista_mapa.dun_visu = 0;
  paso(engine::Key::Right);
  // The map is shown again before the battle flag is set, so each condition is proved to block the
  // walk by itself.
  g().vista_mapa.dun_visu = 1;
  g().encuentro.batalla = 1;
  paso(engine::Key::Right);
  EXPECT_EQ(a.x, 3 * 24);
}

TEST_F(Walk, ACoinIsWorthItsValueTimesTheMissionsDone) {
  struct Caso {
    double misiones, valor, gana;
  };
  // The gain fits valor * (1 + misiones / 4), rounded to the nearest whole: 173.16 * 6 = 1038.96
  // gives 1039, where cutting off would give 1038, and 173.16 gives 173, where rounding up would
  // give 174.
  for (const Caso& c : {Caso{0, 173.16, 173}, Caso{20, 173.16, 1039}, Caso{4, 101, 202}}) {
    room("Dungeon");
    g().aventura.mon_ac = 0;
    g().progreso.misiones_c = c.misiones;
    en(3);
    t->engine().create<qm::Moneda>(4 * 24, 5 * 24).valor = c.valor;
    paso(engine::Key::Right);
    EXPECT_EQ(g().aventura.mon_ac, c.gana) << c.misiones;
    EXPECT_EQ(t->engine().count<qm::Moneda>(), 0);
  }
}

TEST_F(Walk, AnEggOpensItsDialogAndLeavesTheMap) {
  en(3);
  t->engine().create<qm::HuevoM>(4 * 24, 5 * 24).tipo = 47;
  paso(engine::Key::Right);
  auto* d = t->find<qm::NuevoHuevo>();
  ASSERT_NE(d, nullptr);
  // The egg's tipo travels to the dialog as id_mas. The avatar stays locked and the map hidden
  // while the dialog is up.
  EXPECT_EQ(d->id_mas, 47);
  EXPECT_EQ(t->engine().count<qm::HuevoM>(), 0);
  EXPECT_EQ(p().ok, 0);
  EXPECT_EQ(g().vista_mapa.dun_visu, 0);
}

TEST_F(Walk, AnItemStaysOnTheFloorWhenTheInventoryCannotTakeIt) {
  auto& m = g().mochila;
  m.n_objetos = 48;
  // Fills the 48 slots with kinds 0 to 21 and 23 to 48, one unit of each. Kind 22 is skipped so
  // that it counts as new below.
  for (int i = 0; i < 48; ++i) m.ranura[static_cast<std::size_t>(i)] = {static_cast<double>(i < 22 ? i : i + 1), 1};
  // A new kind with 48 kinds held stays.
  en(3);
  t->engine().create<qm::Objeto>(4 * 24, 5 * 24).tipo = 22;
  paso(engine::Key::Right);
  auto* d = t->find<qm::NuevoItem>();
  ASSERT_NE(d, nullptr);
  // The dialog opens for a refusal too; bien tells the two outcomes apart, and the object must
  // still be on the floor when it is 0.
  EXPECT_EQ(d->bien, 0);
  EXPECT_EQ(d->idobjeto, 22);
  EXPECT_FALSE(d->nombre.empty());
  EXPECT_EQ(t->engine().count<qm::Objeto>(), 1);
  // A held kind below its most units is taken even then.
  room("Dungeon");
  en(3);
  t->engine().create<qm::Objeto>(4 * 24, 5 * 24).tipo = 0;
  paso(engine::Key::Right);
  ASSERT_NE(t->find<qm::NuevoItem>(), nullptr);
  EXPECT_EQ(t->find<qm::NuevoItem>()->bien, 1);
  EXPECT_EQ(t->engine().count<qm::Objeto>(), 0);
}

TEST_F(Walk, TheStairsOfEachRoom) {
  en(3);
  t->engine().create<qm::Puerta>(4 * 24, 5 * 24);
  paso(engine::Key::Right);
  EXPECT_NE(t->find<qm::SubirPiso>(), nullptr);
  EXPECT_EQ(g().vista_mapa.dun_visu, 0);
  // The tower's stairs do nothing until they are enabled.
  room("Torre");
  qm::M_Dungeon& a = en(3);
  auto& s = t->engine().create<qm::PuertaT>(4 * 24, 5 * 24);
  paso(engine::Key::Right);
  EXPECT_EQ(t->find<qm::TorreOkPiso>(), nullptr);
  EXPECT_EQ(p().ok, 1);
  s.enable = 1;
  // Stairs act on arrival, so enabling them under the avatar's feet is not enough. It steps off to
  // column 3 and back onto column 4.
  paso(engine::Key::Left);
  paso(engine::Key::Right);
  EXPECT_EQ(a.x, 4 * 24);
  EXPECT_NE(t->find<qm::TorreOkPiso>(), nullptr);
}

TEST_F(Walk, AMissionExitLeadsToTheNextRoom) {
  room("Mision1");
  en(3);
  t->engine().create<qm::Puerta>(4 * 24, 5 * 24);
  // The log is emptied first so that the sound found afterwards can only come from this step.
  t->game().audio().clear_log();
  paso(engine::Key::Right, 5);
  const auto& log = t->game().audio().log();
  EXPECT_NE(std::find(log.begin(), log.end(), "play 14"), log.end());
  EXPECT_TRUE(t->engine().room_is("Mision2"));
}

TEST_F(Walk, TrapsTakeAThirdOfTheHPAndTheThirdSendsTheCreatureHome) {
  room("Mision1");
  auto& m = g().refugio.slot[0];
  m.maxHP = 30;
  m.HP = 30;
  qm::M_Dungeon& a = en(1);
  // One trap at a time, coming the other way.
  for (double queda : {20.0, 10.0, 0.0}) {
    // The trap starts two cells ahead, measured from where the avatar now stands, since it moves
    // one cell further in each round. The loss is a third of maxHP, not of the HP left: 30, 20,
    // 10, 0.
    qm::poner_trampa(t->engine(), a.x + 48, 5 * 24, 180);
    paso(engine::Key::Right);
    EXPECT_EQ(m.HP, queda);
  }
  EXPECT_GE(run->timer(qm::CTRL_Misiones::kTimerFinParpadeo), 0);  // the avatar blinks
  EXPECT_NE(t->find<qm::AvisoVolver>(), nullptr);
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(t->engine().count<qm::Trap>(), 0);
  EXPECT_TRUE(t->save().exists("user/gamedata"));
}

TEST_F(Walk, ATrapTouchedWhileANoticeIsUpVanishesWithoutHarm) {
  auto& m = g().refugio.slot[0];
  en(3);
  // The trap is put on the avatar's own cell, so contact happens in the next frame without a step.
  // With importante at 1 the trap is still used up, but HP stays at 60.
  qm::poner_trampa(t->engine(), 3 * 24, 5 * 24, 0);
  p().importante = 1;
  t->advance(1);
  EXPECT_EQ(m.HP, 60);
  EXPECT_EQ(t->engine().count<qm::Trap>(), 0);
}

TEST_F(Walk, TouchingAMonsterStartsABattleAndTheMonsterLeavesTheMap) {
  room("Mision1");
  en(3);
  auto& e = t->engine().create<qm::Enemigo>(4 * 24, 5 * 24);
  e.tipo = 17;
  e.nv = 8;
  paso(engine::Key::Right);
  // The encounter takes its kind and level from the monster touched, and these have to be copied
  // before the monster is removed.
  EXPECT_EQ(g().encuentro.idx_ene, 17);
  EXPECT_EQ(g().encuentro.idx_enen, 8);
  EXPECT_EQ(t->engine().count<qm::Enemigo>(), 0);
}

TEST_F(Walk, MonstersStepWithTheAvatarButNotIntoWallsOrEachOther) {
  en(1);
  // Boxed in: rock above and below, a monster on each side.
  auto& a = t->engine().create<qm::Enemigo>(5 * 24, 5 * 24);
  t->engine().create<qm::Enemigo>(6 * 24, 5 * 24);
  t->engine().create<qm::Enemigo>(4 * 24, 5 * 24);
  auto& egg = t->engine().create<qm::Enemigo>(8 * 24, 5 * 24);
  egg.tipo = 35;
  // tipo is assigned after create() has returned, so a frame has to run before estatico can
  // reflect it.
  t->advance(1);
  EXPECT_EQ(egg.estatico, 1);
  for (int k = 0; k < 3; ++k) paso(engine::Key::Up);  // into rock: no step
  EXPECT_EQ(a.x, 5 * 24);
  // The avatar steps right: the middle monster cannot move; the decoy egg never moves.
  paso(engine::Key::Right);
  EXPECT_EQ(a.x, 5 * 24);
  EXPECT_EQ(egg.x, 8 * 24);
}

TEST_F(Walk, AHeldTouchWalksOnWithoutAPauseUntilReleased) {
  qm::M_Dungeon& a = en(1);
  const double hv = t->engine().view_h() / 2.0;
  t->press(250, hv);  // the one-hand layout's right zone
  t->advance(1);
  EXPECT_EQ(a.enabled_click, 1);
  // Eight frames are two cells at four frames each, from 24 to 72, with no frame lost in between.
  // move still 0 shows that the next step follows directly.
  t->advance(8);
  EXPECT_EQ(a.x, 3 * 24);
  EXPECT_EQ(a.move, 0);  // no stop between cells
  t->release(250, hv);
  t->advance(8);
  // Releasing does not cut a step short: the avatar finishes the third cell, at 96, and then stops
  // on the grid.
  EXPECT_EQ(a.x, 4 * 24);
  EXPECT_EQ(a.move, 1);
  // Zone 0 is to the right of the centre and 3 below it. The centre itself gives -1, which is no
  // direction.
  EXPECT_EQ(a.zona(250, hv), 0);
  EXPECT_EQ(a.zona(144, hv + 100), 3);
  EXPECT_EQ(a.zona(144, hv), -1);
}

TEST_F(Walk, APressBegunWhileTheMapWasHiddenSteersNothing) {
  qm::M_Dungeon& a = en(1);
  const double hv = t->engine().view_h() / 2.0;
  g().vista_mapa.dun_visu = 0;
  t->press(250, hv);
  t->advance(1);
  g().vista_mapa.dun_visu = 1;
  // In eight frames a valid held touch would cover two cells. The press is still down but began
  // while the map was hidden, so the avatar stays at 24.
  t->advance(8);
  EXPECT_EQ(a.x, 24);
  t->release(250, hv);
}

}  // namespace
