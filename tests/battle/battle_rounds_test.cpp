// The rounds, played: the charge on the timing bar, who strikes first, the strike effects and their damage, the
// round's end with the vitamins counting down, flight.
#include "battle/battle_fixture.hpp"
#include "platform/random.hpp"
#include "shell/sound.hpp"

namespace {

using qm::Batalla;

// Plays single rounds frame by frame: the charge on the bar, the order of strikes, the damage and
// the attempt to flee. Tests open a battle with listo, adjust the monster's record on the choice
// page, then tap and count frames. Timers read below 0 when not set, and the frame counts used
// here (40 for the end of a charge, 20 before a turn) come from those timers. Where a draw
// matters, a scripted random source is installed before the battle begins.
struct Rounds : test::BattleTest {
  /// A daily-dungeon battle at the choice page.
  void listo(int kind = 0) {
    entrar("Dungeon", 20);
    empezar(kind);
    abrir();
  }
  /// The monster goes second and cannot be ended by one strike.
  void lento_y_duro() {
    // Speed 0 loses to any creature of the fixture, and 5000 HP outlasts the strike, so the round
    // runs its full course.
    enemigo().veloc = 0;
    enemigo().hp = enemigo().maxhp = 5000;
  }
};

TEST_F(Rounds, TwoHitsThenAMissGiveTwoAndTwoHitsThenTheBarsEndGiveOnePointTwoFive) {
  listo();
  lento_y_duro();
  luchar();
  EXPECT_EQ(b()->paso, Batalla::kCarga);
  acertar();
  EXPECT_EQ(barra().combo, 2);
  EXPECT_EQ(barra().combo_r, 1.25);
  acertar();
  // The combo starts at 1 and each hit adds one. Its multiplier for the strike is 1.25 at 2 and 2
  // at 3.
  EXPECT_EQ(barra().combo, 3);
  // A stop before the new window's bar has started is a miss: the combo stays.
  t->advance(45);
  ASSERT_EQ(barra().status, 0);
  parar();
  EXPECT_TRUE(oido("play 4"));
  EXPECT_EQ(barra().combo_r, 2);
  EXPECT_TRUE(hasta_paso(Batalla::kGolpeCriatura));

  // Clears the first battle and its flags so that the second half starts from a new one.
  b()->destroy();
  g().encuentro = {};
  listo();
  lento_y_duro();
  luchar();
  acertar();
  acertar();
  // Left to run out, the bar ends the charge with its last step lost.
  for (int i = 0; i < 200 && b()->timer(Batalla::kTimerFinCarga) < 0; ++i) t->advance(1);
  EXPECT_EQ(barra().status, 64);
  // Two hits had brought the combo to 3; running out takes one back, and the multiplier falls from
  // 2 to 1.25.
  EXPECT_EQ(barra().combo, 2);
  EXPECT_EQ(barra().combo_r, 1.25);
}

TEST_F(Rounds, AFirstChargeLeftToRunOutStrikesForNothingAndSaysSo) {
  listo();
  lento_y_duro();
  luchar();
  EXPECT_TRUE(hasta_paso(Batalla::kGolpeCriatura));
  // With no hit the combo is 1, and the lost step brings it to 0, whose multiplier is 0. Stopping
  // early at status 0 keeps the 1 instead.
  EXPECT_EQ(barra().combo_r, 0);
  EXPECT_EQ(ronda().dano, 0);
  // Damage is taken off when the effect ends, so the HP is read only after the Ataque has gone.
  for (int i = 0; i < 200 && t->find<qm::Ataque>(); ++i) t->advance(1);
  EXPECT_EQ(enemigo().hp, 5000);
  foto("battle_creature_strike");
}

TEST_F(Rounds, TheTimingWindowIsRedrawnNarrowerAfterEveryHit) {
  listo();
  lento_y_duro();
  luchar();
  t->advance(1);
  // The width is cut where the window would pass 62: a start of 45 leaves 17 instead of 30. The
  // start is drawn, so both outcomes are allowed for.
  EXPECT_EQ(barra().p2 - barra().p1, std::min(30, 62 - barra().p1));
  acertar();
  t->advance(40);
  EXPECT_EQ(barra().p2 - barra().p1, std::min(15, 62 - barra().p1));
  EXPECT_EQ(barra().status, 0);
  foto("battle_charge");
}

TEST_F(Rounds, EqualSpeedsLetTheCreatureStrikeFirstAndTheSpeedVitaminCountsInTheTest) {
  listo();
  enemigo().hp = enemigo().maxhp = 5000;
  enemigo().veloc = criatura().velocidad;
  luchar();
  parar();  // a miss: the charge ends at once
  EXPECT_EQ(b()->timer(Batalla::kTimerFinCarga), 40);
  t->advance(40);
  EXPECT_EQ(b()->timer(Batalla::kTimerTurnoCriatura), 20);
  EXPECT_EQ(b()->timer(Batalla::kTimerTurnoEnemigo), -1);

  b()->destroy();
  g().encuentro = {};
  listo();
  enemigo().hp = enemigo().maxhp = 5000;
  // The monster's 35 beats the plain 30, but the vitamin makes it 30 × 1.25 = 37.5 and the
  // creature goes first.
  enemigo().veloc = criatura().velocidad + 5;
  g().bono.bonus_vel = 2;
  g().bono.bonus_velc = 1.25;
  luchar();
  parar();
  t->advance(40);
  EXPECT_EQ(b()->timer(Batalla::kTimerTurnoCriatura), 20);
  // Once the boost has run out its multiplier no longer counts.
  b()->destroy();
  g().encuentro = {};
  // bonus_velc is still 1.25 from before; with no rounds left it must be ignored, so 30 loses to
  // 35.
  g().bono.bonus_vel = 0;
  listo();
  enemigo().hp = enemigo().maxhp = 5000;
  enemigo().veloc = criatura().velocidad + 5;
  luchar();
  parar();
  t->advance(40);
  EXPECT_EQ(b()->timer(Batalla::kTimerTurnoEnemigo), 20);
}

TEST_F(Rounds, ARoundIsTwoStrikesWhoseDamageLandsWhenTheirEffectEnds) {
  listo(2);  // water on water: the plain line
  lento_y_duro();
  const double hp_antes = criatura().HP;
  luchar();
  parar();  // a miss at status 0: multiplier 1
  EXPECT_TRUE(hasta_paso(Batalla::kGolpeCriatura));
  qm::Ataque* a = t->find<qm::Ataque>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->akien, 0);
  EXPECT_EQ(a->x, 85);
  const double dano = ronda().dano;
  EXPECT_GT(dano, 0);
  // The damage is already decided while the effect plays, but the monster's HP has not moved yet.
  EXPECT_EQ(enemigo().hp, 5000);
  for (int i = 0; i < 200 && t->find<qm::Ataque>(); ++i) t->advance(1);
  EXPECT_EQ(enemigo().hp, 5000 - dano);
  EXPECT_EQ(b()->linea(), "The monster took " + std::to_string(static_cast<int>(dano)) + " HP damage.");
  EXPECT_TRUE(hasta_paso(Batalla::kGolpeMonstruo));
  a = t->find<qm::Ataque>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->akien, 1);
  EXPECT_EQ(a->xscale, -1);
  EXPECT_EQ(a->x, 210);
  const double recibido = ronda().dano;
  for (int i = 0; i < 200 && t->find<qm::Ataque>(); ++i) t->advance(1);
  EXPECT_EQ(criatura().HP, std::max(0.0, hp_antes - recibido));
  foto("battle_monster_strike");
  // Set after both strikes have landed, so the drop to 1 comes from the end of the round alone.
  g().bono.bonus_at = 2;
  EXPECT_TRUE(hasta_paso(Batalla::kEleccion));
  EXPECT_EQ(g().pantalla.ok, 1);
  EXPECT_EQ(barra().combo, 1);
  EXPECT_EQ(g().bono.bonus_at, 1);
}

