// The time base and the care update over elapsed time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "creature/care.hpp"
#include "platform/random.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::LocalTime;

// Sets TZ for one test and puts the old value back.
class ZonaHoraria {
 public:
  // The old value is copied into a string before setenv, because the pointer from getenv may no
  // longer be valid once the environment changes. tzset makes the C library read the new TZ.
  explicit ZonaHoraria(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZonaHoraria() {
    if (old_.empty()) unsetenv("TZ");
    else setenv("TZ", old_.c_str(), 1);
    tzset();
  }

 private:
  std::string old_;
};

TEST(TimeFormat, CountsLocalMinutesFromTheDateOrigin) {
  EXPECT_EQ(qm::time_format({1899, 12, 30, 0, 0, 0}), 0);
  EXPECT_EQ(qm::time_format({1899, 12, 31, 0, 0, 0}), 1440);
  // 1 March 1900 is day 61 because 1900 was not a leap year: 31 December is day 1, 31 January day
  // 32 and 28 February day 60. With 01:02 added, the result is 87840 + 62 = 87902.
  EXPECT_EQ(qm::time_format({1900, 3, 1, 1, 2, 0}), (61 * 1440) + 62);
  // Rounded on the seconds.
  EXPECT_EQ(qm::time_format({1899, 12, 31, 0, 0, 29}), 1440);
  EXPECT_EQ(qm::time_format({1899, 12, 31, 0, 0, 30}), 1441);
}

TEST(TimeFormat, FollowsTheLocalCalendarUnderAnyZone) {
  // POSIX zone strings count westward, so QMT-5:30 lies east of UTC and QMT+8 west of it. The same
  // local date must give the same minute under each, with no offset leaking in.
  for (const char* tz : {"UTC0", "QMT-5:30", "QMT+8", "America/New_York"}) {
    ZonaHoraria zona(tz);
    platform::ManualClock clock(LocalTime{1899, 12, 31, 0, 0, 0});
    EXPECT_EQ(qm::ahora_minutos(clock), 1440) << tz;
    clock.set_local({2024, 3, 5, 12, 0, 0});
    EXPECT_EQ(qm::ahora_minutos(clock), platform::Clock::days_since_origin(2024, 3, 5) * 1440.0 + 720) << tz;
  }
}

// A refuge of hatched stage-1 creatures, a scripted random source and a clock at a known minute.
class Care : public ::testing::Test {
 protected:
  // The members t and rnd are initialised before this body runs, so the game already exists here.
  // The raw pointer is taken before the move and is used afterwards to script draws, so the game
  // must keep this random source for the whole test.
  Care() {
    auto r = std::make_unique<platform::ScriptedRandom>();
    rnd = r.get();
    game().set_random(std::move(r));
    g().refugio.mascotas = 0;
    g().pantalla.vista = 0;
    g().pantalla.avista = -1;
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  double ahora() { return qm::ahora_minutos(game().clock()); }
  qm::FichaMascota& slot(int i) { return g().refugio.slot[static_cast<std::size_t>(i)]; }

  /// A full, healthy creature at stage 1 (capacity 200).
  qm::FichaMascota& anadir(double hambre = 200) {
    // The record is built locally and then copied into the next free slot, replacing whatever an
    // earlier round left there. The returned reference is to the slot itself, so changes made
    // through it reach the game.
    qm::FichaMascota m;
    m.nivel = 1;
    m.tipo = 0;
    m.hambre = hambre;
    m.felicidad = 20;
    m.salud = 95;
    m.cansancio = 50;
    m.maxHP = 30;
    m.HP = 10;
    m.nv = 5;
    m.comida = -1;
    m.mas_nombre = "KITO";
    slot(g().refugio.mascotas) = m;
    return slot(g().refugio.mascotas++);
  }
  /// The last update happened d minutes ago.
  void hace(double d) { g().ficha.ultima_sesion = ahora() - d; }
  /// Draws that never meet a chance.
  void sin_azar(int n = 40) {
    for (int i = 0; i < n; ++i) rnd->push(0.999);
  }

  std::unique_ptr<test::TestGame> t = test::start_game();
  platform::ScriptedRandom* rnd = nullptr;
};

TEST_F(Care, AnUpdateWithinTheSameMinuteOnlyStampsTheTime) {
  anadir(150);
  // A copy, not a reference: the comparison after the update would otherwise compare the slot with
  // itself.
  qm::FichaMascota antes = slot(0);
  hace(0);
  auto res = qm::actualizar(game(), 0);
  EXPECT_EQ(slot(0), antes);
  EXPECT_EQ(res.a_muerto, 0);
  EXPECT_EQ(g().ficha.ultima_sesion, ahora());
  EXPECT_EQ(g().tiempo.hora_actual, ahora());
}

TEST_F(Care, AClockSetBackCountsAsTimeElapsed) {
  anadir();
  // The last session lies three days in the future. The gap counts by its size, 4320 minutes, and
  // since 200 of fullness lasts 6480 minutes, about 133.3 is lost and 66.7 remains.
  g().ficha.ultima_sesion = ahora() + 3 * 1440;
  sin_azar();
  qm::actualizar(game(), 1);
  EXPECT_NEAR(slot(0).hambre, 200 - 4320.0 / 6480 * 200, 1e-9);
  EXPECT_EQ(slot(0).cansancio, 0);
  EXPECT_EQ(g().ficha.ultima_sesion, ahora());
}

TEST_F(Care, AFullCreatureLeftFourAndAHalfDaysStarvesAndDies) {
  anadir();
  // 6480 minutes is 4.5 days, exactly the time in which a full stage-1 creature goes from 200 to
  // 0.
  hace(6480);
  sin_azar();
  auto res = qm::actualizar(game(), 1);
  EXPECT_EQ(slot(0).hambre, 0);
  EXPECT_EQ(slot(0).salud, 0);
  EXPECT_EQ(slot(0).muerto, 1);
  EXPECT_EQ(g().ficha.muertes, 1);
  EXPECT_EQ(res.a_muerto, 1);
  EXPECT_EQ(res.fin_seguro, 0);
}

TEST_F(Care, OneInsuranceSavesEveryCreatureOfTheUpdateAndIsSpentOnce) {
  anadir();
  anadir();
  // One insurance covers two creatures that would both die in the same update; each comes back
  // with health 60 and fullness 75, and no death is counted.
  g().ficha.insurances = 1;
  hace(6480);
  sin_azar();
  auto res = qm::actualizar(game(), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(slot(i).muerto, 0) << i;
    EXPECT_EQ(slot(i).salud, 60) << i;
    EXPECT_EQ(slot(i).hambre, 75) << i;
  }
  EXPECT_EQ(g().ficha.insurances, 0);
  EXPECT_EQ(g().ficha.aviso_seguro, 1);
  EXPECT_EQ(g().ficha.muertes, 0);
  EXPECT_EQ(res.fin_seguro, 1);
  EXPECT_EQ(res.a_muerto, 0);
}

TEST_F(Care, HappinessIsLostOnlyAfterSixteenHoursAway) {
  struct Caso {
    double d, aura, perdida;
  };
  // The loss is 0.002 for each minute beyond 960: 1200 minutes give 240 * 0.002 = 0.48 and 1440
  // give 0.96. With aura 1 the loss is half as much again, 0.72 in place of 0.48.
  for (Caso c : {Caso{960, 0, 0}, Caso{1200, 0, 0.48}, Caso{1200, 1, 0.72}, Caso{1440, 0, 0.96}}) {
    // Resetting the count makes anadir() write slot 0 again, so each case starts from a fresh
    // creature.
    g().refugio.mascotas = 0;
    anadir();
    g().equipo.aura = c.aura;
    hace(c.d);
    sin_azar();
    qm::actualizar(game(), 1);
    EXPECT_NEAR(slot(0).felicidad, 20 - c.perdida, 1e-9) << c.d << " minutes, aura " << c.aura;
  }
}

TEST_F(Care, PlayRaisesHappinessMoreForTheCreatureBeingTendedAndKeepsItsHpAwayFromTheRefuge) {
  anadir();
  anadir();
  g().pantalla.vista = -1;
  g().pantalla.avista = 1;
  hace(60);
  sin_azar();
  qm::actualizar(game(), 0);
  // Over 60 minutes the creature in slot 0 gains 1.2 happiness, while the acting one in slot 1
  // gains 5.2.
  EXPECT_NEAR(slot(0).felicidad, 21.2, 1e-9);
  EXPECT_NEAR(slot(1).felicidad, 25.2, 1e-9);
  // Outside the refuge the acting creature gets no HP in play; the other one refills in an hour.
  EXPECT_EQ(slot(0).HP, 30);
  EXPECT_EQ(slot(1).HP, 10);
  hace(60);
  sin_azar();
  qm::actualizar(game(), 1);
  EXPECT_EQ(slot(1).HP, 30);
}

TEST_F(Care, ACreatureAThirdFullFallsIllOnlyWhenItsChanceComesUp) {
  anadir();
  // After 4320 minutes fullness is about 66.7 of 200. The two halves differ only in the draw: 0.05
  // is under the chance and health drops to 12, while 0.999 leaves it at 95.
  hace(4320);
  rnd->push(0.05);  // below the 0.09 chance
  qm::actualizar(game(), 1);
  EXPECT_EQ(slot(0).salud, 12);

  g().refugio.mascotas = 0;
  anadir();
  hace(4320);
  sin_azar();
  qm::actualizar(game(), 1);
  EXPECT_EQ(slot(0).salud, 95);
}

TEST_F(Care, TheStarRevivesAtFullHealthWithSomethingToEat) {
  // The reference is to the live slot, so the star and zero health set below are what the update
  // sees. Fullness then ends at 20 although it started at 10.
  qm::FichaMascota& m = anadir(10);
  m.mas_star = 1;
  m.salud = 0;
  hace(60);
  std::size_t draws = rnd->left();
  auto res = qm::actualizar(game(), 1);
  EXPECT_EQ(slot(0).salud, 100);
  EXPECT_EQ(slot(0).hambre, 20);
  EXPECT_EQ(slot(0).muerto, 0);
  EXPECT_EQ(slot(0).felicidad, 20);
  EXPECT_EQ(res.a_muerto, 0);
  EXPECT_EQ(rnd->left(), draws);  // never falls ill, so nothing is drawn
}

TEST_F(Care, FrozenGamesEggsAndTheDeadDoNotAge) {
  qm::FichaMascota& egg = anadir(80);
  egg.nivel = -1;
  qm::FichaMascota& dead = anadir(0);
  dead.muerto = 1;
  dead.salud = 0;
  // Both are copies taken after the edits above, so they hold the exact egg and dead records that
  // must come through 5000 minutes unchanged.
  qm::FichaMascota antes_huevo = slot(0), antes_muerto = slot(1);
  hace(5000);
  qm::actualizar(game(), 1);
  EXPECT_EQ(slot(0), antes_huevo);
  EXPECT_EQ(slot(1), antes_muerto);

  anadir();
  qm::FichaMascota antes = slot(2);
  qm::modo_cong(game());
  EXPECT_EQ(qm::is_cong(game()), 1);
  hace(10 * 1440);
  auto res = qm::actualizar(game(), 1);
  EXPECT_EQ(slot(2), antes);
  EXPECT_EQ(res.a_muerto, 0);
  // The time stamp still moves while frozen, so the ten days are used up and do not remain as
  // elapsed time for a later update.
  EXPECT_EQ(g().ficha.ultima_sesion, ahora());
}

}  // namespace
