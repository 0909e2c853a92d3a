// The start-up chain as a player meets it: the splash and its language, the transfer lock after an export,
// the frozen-game warning, and a named player passing straight through.
#include <filesystem>
#include <string>

#include "creature/care.hpp"
#include "data/room_names.hpp"
#include "data/startup_texts.hpp"
#include "platform/random.hpp"
#include "save/backups.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/signals.hpp"
#include "shell/startup_fixture.hpp"
#include "shell/startup_screens.hpp"
#include "start_loader.hpp"

namespace {

namespace fs = std::filesystem;

// ---- The splash

TEST(Splash, DeviceLanguageCodesPickTheLanguage) {
  // The first four codes must give 0 and the others 1; "pt" stands beside "gl" to show that a
  // closely related language does not fall into the first group.
  const std::pair<const char*, int> casos[] = {{"es", 0}, {"ca", 0}, {"gl", 0}, {"an", 0},
                                               {"fr", 1}, {"", 1},   {"en", 1}, {"pt", 1}};
  for (auto [codigo, qlang] : casos) {
    EXPECT_EQ(qm::qlang_de(codigo), qlang) << codigo;
    // The game starts already inside kInicio, so one frame is enough to set config.qlang and move
    // on to kEstudio. This checks that the start-up really applies the mapping, beyond the bare
    // function called above.
    auto t = test::start_game({.lang = codigo, .room = qm::sala::kInicio});
    t->advance(1);
    ASSERT_TRUE(t->engine().room_is(qm::sala::kEstudio));
    EXPECT_EQ(t->globals().config.qlang, qlang) << codigo;
  }
}

TEST(Splash, FirstInitialisationClearsTheMessageStoreAndNamesTheSystem) {
  for (auto [os, nombre] : {std::pair{platform::Os::Android, "Android"}, {platform::Os::iOS, "iOS"},
                            {platform::Os::Windows, "Windows"}}) {
    auto t = test::start_game({.os = os, .room = qm::sala::kTitulo});
    auto& g = t->globals();
    // Filled with leftovers while still in kTitulo, before kInicio runs; on a fresh game these
    // fields could pass the checks below without anything having been cleared.
    g.buzon.vpt_messages = {3, 2, 1};
    g.buzon.messages_map["message_title_es_1"] = "x";
    g.cuenta.rca_userid = "77";
    g.control.perm_request = 1;
    t->engine().goto_room(qm::sala::kInicio);
    // goto_room takes effect during this frame, so the room is still kInicio afterwards and
    // kEstudio comes one frame later than in the tests that start in kInicio.
    t->advance(1);
    ASSERT_TRUE(t->engine().room_is(qm::sala::kInicio));
    EXPECT_TRUE(g.buzon.vpt_messages.empty());
    EXPECT_TRUE(g.buzon.messages_map.empty());
    EXPECT_EQ(g.cuenta.rca_userid, "");
    EXPECT_EQ(g.control.perm_request, 0);
    EXPECT_EQ(g.sesion.social_login_ready, 0);
    EXPECT_EQ(g.arranque.sys_myOS, nombre);
    t->advance(1);
    EXPECT_TRUE(t->engine().room_is(qm::sala::kEstudio));
  }
}

TEST(Splash, LastsAboutFiveSecondsAndTakesNoPresses) {
  auto t = test::start_game({.room = qm::sala::kInicio});
  t->advance(1);
  ASSERT_TRUE(t->engine().room_is(qm::sala::kEstudio));
  EXPECT_EQ(t->engine().room_speed(), 60);
  // At 60 frames a second, five seconds are 300 frames, and the checks below allow ten either way.
  // The taps and Back keys run through the whole wait: if one of them skipped the splash, the
  // count would fall under 290. The limit of 1000 ends the loop should the room never change.
  int frames = 0;
  while (t->engine().room_is(qm::sala::kEstudio) && frames < 1000) {
    if (frames % 7 == 0) t->tap(144, 256);
    if (frames % 11 == 0) t->key(engine::Key::Back);
    t->advance(1);
    ++frames;
  }
  EXPECT_GE(frames, 290);
  EXPECT_LE(frames, 310);
  EXPECT_TRUE(t->engine().room_is(qm::sala::kCargador));
}

TEST(Splash, UncoversTheLogoAndCoversItAgain) {
  auto t = test::start_game({.room = qm::sala::kInicio});
  t->advance(2);
  auto* s = t->find<qm::VIRNAKLO>();
  ASSERT_NE(s, nullptr);
  // Here a is the cover over the logo: 1 hides it, 0 shows it. The samples fall at frames 2, 102
  // and 282, the last one short of the 290 frames the splash lasts at least, so s still belongs to
  // the current room when it is read.
  EXPECT_EQ(s->a, 1);
  t->advance(100);
  EXPECT_EQ(s->a, 0);
  EXPECT_GT(s->hold, 0);
  if (const char* out = std::getenv("QM_SPLASH_SHOT")) t->screenshot(out);
  t->advance(180);
  EXPECT_GT(s->a, 0);
}

TEST(Splash, ReadsTheSettingsEarlyButTheDeviceChoosesTheLanguage) {
  test::TempDir dir;
  {
    auto t = test::start_game({.room = qm::sala::kTitulo, .save_dir = dir.path() / "save"});
    auto a = qm::archivos(t->game());
    qm::ConfigUsuario c;
    // Both values are picked to tell the sources apart. musica = 0 can be seen again only if the
    // file was read, while qlang = 1 contradicts the "es" device, which gives 0, so a 0 at the
    // splash shows that the device won.
    c.musica = 0;
    c.qlang = 1;
    qm::guardar_config(a, c);
  }
  auto t = test::start_game({.lang = "es", .room = qm::sala::kInicio, .save_dir = dir.path() / "save"});
  t->advance(2);
  ASSERT_TRUE(t->engine().room_is(qm::sala::kEstudio));
  EXPECT_EQ(t->globals().config.musica, 0);
  EXPECT_EQ(t->globals().config.qlang, 0);
  EXPECT_EQ(t->globals().refugio_estado.iniciado_sesion, 0);
}

// ---- The transfer lock

class Candado : public ::testing::Test {
 protected:
  test::TempDir dir;
  fs::path save() const { return dir.path() / "save"; }
  // The copies lie beside the save folder, not in it, so clearing save() alone would leave them
  // behind.
  fs::path copias() const { return dir.path() / "external" / qm::kCarpetaCopias; }