TEST_F(Rounds, TheStrikeLineFollowsTheElementMultiplier) {
  listo();
  // linea builds its text from the current page and round records, so writing them directly tests
  // each wording without playing a strike.
  b()->paso = Batalla::kGolpeCriatura;
  ronda().dano = 12;
  ronda().kbonus = 2;
  EXPECT_EQ(b()->linea(), "Nice kick! The monster took 12 HP damage!!!");
  ronda().kbonus = 0.5;
  EXPECT_EQ(b()->linea(), "Not effective. The monster took 12 HP damage...");
  b()->paso = Batalla::kGolpeMonstruo;
  EXPECT_EQ(b()->linea(), "Not effective. KIRA took 12 HP damage...");
  ronda().kbonus = 2;
  EXPECT_EQ(b()->linea(), "Ouch! KIRA took 12 HP damage!!!");
  ronda().kbonus = 1;
  b()->nqlang_ = 0;
  EXPECT_EQ(b()->linea(), "KIRA pierde 12 HP.");
}

TEST_F(Rounds, TheMonstersComboComesFromItsDrawAndAComboOfZeroDealsNothing) {
  auto scripted = std::make_unique<platform::ScriptedRandom>();
  // The game takes ownership of the source; this plain pointer stays usable only while the game
  // keeps it.
  platform::ScriptedRandom* rnd = scripted.get();
  game().set_random(std::move(scripted));
  listo();
  enemigo().hp = enemigo().maxhp = 5000;
  enemigo().veloc = 999;
  luchar();
  parar();
  // 40 frames end the charge and 19 of the 20 before the monster's turn pass, so the value pushed
  // next goes to its combo draw on the following frame.
  t->advance(40 + 19);
  rnd->push(0.0);  // p = 0 + level share: below 0.03 for a low level
  t->advance(1);
  ASSERT_EQ(b()->paso, Batalla::kGolpeMonstruo);
  EXPECT_EQ(ronda().combo_en, 0);
  EXPECT_EQ(ronda().dano, 0);
}

