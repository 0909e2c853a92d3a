// Freezing the game from the profile: happiness capped without the star, the frozen flag saved with a backup, the
// farewell that only quits, no ageing across a restart, and the storage permission settled on opening.
#include "hub/profile_fixture.hpp"

#include "creature/care.hpp"
#include "items/inventory_panel.hpp"
#include "save/backups.hpp"
#include "save/gamedata_file.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"
#include "shell/startup_fixture.hpp"
#include "shell/startup_screens.hpp"

namespace {

// Takes the profile through its freeze pages and checks the creatures, the saved file and the way
// out. confirmacion() opens the profile and enters the freeze entry; congelar() goes on from there
// and accepts, which leaves the farewell page up. The save folder belongs to the test and is set
// in opts before the base SetUp runs, so that a second game can later open what the first one
// wrote.
struct Congelar : test::ProfileTest {
  test::TempDir dir;
  void SetUp() override {
    opts.save_dir = dir.path() / "save";
    ProfileTest::SetUp();
  }
  /// Opens the freeze confirmation from the main page.
  void confirmacion() {
    abrir();
    entrar(qm::Perfil::kOpcionCongelar);
    ASSERT_EQ(perfil_().paso, qm::Perfil::kCongelar);
  }
  void congelar() {
    confirmacion();
    foto("freeze_confirmation");
    pulsar(k().right_button(), 2);
    ASSERT_EQ(perfil_().paso, qm::Perfil::kDespedida);
    foto("freeze_farewell");
  }
};

TEST_F(Congelar, HappinessIsCappedWithoutTheStarThenFrozenSavedAndBackedUp) {
  enter();
  struct Caso {
    qm::FichaMascota m;
    // What the creature should hold after freezing, next to the happiness and star it starts with.
    double felicidad, star, despues;
  };
  // The cap is 15: 40 drops to 15 without the star and stays 40 with it, while 12 is already below
  // and is not raised. Eggs and dead creatures are capped too.
  Caso casos[] = {
      {test::criatura(2, 1, "UNO"), 40, 0, 15},
      {test::criatura(3, 1, "DOS"), 40, 1, 40},
      {test::criatura(4, 1, "TRES"), 12, 0, 12},
      {test::huevo(5, 30), 60, 0, 15},
      {test::criatura(6, 1, "CINCO"), 80, 0, 15},
  };
  casos[4].m.muerto = 1;
  // Emptied first so that the five cases fill slots 0 to 4 and nothing from SetUp remains in the
  // count.
  g().refugio.mascotas = 0;
  g().refugio.maxMascotas = 6;
  for (int i = 0; i < 5; ++i) {
    casos[i].m.felicidad = casos[i].felicidad;
    casos[i].m.mas_star = casos[i].star;
    put(i, casos[i].m);
  }
  congelar();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(i).felicidad, casos[i].despues) << i;
  EXPECT_EQ(p().bloqueo_t, 1);
  // Read back from the saved file, since the flag in memory would not prove that it was written.
  auto datos = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
  ASSERT_TRUE(datos);
  EXPECT_EQ((*datos)["frozen"], 1);
  // The backup ran and shows its icon.
  EXPECT_NE(t->find<qm::ErrorGuarda>(), nullptr);
}

TEST_F(Congelar, TheFarewellOnlyQuitsAndLeavesNoReminder) {
  g().config.avisosEnabled = 1;
  congelar();
  // Posted after freezing, so that quitting has a reminder to clear.
  qm::notificar(game());
  ASSERT_EQ(game().notifications.pending().size(), 1u);
  // Neither the bar, the clock nor the back key leave the page.
  tap_bar(perfil);
  tap_bar(inventario);
  tap_header();
  t->key(engine::Key::Back);
  t->advance(1);
  ASSERT_NE(perfil_abierto(), nullptr);
  EXPECT_EQ(perfil_().paso, qm::Perfil::kDespedida);
  EXPECT_EQ(t->find<qm::Inventario>(), nullptr);
  // Only OK acts.
  pulsar(k().left_button(), 1);
  // A timer at -1 is not running: the left button has not started the fade that leads to quitting.
  EXPECT_EQ(t->find<qm::Resizer>()->timer(qm::Resizer::kTimerCubrir), -1);
  clear_sounds();
  pulsar(k().right_button(), 1);
  EXPECT_TRUE(heard(qm::sfx::kOpen));
  EXPECT_EQ(p().ok, 0);
  // Quitting takes some frames; the limit of 20 makes a quit that never comes fail instead of
  // hanging the test.
  for (int i = 0; i < 20 && !t->engine().ended(); ++i) t->advance(1);
  EXPECT_TRUE(t->engine().ended());
  EXPECT_TRUE(game().notifications.pending().empty());
}

