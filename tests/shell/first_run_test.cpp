// The first run as a new player meets it: the choice, the transfer's cancel road, the name's hand-back, the
// story, the zone test and its chances, the starter egg and the seed shift, and what is saved at the end.
#include <map>
#include <string>

#include "creature/elements.hpp"
#include "creature/species.hpp"
#include "online/data_transfer.hpp"
#include "platform/random.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/creature_figures.hpp"
#include "shell/signals.hpp"
#include "shell/startup_fixture.hpp"

namespace {

using test::boton_derecho;
using test::boton_izquierdo;
using C = qm::Config_In;

// Each test starts on the choice page of a fresh game. c points at an object living inside t's
// engine, so a test that replaces t must fetch c again before using it.
class PrimeraPartida : public ::testing::Test {
 protected:
  test::Options opts{.room = qm::sala::kInicio};
  std::unique_ptr<test::TestGame> t;
  qm::Config_In* c = nullptr;

  void SetUp() override { empezar(); }
  void empezar() {
    t = test::start_game(opts);
    c = test::hasta_eleccion(*t);
    // A fatal failure here, reached through SetUp, keeps the test body from running with a null c.
    ASSERT_NE(c, nullptr);
  }
  double hv() { return test::hv_de(*t); }
  qm::Globals& g() { return t->globals(); }
};

TEST_F(PrimeraPartida, OpensWithAnInterludeThenTheChoice) {
  // The fixture's game is thrown away and another begun from the loader room, because SetUp has
  // already gone past the interlude this test measures.
  opts.room = qm::sala::kCargador;
  t = test::start_game(opts);
  ASSERT_GE(test::hasta_sala(*t, qm::sala::kPrimeraVez, 5), 0);
  c = t->find<qm::Config_In>();
  EXPECT_EQ(c->paso, C::kInicio);
  test::tocar_derecho(*t);
  // The interlude lasts 4 * 60 = 240 frames: 239 leave it in place and the next one turns the
  // page. The tap just before must not shorten it.
  t->advance(4 * 60 - 1);
  EXPECT_EQ(c->paso, C::kInicio);
  t->advance(1);
  EXPECT_EQ(c->paso, C::kEleccion);
  EXPECT_EQ(g().pantalla.ok, 1);
  EXPECT_EQ(g().config.avisosEnabled, 1);
  EXPECT_EQ(g().config.VirnakEnabled, 1);
  EXPECT_FALSE(t->save().exists(qm::kDatosFile));
}

TEST_F(PrimeraPartida, ANewGamePlayedThroughEndsInTheRefugeWithTheStarterEgg) {
  boton_derecho(*t);  // New
  EXPECT_EQ(c->paso, C::kNombre);
  test::nombrar(*t, "ANA");
  EXPECT_EQ(c->paso, C::kSaludo);
  EXPECT_EQ(c->cabecera[C::kSaludo], "Hello ANA!");
  EXPECT_EQ(g().pantalla.ok, 1);
  test::historia(*t);
  ASSERT_TRUE(t->engine().room_is(qm::sala::kRefugio));
  const auto& m = g().refugio.slot[0];
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(m.nivel, -1);
  EXPECT_EQ(m.cansancio, 20);
  EXPECT_EQ(m.mas_idr, "ANA");
  EXPECT_EQ(m.mas_idrn, g().ficha.IDR);
  // maxFrot keeps the egg's starting count, so a new egg has it equal to frot.
  EXPECT_EQ(m.maxFrot, m.frot);
  EXPECT_LE(m.tipo, 5);
  // Saved: the name, the egg, the zone, the seed; the settings with the device's language.
  auto datos = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
  ASSERT_TRUE(datos);
  EXPECT_EQ((*datos)["rescuer_name"], "ANA");
  EXPECT_EQ((*datos)["seed"], g().mundo.semilla);
  EXPECT_EQ((*datos)["zone"], g().ficha.qzone);
  const std::string ajustes = t->save().read("config/userconfig").value_or("");
  auto lineas = qm::lineas(ajustes);
  // Fatal, because the lines up to index 5 are read below.
  ASSERT_GE(lineas.size(), 6u);
  EXPECT_EQ(qm::base64_decode(lineas[3]), "1");  // English
  EXPECT_EQ(qm::base64_decode(lineas[4]), "1");  // the feeding reminder
  EXPECT_EQ(qm::base64_decode(lineas[5]), "1");  // the rescue-centre gifts
}

TEST_F(PrimeraPartida, TheStoryStepsAndTheirFigures) {
  boton_derecho(*t);
  test::nombrar(*t, "ANA");
  // Counts afresh at each call, so it can be asked after each page turn.
  auto figuras = [&] { return t->engine().count<qm::MascotaC>(); };
  EXPECT_EQ(figuras(), 0);
  // Each pair is a page and the creature figures expected on it, in the order the taps reach them.
  // The closing 0 shows that the interlude clears the figures of the page before.
  const std::pair<int, int> pasos[] = {
      {C::kCriaturas, 1}, {C::kHuevos, 1}, {C::kMonstruos, 2}, {C::kCrecer, 2}, {C::kInterludioHistoria, 0}};
  for (auto [paso, n] : pasos) {
    boton_derecho(*t);
    EXPECT_EQ(c->paso, paso);
    EXPECT_EQ(figuras(), n) << paso;
  }
  // An interlude takes no tap and moves on after two seconds.
  boton_derecho(*t);
  EXPECT_EQ(c->paso, C::kInterludioHistoria);
  t->advance(120 - 2);
  EXPECT_EQ(c->paso, C::kTresAreas);
  EXPECT_EQ(c->cabecera[C::kTresAreas], "Three zones");
}

TEST_F(PrimeraPartida, TapsOutsideTheButtonsOrOnTheirEdgesDoNothing) {
  boton_derecho(*t);
  test::nombrar(*t, "ANA");
  // The right button answers at (195, hv + 28). These points ring it: x 150 and 238 at the sides,
  // 12 and 44 below hv above and under it. All must be refused, so its live area lies strictly
  // inside them.
  for (auto [x, y] : {std::pair{150.0, hv() + 28}, {238.0, hv() + 28}, {195.0, hv() + 12}, {195.0, hv() + 44},
                      {95.0, hv() + 28}, {144.0, 100.0}}) {
    t->tap(x, y);
    t->advance(2);
    EXPECT_EQ(c->paso, C::kSaludo) << x << "," << y;
  }
  // The back and arrow keys do nothing here.
  for (auto k : {engine::Key::Back, engine::Key::Left, engine::Key::Right}) t->key(k);
  t->advance(2);
  EXPECT_EQ(c->paso, C::kSaludo);
  // A second press in the frame whose first press closed the gate is ignored.
  t->press(195, hv() + 28);
  t->press(195, hv() + 28);
  t->advance(1);
  t->release(195, hv() + 28);
  t->advance(1);
  // Two accepted presses would have gone on to kHuevos; stopping at kCriaturas proves that one
  // counted.
  EXPECT_EQ(c->paso, C::kCriaturas);
}

TEST_F(PrimeraPartida, TheAnswersCountPointsAndTheThirdOnlyFeedsTheDraw) {
  boton_derecho(*t);
  test::nombrar(*t, "ANA");
  // Setting the page by hand skips the story pages; the next tap carries on from here.
  c->paso = C::kAsignacion;
  boton_derecho(*t);
  EXPECT_EQ(c->paso, C::kPrimeraPregunta);
  EXPECT_EQ(c->puntus, 0);
  // The left answer adds 1 and the right one 2, so left then right gives 0 + 1 + 2 = 3. The third
  // answer goes to puntus2 and leaves puntus at 3.
  boton_izquierdo(*t);
  EXPECT_EQ(c->puntus, 1);
  boton_derecho(*t);
  EXPECT_EQ(c->puntus, 3);
  EXPECT_EQ(c->paso, C::kUltimaPregunta);
  boton_derecho(*t);
  EXPECT_EQ(c->puntus, 3);
  EXPECT_EQ(c->puntus2, 1);
  EXPECT_EQ(c->paso, C::kInterludioTest);
  // Once the tap helper returns, 178 frames keep the page and the 179th turns it; the tap's own
  // frames count toward the three seconds.
  t->advance(3 * 60 - 2);
  EXPECT_EQ(c->paso, C::kInterludioTest);
  t->advance(1);
  EXPECT_EQ(c->paso, C::kAreaAsignada);
  // The zone is drawn at random, so the expected sentence is built from destino instead of being
  // fixed; the names must stay in zone number order.
  const std::string zonas[] = {"Harmonic Meadow", "Sidereal Peak", "Corpuscular Forest"};
  EXPECT_EQ(c->destino, g().ficha.qzone);
  EXPECT_EQ(c->cuerpo[C::kAreaAsignada], "Finally you will join the " + zonas[c->destino] + " team.");
}

TEST_F(PrimeraPartida, TheExamplePageNamesTheKindMissingFromTheZone) {
  boton_derecho(*t);
  test::nombrar(*t, "ANA");
  const char* ejemplos[] = {"Stellyo", "Rumpere", "Levinub"};
  for (int z = 0; z < 3; ++z) {
    // All three zones run in one game: the page is set back by hand, and the last tap of each pass
    // must remove the figure before the next begins.
    c->paso = C::kHabitat;
    c->destino = z;
    boton_derecho(*t);
    EXPECT_EQ(c->paso, C::kEjemplo);
    EXPECT_EQ(c->cuerpo[C::kEjemplo], std::string("This is ") + ejemplos[z] + " and it cannot be found in your zone.");
    EXPECT_EQ(t->engine().count<qm::MascotaC>(), 1);
    boton_derecho(*t);
    EXPECT_EQ(t->engine().count<qm::MascotaC>(), 0);
  }
}

TEST_F(PrimeraPartida, NothingIsSavedBeforeTheLastPage) {
  boton_derecho(*t);
  test::nombrar(*t, "ANA");
  c->paso = C::kInterludioFinal;
  // A timer of one frame ends the final interlude at once in place of its full wait.
  c->set_timer(C::kTimerInterludio, 1);
  t->advance(1);
  EXPECT_EQ(c->paso, C::kUltima);
  EXPECT_FALSE(t->save().exists(qm::kDatosFile));
  // tocar_derecho leaves the frames to the test, so the single frame that follows must both save
  // the game and change the room.
  test::tocar_derecho(*t);
  t->advance(1);
  EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  EXPECT_TRUE(t->engine().room_is(qm::sala::kArranque));
}

TEST_F(PrimeraPartida, TheTransferCanBeCancelledBackToTheChoice) {
  // The first pass cancels with the on-screen button, the second with the Back key. Both run in
  // one game, so the second also shows that the first cancel left the choice page usable.
  for (bool por_tecla : {false, true}) {
    boton_izquierdo(*t);  // Transfer
    ASSERT_EQ(c->paso, C::kTransferencia);
    auto* d = t->find<qm::DataTransferCTRL>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(g().pantalla.ok, 1);  // opened by the transfer screen a frame after its creation
    if (por_tecla) {
      t->key(engine::Key::Back);
      t->advance(1);
    } else {
      test::tocar_izquierdo_panel(*t);
      t->advance(2);
    }
    EXPECT_EQ(t->find<qm::DataTransferCTRL>(), nullptr);
    EXPECT_EQ(c->paso, C::kEleccion);
    EXPECT_EQ(g().pantalla.importante, 0);
    // With ok left at 0 the choice page would ignore taps, and the new game started below could
    // not begin.
    EXPECT_EQ(g().pantalla.ok, 1);
  }
  // Then an ordinary new game.
  boton_derecho(*t);
  EXPECT_EQ(c->paso, C::kNombre);
}

TEST_F(PrimeraPartida, TheTransferScreenOpensTheGateAFrameAfterItsCreation) {
  test::tocar_izquierdo(*t);
  t->advance(1);
  ASSERT_NE(t->find<qm::DataTransferCTRL>(), nullptr);
  EXPECT_EQ(g().pantalla.ok, 0);
  EXPECT_EQ(g().pantalla.importante, 1);
  t->advance(1);
  EXPECT_EQ(g().pantalla.ok, 1);
  // The choice page's buttons lie under it and stay still.
  boton_derecho(*t);
  // An accepted tap would have begun a new game and shown kNombre.
  EXPECT_EQ(c->paso, C::kTransferencia);
}

TEST(PrimeraPartidaIdioma, TheDeviceLanguageOverridesTheSettingsFile) {
  // Declared outside the block so the folder outlives the first game; the block closes that game
  // before the second opens the same save folder.
  test::TempDir dir;
  {
    auto t = test::start_game({.room = qm::sala::kTitulo, .save_dir = dir.path() / "save"});
    auto a = qm::archivos(t->game());
    qm::ConfigUsuario conf;
    conf.qlang = 1;
    qm::guardar_config(a, conf);
  }
  auto t = test::start_game({.lang = "ca", .room = qm::sala::kInicio, .save_dir = dir.path() / "save"});
  auto* c = test::hasta_eleccion(*t);
  ASSERT_NE(c, nullptr);
  // The file was saved with qlang 1, English, but the device reports "ca" and the game ends with
  // 0, whose texts are the Spanish ones checked below.
  EXPECT_EQ(t->globals().config.qlang, 0);
  EXPECT_EQ(c->cabecera[C::kCriaturas], "Los Zezorav");
  EXPECT_EQ(t->globals().objetos.bdObjetos["name0"], "Pienso peque\u00f1o");
  test::boton_derecho(*t);
  test::nombrar(*t, "ANA");
  EXPECT_EQ(c->cabecera[C::kSaludo], "\u00a1Hola ANA!");
}

// ---- The zone draw and the seed

TEST(Zona, TheChancesOfEachAnswerSet) {
  struct Caso {
    int puntus, puntus2;
    double z0, z1, z2;
  };
  // Each row with puntus2 at 1 is its partner with 0 multiplied by 0.7, plus 0.3 for zone 1: 0.95
  // becomes 0.665 and 0.05 becomes 0.035 + 0.3 = 0.335. A change to one row of a pair should keep
  // this relation.
  const Caso casos[] = {{2, 0, 0.95, 0.05, 0},        {2, 1, 0.665, 0.335, 0},
                        {3, 0, 0.4071, 0.1857, 0.4071}, {3, 1, 0.285, 0.43, 0.285},
                        {4, 0, 0, 0.05, 0.95},         {4, 1, 0, 0.335, 0.665}};
  // The fixed seed makes the draws the same on each run. With 40000 of them the standard deviation
  // of a share is at most 0.0025, well inside the 0.012 allowed below.
  platform::Random rnd(7);
  constexpr int n = 40000;
  for (const auto& k : casos) {
    int cuenta[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) ++cuenta[qm::sortear_zona(k.puntus, k.puntus2, rnd)];
    const double esperado[3] = {k.z0, k.z1, k.z2};
    for (int z = 0; z < 3; ++z) {
      // An impossible zone must not come up even once; the tolerance would let a few hundred stray
      // draws pass.
      if (esperado[z] == 0) {
        EXPECT_EQ(cuenta[z], 0) << k.puntus << k.puntus2 << " zone " << z;
      } else {
        EXPECT_NEAR(cuenta[z] / double(n), esperado[z], 0.012) << k.puntus << k.puntus2 << " zone " << z;
      }
    }
  }
}

TEST(Semilla, TodaysElementEndsSuitingTheStarterEgg) {
  qm::zezorav_init_species();
  const char* dia[] = {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC"};
  const std::map<int, std::string> vence{{0, "FUE"}, {1, "AGU"}, {2, "TIE"}, {3, "VIE"}};
  const platform::LocalTime hoy{2024, 3, 5, 12, 0, 0};
  for (int tipo = 0; tipo <= 5; ++tipo) {
    // Six seeds in a row start from each of the six elements, so every shift length is tried for
    // each kind of egg.
    for (double semilla = 1000; semilla < 1006; ++semilla) {
      // Seed 1000 on this date gives (1000 + 5 + 3 + 2024) % 6 = 4, "LUZ". Kind 0 needs "FUE",
      // index 1, so the seed moves on by 3 to 1003.
      const double s = qm::desplazar_semilla(semilla, tipo, hoy);
      const std::string e = dia[qm::elemento_del_dia(s, hoy)];
      if (tipo < 4) {
        EXPECT_EQ(e, vence.at(tipo)) << tipo;
        EXPECT_LE(s - semilla, 5);
      } else {
        EXPECT_TRUE(e == "AGU" || e == "FUE" || e == "VIE" || e == "TIE") << tipo << " " << e;
        // Kinds 4 and 5 accept any of the first four elements, so only "LUZ" and "OSC" need a
        // shift: two steps or one, wrapping round to "AGU".
        EXPECT_LE(s - semilla, 2);
      }
      // A seed that already suits the egg stays.
      EXPECT_EQ(qm::desplazar_semilla(s, tipo, hoy), s);
    }
  }
  // The day's element follows the seed and the whole date.
  EXPECT_EQ(qm::elemento_del_dia(0, hoy), (5 + 3 + 2024) % 6);
}

}  // namespace