TEST_F(Rounds, AFlightAtEqualLevelsSucceedsBelowSevenTenths) {
  auto scripted = std::make_unique<platform::ScriptedRandom>();
  platform::ScriptedRandom* rnd = scripted.get();
  game().set_random(std::move(scripted));
  listo();
  // The dungeon draws the monster's level, so it is made equal here to fix the chance at 0.7.
  enemigo().nv = criatura().nv;
  game().audio().clear_log();
  rnd->push(0.69);
  huir();
  EXPECT_EQ(g().ficha.battle_run, 1);
  EXPECT_EQ(b()->timer(Batalla::kTimerCierre), 10);
  EXPECT_TRUE(oido("gain 0 0 1500"));
  EXPECT_TRUE(hasta_el_final());
  EXPECT_EQ(g().encuentro.batalla, 0);
  EXPECT_EQ(run->fines_batalla, 1);
  EXPECT_EQ(run->mostfl, 1);
}

TEST_F(Rounds, AFailedFlightCostsOneMonsterStrikeThenTheRoundEnds) {
  auto scripted = std::make_unique<platform::ScriptedRandom>();
  platform::ScriptedRandom* rnd = scripted.get();
  game().set_random(std::move(scripted));
  listo();
  enemigo().nv = criatura().nv;
  enemigo().hp = enemigo().maxhp = 5000;
  g().bono.bonus_def = 3;
  // The draw has to be below the chance, so exactly 0.7 fails where 0.69 succeeded.
  rnd->push(0.7);
  huir();
  EXPECT_EQ(b()->paso, Batalla::kHuidaFallida);
  EXPECT_EQ(g().ficha.battle_run, 0);
  t->advance(1);
  foto("battle_flight_failed");
  EXPECT_EQ(b()->linea(), "KIRA couldn't escape...");
  aceptar();
  t->advance(1);
  EXPECT_EQ(b()->paso, Batalla::kGolpeMonstruo);
  EXPECT_TRUE(hasta_paso(Batalla::kEleccion));
  // The lost turn counts as a whole round for the vitamins, though only the monster struck.
  EXPECT_EQ(g().bono.bonus_def, 2);
  EXPECT_EQ(ronda().factor_win, qm::factor_un_golpe(enemigo().hp, b()->golpe_simple()));
}

TEST_F(Rounds, OnlyTheDailyDungeonHasAFleeButton) {
  entrar("M1", 30);
  empezar(0, 3);
  abrir();
  // Taps the place where the button would be; the page and the open gate show that nothing took
  // the tap.
  huir();
  EXPECT_EQ(b()->paso, Batalla::kEleccion);
  EXPECT_EQ(g().pantalla.ok, 1);
  foto("battle_choice_mission");
}

TEST_F(Rounds, TheTodaysBestComboIsKeptAtTheEndOfEveryCharge) {
  listo();
  lento_y_duro();
  // Below the multiplier of 2 this charge reaches, so both the day's best and the overall one have
  // to rise.
  g().ficha.recordCombo = 1.5;
  luchar();
  acertar();
  acertar();
  t->advance(41);
  parar();  // a miss: the combo reached, 2
  t->advance(41);
  EXPECT_EQ(g().ficha.todayRecordCombo, 2);
  EXPECT_EQ(g().ficha.recordCombo, 2);
}

}  // namespace
