// The refuge tick and the run tick: meals, hatching, evolution, newly seen forms and their achievements.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "creature/care.hpp"
#include "creature/species.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "shell/achievements.hpp"
#include "shell/refuge_tick.hpp"
#include "shell/signals.hpp"
#include "start_loader.hpp"
#include "support/game_harness.hpp"

namespace {

// Figures that remember what the tick asked of them.
class Figuras final : public qm::FigurasRefugio {
 public:
  // Answers from a field that iniciar_eclosion clears, so once a hatching has begun a later tick
  // finds the egg no longer whole.
  bool huevo_entero(int) override { return entero; }
  void recargar(int m) override { recargadas.insert(m); }
  void iniciar_eclosion(int m) override {
    eclosiones.insert(m);
    entero = false;
  }
  void tumba(int m) override { tumbas.insert(m); }
  bool entero = true;
  std::set<int> recargadas, eclosiones, tumbas;
};

/// Kind 0 at stage 1, ready to evolve (level 16, happiness 30, fullness at least 60).
qm::FichaMascota lista_para_evolucionar(double hambre = 120) {
  qm::FichaMascota m;
  m.tipo = 0;
  m.nivel = 1;
  m.nv = 16;
  m.felicidad = 30;
  // The fullness is a parameter because evolving rescales it, and the tests need a known value to
  // start from.
  m.hambre = hambre;
  m.salud = 95;
  m.cansancio = 10;
  m.comida = -1;
  m.mas_nombre = "KITO";
  return m;
}

// A started game with no creatures, an album built for its records and a signed-in social account.
// The constructor body can already use g() and game(), because t is initialised with its
// declaration before that body runs. Setting ultima_sesion to the present minute means a tick
// finds no time gone by since the last session.
class Tick : public ::testing::Test {
 protected:
  Tick() {
    // lista() uses this count as the index of the next free slot, so it has to start at 0.
    g().refugio.mascotas = 0;
    g().ficha.ultima_sesion = ahora();
    qm::construir_bbdd(c.album, g().guardado);
    qm::hvn_social_achievements_init(game());
    game().social.sign_in();
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  double ahora() { return qm::ahora_minutos(game().clock()); }
  qm::FichaMascota& slot(int i) { return g().refugio.slot[static_cast<std::size_t>(i)]; }

  // Adds a creature that is ready to evolve after the ones already there. The slot is filled and
  // the evolution data rebuilt before the count rises; the post-increment then returns the slot
  // just filled. With 0 creatures, slot 0 is returned and the count becomes 1.
  qm::FichaMascota& lista(double hambre = 120) {
    slot(g().refugio.mascotas) = lista_para_evolucionar(hambre);
    qm::llenar_evo(g().refugio, c.evo);
    return slot(g().refugio.mascotas++);
  }
  // Turns a creature from lista() into an egg: nivel -1 marks the egg, frot 0 makes it ready to
  // hatch, and the name is a single space.
  qm::FichaMascota& huevo() {
    qm::FichaMascota& m = lista(80);
    m.nivel = -1;
    m.frot = 0;
    m.mas_nombre = " ";
    return m;
  }

  std::unique_ptr<test::TestGame> t = test::start_game();
  qm::CamposTick c;
  Figuras figuras;
};

TEST_F(Tick, EvolutionKeepsTheShareOfTheLargerCapacity) {
  lista(120);
  // The second index is the stage less one, so [0][1] is stage 2 of kind 0.
  c.album.bd_[0][1] = 1;  // the second form is already known
  qm::check(game(), c, figuras);
  EXPECT_EQ(slot(0).nivel, 2);
  // The fullness grows by half, from 120 to 180, so that the creature is as full as before in
  // relation to its larger capacity.
  EXPECT_EQ(slot(0).hambre, 180);
  EXPECT_TRUE(figuras.recargadas.count(0));
  // A known form is not recorded again, and nothing is saved for it.
  EXPECT_EQ(g().guardado.totalFormas, 0);
  EXPECT_FALSE(game().save.exists(qm::kDatosFile));
}

TEST_F(Tick, ANewFormIsRecordedSavedAndPosted) {
  lista(120);
  // The run tick takes no figures, yet evolves the creature with the same numbers as the refuge
  // tick: stage 2 and a fullness of 180.
  qm::check_dungeon(game(), c);
  EXPECT_EQ(slot(0).nivel, 2);
  EXPECT_EQ(slot(0).hambre, 180);
  EXPECT_EQ(c.album.bd_[0][1], 1);
  EXPECT_EQ(g().guardado.totalFormas, 1);
  EXPECT_TRUE(game().save.exists(qm::kDatosFile));
  EXPECT_TRUE(game().save.exists(qm::kAlbumFile));
  EXPECT_EQ(game().social.score(g().logros.qx_leaderboard_ID[9]), 1);
  EXPECT_EQ(c.problem, -1);
}

TEST_F(Tick, AMealMovesOneFrameATickAndNeverShowsAFrameAboveFour) {
  qm::FichaMascota& m = lista(50);
  // Below the level 16 that evolution asks for, so the meal is the only thing that changes.
  m.nv = 1;  // not ready to evolve
  m.comida = 0;
  m.comida_hora = ahora();
  std::vector<double> vistos;
  for (int i = 0; i < 6; ++i) {
    qm::check(game(), c, figuras);
    vistos.push_back(slot(0).comida);
  }
  // Starting at frame 0, four ticks show frames 1 to 4. The fifth ends the meal with -1, and the
  // sixth leaves it there.
  EXPECT_EQ(vistos, (std::vector<double>{1, 2, 3, 4, -1, -1}));

  // The other way a meal ends is by the clock. The first tick starts the frames as before; two
  // minutes later the next tick ends the meal although frames are still left.
  slot(0).comida = 0;
  slot(0).comida_hora = ahora();
  qm::check(game(), c, figuras);
  t->clock().advance_minutes(2);
  qm::check(game(), c, figuras);
  EXPECT_EQ(slot(0).comida, -1);  // two minutes past its start
}

TEST_F(Tick, AnEggReadyToHatchWaitsForTheInputGate) {
  huevo();
  g().pantalla.ok = 0;
  qm::check(game(), c, figuras);
  // With the gate shut nothing may happen by halves: the figure is not told to break and the album
  // does not yet know the form.
  EXPECT_TRUE(figuras.eclosiones.empty());
  EXPECT_EQ(c.album.bd_[0][0], 0);

  g().pantalla.ok = 1;
  qm::check(game(), c, figuras);
  EXPECT_EQ(figuras.eclosiones, std::set<int>{0});
  // Starting to hatch shuts the input gate, so the tick that starts it is also the one that takes
  // input away.
  EXPECT_EQ(g().pantalla.ok, 0);
  // The first form is seen as the egg starts to break.
  EXPECT_EQ(c.album.bd_[0][0], 1);
  EXPECT_EQ(g().guardado.totalFormas, 1);
  EXPECT_TRUE(game().save.exists(qm::kDatosFile));

  // While it breaks, no second hatching starts.
  g().pantalla.ok = 1;
  qm::check(game(), c, figuras);
  EXPECT_EQ(figuras.eclosiones.size(), 1u);
}

TEST_F(Tick, AnEggReadyToHatchWaitsWhileAPanelOrAQuestionCoversTheRefuge) {
  huevo();
  struct Caso {
    const char* why;
    int importante, vista;
  };
  // The cases try importante and vista apart and then together, so each of the two has to hold the
  // egg back by itself.
  for (const Caso& k : {Caso{"a question is up", 1, 0}, Caso{"a panel covers the refuge", 0, -1},
                        Caso{"a panel's question is up", 1, -1}}) {
    g().pantalla.ok = 1;
    g().pantalla.importante = k.importante;
    g().pantalla.vista = k.vista;
    qm::check(game(), c, figuras);
    EXPECT_TRUE(figuras.eclosiones.empty()) << k.why;
    // A tick that starts no hatching must not shut the gate either, or the player would lose input
    // with nothing going on.
    EXPECT_EQ(g().pantalla.ok, 1) << k.why;
  }
  // With both fields back at 0 the same egg hatches at the next tick: it was held back, not
  // forgotten.
  g().pantalla.importante = 0;
  g().pantalla.vista = 0;
  qm::check(game(), c, figuras);
  EXPECT_EQ(figuras.eclosiones, std::set<int>{0});
}

TEST_F(Tick, WithoutFiguresNoEggStartsToHatch) {
  huevo();
  // The plain base class, with nothing overridden, is what a caller without figures passes. The
  // egg then stays an egg and the gate stays open.
  qm::FigurasRefugio ninguna;
  qm::check(game(), c, ninguna);
  EXPECT_EQ(g().pantalla.ok, 1);
  EXPECT_EQ(slot(0).nivel, -1);
}

TEST_F(Tick, TheDeadAreCountedAsTombsAndNeitherEatNorEvolve) {
  // Two ways of being dead are set up: slot 0 has muerto set, slot 1 only has salud 0. Both count
  // and both get a tomb, which makes c_muertos 2. Slot 2 is alive but has no name.
  lista().muerto = 1;
  qm::FichaMascota& enferma = lista();
  enferma.salud = 0;
  enferma.comida = 0;
  enferma.comida_hora = ahora();
  qm::FichaMascota& sin_nombre = lista();
  sin_nombre.nv = 1;
  sin_nombre.mas_nombre = " ";
  qm::check(game(), c, figuras);
  EXPECT_EQ(c.c_muertos, 2);
  EXPECT_EQ(figuras.tumbas, (std::set<int>{0, 1}));
  EXPECT_EQ(slot(0).nivel, 1);
  EXPECT_EQ(slot(1).nivel, 1);
  // Slot 1 had a meal at frame 0. A living creature would be at frame 1 after this tick.
  EXPECT_EQ(slot(1).comida, 0);
  EXPECT_EQ(c.problem, 2);
}

TEST_F(Tick, TheLastMissingFormQueuesTheCompletedNoticeOnce) {
  lista(120);
  // One short of the full count, so that the single new form from this tick completes the album.
  g().guardado.totalFormas = g().guardado.maxFormasE - 1;
  qm::check(game(), c, figuras);
  ASSERT_EQ(g().guardado.totalFormas, g().guardado.maxFormasE);
  EXPECT_EQ(g().ficha.avisos, 1);
  ASSERT_EQ(g().buzon.vpt_messages.size(), 1u);
  EXPECT_EQ(g().buzon.messages_map.value("message_localid_0", -1.0), 20);
}

TEST_F(Tick, EveryTickAsksForTheFormCountAchievementsReached) {
  // 150 forms reach the achievements at indexes 3 and 22 to 27, but not those at 28 and 29.
  g().guardado.totalFormas = 150;
  // One post a second goes out: step the clock between ticks.
  for (int i = 0; i < 10; ++i) {
    qm::check(game(), c, figuras);
    t->clock().advance_seconds(3);
  }
  const auto& l = g().logros;
  for (int n : {3, 22, 23, 24, 25, 26, 27}) EXPECT_EQ(l.qx_achievements_got[static_cast<std::size_t>(n)], 1) << n;
  for (int n : {28, 29}) EXPECT_EQ(l.qx_achievements_got[static_cast<std::size_t>(n)], 0) << n;
}

// Killed after each change the last new form makes, then started again: the album, the completed notice and the
// evolved creature in the game data are there together or not at all (then the creature evolves again).
TEST(TickKilled, TheLastNewFormLandsWithItsAlbumAndNoticeOrNotAtAll) {
  // The loop runs from 0 to 12 changes, 13 runs in all, each in a folder of its own so that none
  // sees what another left.
  constexpr int kCambios = 12;
  for (int n = 0; n <= kCambios; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    test::TempDir dir;
    const auto carpeta = dir.path() / "save";
    {
      auto t = test::start_game({.save_dir = carpeta});
      qm::Globals& g = t->globals();
      qm::CamposTick c;
      qm::construir_bbdd(c.album, g.guardado);
      g.refugio.slot[0] = lista_para_evolucionar();
      g.refugio.mascotas = 1;
      g.ficha.ultima_sesion = qm::ahora_minutos(t->clock());
      qm::llenar_evo(g.refugio, c.evo);
      g.guardado.totalFormas = g.guardado.maxFormasE - 1;
      qm::Archivos a = qm::archivos(t->game());
      // The state before the evolution is saved in full first. Every run therefore has a sound
      // earlier state to fall back on: a stage 1 creature and no second form in the album.
      qm::guardar_bbdd(a, c.album);
      qm::guardar_datos(t->game());
      Figuras figuras;
      // Armed only after that first save, so n counts just the changes made by the tick below.
      t->save().kill_after_writes(n);
      qm::check(t->game(), c, figuras);
    }
    // The first game is gone with its scope. This one starts on the same folder and knows only
    // what reached the disk.
    auto r = test::start_game({.save_dir = carpeta});
    qm::Album album;
    qm::cargar_juego(r->game(), album);
    qm::Globals& g = r->globals();
    qm::Archivos a = qm::archivos(r->game());
    qm::ContextoBuzon buzon{a, g.buzon, g.ficha.IDR, r->clock(), {}};
    qm::Tareas tareas;
    qm::cargar_tareas_init(buzon, tareas);
    ASSERT_EQ(g.refugio.mascotas, 1);
    const bool evolucionada = g.refugio.slot[0].nivel == 2;
    // Comparing two truths fails both ways: for an album entry without the evolved creature, and
    // for an evolved creature without its entry. The notice is held to the same rule below.
    EXPECT_EQ(album.bd_[0][1] == 1, evolucionada);
    EXPECT_EQ(g.buzon.messages_map.value("message_localid_0", -1.0) == 20, evolucionada) << "the completed notice";
    // With fewer changes either outcome is right. The last run must end evolved, otherwise the
    // loop would also pass if nothing were ever written.
    if (n == kCambios) {
      EXPECT_TRUE(evolucionada);
    }
  }
}

}  // namespace