  void escribir(const fs::path& p, const std::string& texto) {
    // fopen creates no folders, so the parents are made first. Mode "wb" empties an existing file
    // and writes the bytes unchanged, which lets a test replace the reminder again and again and
    // control its line ends exactly.
    fs::create_directories(p.parent_path());
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(texto.data(), 1, texto.size(), f);
    std::fclose(f);
  }
  // Writes the form the lock accepts: the id on the first line and the key on the second, each
  // encoded on its own.
  void recordatorio(const std::string& id, const std::string& clave) {
    escribir(save() / qm::kKeyReminder, qm::base64_encode(id) + "\n" + qm::base64_encode(clave) + "\n");
  }
  // Puts one file in each game folder and one under each copy's name, so that a wipe, or its
  // absence, can be checked name by name.
  void partida_en_disco() {
    for (const char* carpeta : qm::kCarpetasPartida) escribir(save() / carpeta / "file", "data");
    for (const char* f : qm::archivos_copia()) escribir(copias() / f, "copy");
  }
};

TEST_F(Candado, AfterAnExportEveryStartWipesTheGameAndShowsTheCredentials) {
  recordatorio("1234", "QWERTYUI");
  partida_en_disco();
  // The second start finds no game left, just the reminder that the first one kept, and must lock
  // all the same. Deleting the reminder during the wipe would open the game on that second start.
  for (int arranque = 0; arranque < 2; ++arranque) {
    auto t = test::start_game({.room = qm::sala::kInicio, .save_dir = save()});
    ASSERT_GE(test::hasta_sala(*t, qm::sala::kCandado, 400), 0);
    t->advance(1);
    auto* k = t->find<qm::KeyChecker>();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->bloqueado);
    EXPECT_EQ(k->id_mostrado, "00001234");
    EXPECT_EQ(k->clave, "QWERTYUI");
    // The id is kept as the number 1234; the leading zeros belong to the text shown.
    EXPECT_EQ(t->globals().cuenta.id_code, 1234);
    EXPECT_EQ(t->globals().arranque.export_key_, "QWERTYUI");
    for (const char* carpeta : qm::kCarpetasPartida) EXPECT_FALSE(fs::exists(save() / carpeta)) << carpeta;
    // The copies went to the external storage's own folder, not to "/sdcard/"; they go too.
    for (const char* f : qm::archivos_copia()) EXPECT_FALSE(fs::exists(copias() / f)) << f;
    EXPECT_TRUE(fs::exists(save() / qm::kKeyReminder));
    if (const char* out = std::getenv("QM_LOCK_SHOT")) t->screenshot(out);
    // Both taps and the Back key land in the same frame, since these helpers run none themselves.
    // Ten seconds at 60 frames a second then give a delayed exit time to show itself.
    test::tocar_izquierdo(*t);
    test::tocar_derecho(*t);
    t->key(engine::Key::Back);
    t->advance(600);
    EXPECT_TRUE(t->engine().room_is(qm::sala::kCandado));
  }
}