TEST_F(Congelar, OnIosTheFarewellHasNoButton) {
  opts.os = platform::Os::iOS;
  // The system is chosen before start(), and the creature and language are then put into the game
  // that it leaves running.
  start();
  put(0, test::criatura(0, 1, "ALBA"));
  g().config.qlang = 0;
  congelar();
  EXPECT_EQ(perfil_().strcpaso2,
            "\u00a1Vale! Tus Zezorav estar\u00e1n a salvo hasta que vuelvas.#Y puedes salir del juego.#\u00a1Hasta "
            "pronto!");
  foto("freeze_farewell_ios");
  // 30 frames are more than the 20 within which the button quits in the test above.
  pulsar(k().right_button(), 30);
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_FALSE(t->engine().ended());
  EXPECT_EQ(t->find<qm::Resizer>()->timer(qm::Resizer::kTimerCubrir), -1);
  EXPECT_EQ(perfil_().paso, qm::Perfil::kDespedida);
}

TEST_F(Congelar, CancelGoesBackWithTheEntrySelectedAndStillSettlesThePermission) {
  enter();
  // A permission request is pending and refused: opening the confirmation clears it and turns the
  // backup off, before anything is accepted.
  g().control.perm_request = 1;
  game().external.set_permitted(false);
  confirmacion();
  EXPECT_EQ(g().control.perm_request, 0);
  EXPECT_EQ(g().control.deactivated_BK, 1);
  clear_sounds();
  paso(k().left_button());
  EXPECT_EQ(perfil_().paso, qm::Perfil::kPrincipal);
  EXPECT_EQ(perfil_().sel2, qm::Perfil::kOpcionCongelar);
  EXPECT_TRUE(heard(qm::sfx::kClose));
  EXPECT_EQ(p().bloqueo_t, 0);

  // Granted meanwhile: the backup is on again.
  g().control.perm_request = 1;
  game().external.set_permitted(true);
  // Cancelling left the freeze entry selected, so this press enters the confirmation again and
  // settles the new request.
  paso(k().panel_right_button());
  EXPECT_EQ(g().control.deactivated_BK, 0);
}

TEST_F(Congelar, NoAgeingAcrossARestart) {
  congelar();
  // A copy, because the game that owns the slot is destroyed two lines below.
  const qm::FichaMascota antes = slot(0);
  ASSERT_EQ(antes.felicidad, 15);
  t.reset();
  auto juego = test::start_game({.clock = "2024-03-09 12:00", .room = "PWIN", .save_dir = dir.path() / "save"});
  // Gives the start-up screens up to 400 frames to reach room1; a negative result means they did
  // not.
  ASSERT_GE(test::hasta_sala(*juego, "room1", 400), 0);
  juego->advance(1);
  auto* s = juego->find<qm::Starter>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->aviso);
  test::boton_derecho(*juego);
  ASSERT_TRUE(juego->engine().room_is("room0"));
  const qm::FichaMascota& m = juego->globals().refugio.slot[0];
  EXPECT_EQ(m.felicidad, antes.felicidad);
  EXPECT_EQ(m.hambre, antes.hambre);
  EXPECT_EQ(m.salud, antes.salud);
  EXPECT_EQ(m.cansancio, antes.cansancio);
  // The freeze ends once the player is back in the refuge.
  EXPECT_EQ(juego->globals().pantalla.bloqueo_t, 0);
}

}  // namespace