TEST_F(Candado, AfterAnExportTheCredentialsAreInTheDevicesLanguage) {
  // What an export leaves behind: the reminder, and no settings file to say the language.
  const std::pair<const char*, const char*> casos[] = {{"en", "Game transfer"}, {"es", "Transferir partida"}};
  for (auto [idioma, titulo] : casos) {
    recordatorio("1234", "QWERTYUI");
    // The save folder is shared by both starts and both languages, so settings written by one
    // start would be there for the next; hence the check that no config appears.
    for (int arranque = 0; arranque < 2; ++arranque) {
      auto t = test::start_game({.lang = idioma, .room = qm::sala::kInicio, .save_dir = save()});
      ASSERT_GE(test::hasta_sala(*t, qm::sala::kCandado, 400), 0);
      t->advance(1);
      auto* k = t->find<qm::KeyChecker>();
      ASSERT_NE(k, nullptr);
      ASSERT_TRUE(k->bloqueado);
      EXPECT_STREQ(k->tr(qm::data::startup_texts().transferir), titulo) << idioma << arranque;
      EXPECT_FALSE(fs::exists(save() / "config")) << idioma << arranque;
    }
  }
}

TEST_F(Candado, WithoutTheReminderTheNextRoomComesOnTheFirstFrame) {
  partida_en_disco();
  auto t = test::start_game({.room = qm::sala::kCandado, .save_dir = save()});
  // Read before any frame runs: the lock is decided when the object is created, and the next frame
  // already leaves the room.
  EXPECT_FALSE(t->find<qm::KeyChecker>()->bloqueado);
  t->advance(1);
  EXPECT_TRUE(t->engine().room_is(qm::sala::kPrimeraVez));
  for (const char* carpeta : qm::kCarpetasPartida) EXPECT_TRUE(fs::exists(save() / carpeta / "file")) << carpeta;
}

TEST_F(Candado, AReminderOfAnyOtherFormWipesNothing) {
  const std::string b = qm::base64_encode("1234"), k = qm::base64_encode("QWERTYUI");
  // A valid reminder has exactly two lines, an id made of digits and a key of exactly eight
  // capitals. The cases break this with a missing or extra line, unencoded text, a letter or a
  // path in the id, and keys in small letters or of seven and nine letters. The missing final line
  // end in some of them is not the reason for refusal, as the CandadoId test reads such a text.
  const std::string casos[] = {
      "",
      b + "\n",
      b + "\n" + k + "\n" + k + "\n",
      "1234\nQWERTYUI\n",
      qm::base64_encode("12a4") + "\n" + k,
      qm::base64_encode("../user") + "\n" + k,
      b + "\n" + qm::base64_encode("qwertyui"),
      b + "\n" + qm::base64_encode("QWERTYU"),
      b + "\n" + qm::base64_encode("QWERTYUIO"),
      qm::base64_encode("") + "\n" + k,
  };
  // Written once for all the cases, so a wipe by one of them also makes the later ones fail; the
  // first text reported is the one to look at.
  partida_en_disco();
  for (const auto& texto : casos) {
    escribir(save() / qm::kKeyReminder, texto);
    auto t = test::start_game({.room = qm::sala::kCandado, .save_dir = save()});
    t->advance(1);
    EXPECT_TRUE(t->engine().room_is(qm::sala::kPrimeraVez)) << texto;
    for (const char* carpeta : qm::kCarpetasPartida) EXPECT_TRUE(fs::exists(save() / carpeta / "file")) << texto;
    for (const char* f : qm::archivos_copia()) EXPECT_TRUE(fs::exists(copias() / f)) << texto;
  }
}

TEST_F(Candado, TheWipeStaysInsideTheSaveArea) {
  // A save folder that is a link to a folder elsewhere: the link goes, what it points at stays.
  const fs::path fuera = dir.path() / "elsewhere";
  escribir(fuera / "keep", "mine");
  fs::create_directories(save());
  fs::create_directory_symlink(fuera, save() / "user");
  recordatorio("1", "ABCDEFGH");
  auto t = test::start_game({.room = qm::sala::kCandado, .save_dir = save()});
  // No frame has run yet, so the wipe must already have happened while the room was being entered.
  EXPECT_TRUE(t->find<qm::KeyChecker>()->bloqueado);
  // symlink_status looks at the link itself; a plain exists would follow it and report on the
  // target instead.
  EXPECT_FALSE(fs::exists(fs::symlink_status(save() / "user")));
  EXPECT_TRUE(fs::exists(fuera / "keep"));
}

TEST(CandadoId, IsPaddedToEightDigitsAndALongerOneShownWhole) {
  EXPECT_EQ(qm::id_relleno("1234"), "00001234");
  EXPECT_EQ(qm::id_relleno("12345678"), "12345678");
  EXPECT_EQ(qm::id_relleno("1234567890"), "1234567890");
  // Also covers "\r\n" between the lines and a last line without an end; a carriage return left on
  // the id would make it fail the digits rule.
  auto r = qm::leer_recordatorio(qm::base64_encode("1234567890") + "\r\n" + qm::base64_encode("ABCDEFGH"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, "1234567890");
  EXPECT_EQ(r->clave, "ABCDEFGH");
}

// ---- The starter

class Congelada : public ::testing::Test {
 protected:
  test::TempDir dir;
  // The creature as it was when frozen and saved, copied by value because the game that held it is
  // gone before the second one starts.
  qm::FichaMascota antes;

  /// A named, frozen game saved three days before the start.
  std::unique_ptr<test::TestGame> arrancar(platform::Os os = platform::Os::Android) {
    {
      auto t =
          test::start_game({.clock = "2024-03-02 12:00", .room = qm::sala::kTitulo, .save_dir = dir.path() / "save"});
      qm::Album album;
      // The order matters: load, edit, freeze, save. Loading after the edits could replace them,
      // and saving before modo_cong would store a game that is not frozen.
      qm::cargar_juego(t->game(), album);
      auto& g = t->globals();
      g.ficha.rescatador = "ANA";
      auto& m = g.refugio.slot[0];
      m.nivel = 1;
      m.mas_nombre = "ZEZO";
      m.hambre = 120;
      m.felicidad = 40;
      m.salud = 90;
      m.cansancio = 30;
      m.comida = -1;
      qm::modo_cong(t->game());
      qm::guardar_datos(t->game());
      antes = m;
    }
    auto t = test::start_game(
        {.clock = "2024-03-05 12:00", .os = os, .room = qm::sala::kInicio, .save_dir = dir.path() / "save"});
    // EXPECT instead of ASSERT, because GoogleTest's ASSERT macros return without a value and
    // cannot be used in a function that returns the game.
    EXPECT_GE(test::hasta_sala(*t, qm::sala::kArranque, 400), 0);
    t->advance(1);
    return t;
  }
};

TEST_F(Congelada, PlayUnfreezesWithoutCountingTheFrozenDays) {
  auto t = arrancar();
  ASSERT_TRUE(t->engine().room_is(qm::sala::kArranque));
  auto* s = t->find<qm::Starter>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->aviso);
  EXPECT_EQ(t->globals().pantalla.bloqueo_t, 1);
  if (const char* out = std::getenv("QM_FROZEN_SHOT")) t->screenshot(out);
  test::boton_derecho(*t);
  ASSERT_TRUE(t->engine().room_is(qm::sala::kRefugio));
  const auto& g = t->globals();
  EXPECT_EQ(g.pantalla.bloqueo_t, 0);
  EXPECT_EQ(g.pantalla.importante, 0);
  const auto& m = g.refugio.slot[0];
  // The clock has moved on by three days, 4320 minutes, so unchanged values show that the frozen
  // time was left out.
  EXPECT_EQ(m.hambre, antes.hambre);
  EXPECT_EQ(m.felicidad, antes.felicidad);
  EXPECT_EQ(m.salud, antes.salud);
  EXPECT_EQ(m.cansancio, antes.cansancio);
  EXPECT_EQ(m.muerto, 0);
  // The last session must move up to now as well; with the old time kept, the three days could
  // still be counted later.
  EXPECT_EQ(g.ficha.ultima_sesion, qm::ahora_minutos(t->clock()));
  // Saved unfrozen.
  auto datos = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
  // Read back from the file, since correct values in memory would not show that the unfrozen state
  // was saved.
  ASSERT_TRUE(datos);
  EXPECT_EQ((*datos)["frozen"], 0);
  EXPECT_EQ((*datos)["saving_time"], qm::ahora_minutos(t->clock()));
}

TEST_F(Congelada, ExitEndsTheGameAndIosHasNoExit) {
  {
    // The block ends the first game before arrancar prepares the same save folder again for iOS.
    auto t = arrancar();
    test::boton_izquierdo(*t);
    EXPECT_TRUE(t->engine().ended());
  }
  auto t = arrancar(platform::Os::iOS);
  test::boton_izquierdo(*t);
  EXPECT_FALSE(t->engine().ended());
  // The left-hand tap falls where Android has its exit; on iOS it must change nothing, so the
  // warning stays up and bloqueo_t remains 1.
  EXPECT_TRUE(t->engine().room_is(qm::sala::kArranque));
  EXPECT_EQ(t->globals().pantalla.bloqueo_t, 1);
}

TEST(Nombrado, ANamedPlayerGoesStraightToTheRefugeAndKeepsTheSettings) {
  test::TempDir dir;
  {
    auto t = test::start_game({.room = qm::sala::kTitulo, .save_dir = dir.path() / "save"});
    qm::Album album;
    qm::cargar_juego(t->game(), album);
    t->globals().ficha.rescatador = "ANA";
    t->globals().config.qlang = 1;
    // The player's name and the settings are saved by separate calls, and the test needs both: the
    // name to pass the first run, qlang to compare with the device's language.
    qm::guardar_datos(t->game());
    auto a = qm::archivos(t->game());
    qm::guardar_config(a, t->globals().config);
  }
  auto t = test::start_game({.lang = "es", .room = qm::sala::kInicio, .save_dir = dir.path() / "save"});
  t->game().external.set_permitted(false);
  ASSERT_GE(test::hasta_sala(*t, qm::sala::kPrimeraVez, 400), 0);
  t->advance(1);
  // The first run and the starter each take a single frame here: the name skips the questions, and
  // a game that is not frozen gets no warning.
  EXPECT_TRUE(t->engine().room_is(qm::sala::kArranque));
  t->advance(1);
  EXPECT_TRUE(t->engine().room_is(qm::sala::kRefugio));
  // The device's "es" gives 0 at the splash, yet the saved 1 is back by the time the refuge is
  // reached.
  EXPECT_EQ(t->globals().config.qlang, 1);
  EXPECT_EQ(t->globals().config.avisosEnabled, 0);
  // The backup permission is still asked for.
  EXPECT_EQ(t->game().external.requests(), 1);
}

}  // namespace
