// The start-up loader: a new device, the files of earlier releases, re-saves and what is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "save/base64.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/legacy_save.hpp"
#include "save/message_store.hpp"
#include "save/settings_file.hpp"
#include "shell/item_table.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"
#include "start_loader.hpp"
#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;
using qm::RanuraMochila;

// Builds the text of an older release's file: each value is encoded in base64 by itself and ended
// with a newline, the last one too.
std::string lineas(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& l : v) out += qm::base64_encode(l) + "\n";
  return out;
}

// A later-variant main save of an earlier release: one creature (kind 2, an egg) named REX, player LEO.
std::vector<std::string> partida_legacy(const std::string& nombre = "qmlegacynameleo") {
  // The values are read by position, 55 in all: these 4, then 24 for the creature, then 27 for the
  // rest. Tests that cut or lengthen the list depend on that total.
  std::vector<std::string> v{"-1", nombre, "400000", "1"};
  for (const char* s : {"30", "80", "0", "10", "95", "-1", "2", "20", "20", "1", "qmlegacynamerex", "15", "9", "8",
                        "7", "1000", "-1", "900", "12", "0", "800", "qmlegacynameleo", "55555", "3"})
    v.push_back(s);
  // A count stands before each list, so adding an entry here means raising its count too, or the
  // values after it shift.
  for (const char* s : {"4321", "5",           // coins, theme
                        "2", "0", "8", "2", "1",  // two slots: item 0 x8, item 2 x1
                        "1", "4", "3", "2",       // deaths, rescues, capacity, highest kind seen
                        "2", "1", "1", "1", "2",  // two kinds
                        "6", "1",                 // best floor, missions completed
                        "2", "1", "0",            // two missions
                        "1", "1",                 // one legendary egg
                        "1", "0", "0", "1"})      // artifacts
    v.push_back(s);
  return v;
}

// Each test works on one temporary folder that outlives its games. Calling `nuevo()` in mid-test
// is therefore a restart of the app: globals are new, while the files written so far are still
// there. `album` belongs to the fixture and isn't remade by a restart.
class Cargador : public ::testing::Test {
 protected:
  Cargador() { nuevo(); }
  void nuevo(platform::Os os = platform::Os::Android) {
    test::Options o;
    o.os = os;
    o.save_dir = dir.path() / "save";
    // The new game is fully built before the assignment destroys the old one, so both exist for a
    // moment on the same save folder.
    t = test::start_game(o);
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  // Runs the loader directly on the quiet title room, without the loader room;
  // RoomRunsTheLoaderAndMovesOn covers that way in.
  void arrancar() { qm::cargar_juego(game(), album); }
  // A failed ASSERT here only leaves this helper: the failure is recorded, but the calling test
  // goes on.
  void viejo(const std::string& name, const std::vector<std::string>& v) {
    ASSERT_TRUE(game().save.write(qm::hashed_file_name(name), lineas(v)));
  }
  // A marker is an empty file; what the tests look at is whether it exists.
  void marca(const std::string& name) { ASSERT_TRUE(game().save.write(qm::hashed_file_name(name), "")); }
  bool hay_viejo(const std::string& name) { return qm::fil_exists(game().save, name); }
  // Paths are relative to the save root, so the result doesn't depend on the temporary folder's
  // random name.
  std::set<std::string> archivos() {
    std::set<std::string> out;
    fs::path root = game().save.root();
    for (auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).string());
    return out;
  }
  // Copies just the slots in use; whatever lies beyond `n_objetos` is not compared.
  std::vector<RanuraMochila> mochila() {
    std::vector<RanuraMochila> out;
    for (int i = 0; i < g().mochila.n_objetos; ++i) out.push_back(g().mochila.ranura[static_cast<std::size_t>(i)]);
    return out;
  }
  double ahora() { return qm::ahora_minutos(game().clock()); }

  // Declared before `t`, so it is destroyed after it: the game is gone before its folder is
  // removed.
  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;
  qm::Album album;
};

TEST_F(Cargador, NewDeviceGetsTheStartValuesAndWritesOnlySettingsAndAlbum) {
  // Taken after the game has started but before loading, so files made by the start itself don't
  // count as the loader's.
  auto antes = archivos();
  arrancar();
  const auto& f = g().ficha;
  EXPECT_EQ(f.rescatador, "_");
  EXPECT_EQ(f.monedero, 520);
  EXPECT_EQ(f.total_obtained_coins, 520);
  EXPECT_GE(f.IDR, 10000);
  EXPECT_LE(f.IDR, 10000 + 9999999);
  ASSERT_EQ(g().refugio.mascotas, 1);
  const auto& egg = g().refugio.slot[0];
  EXPECT_EQ(egg.nivel, -1);
  EXPECT_EQ(egg.cansancio, 20);
  EXPECT_EQ(egg.felicidad, 20);
  EXPECT_EQ(egg.hambre, 80);
  // The first egg belongs to the new player: it carries the number just drawn, and the "_" that
  // stands for a player without a name yet.
  EXPECT_EQ(egg.mas_idrn, f.IDR);
  EXPECT_EQ(egg.mas_idr, "_");
  EXPECT_EQ(egg.maxFrot, egg.frot);
  EXPECT_LE(egg.tipo, 5);
  EXPECT_EQ(g().refugio.maxMascotas, 3);
  // Each slot is an item and its amount, and the order counts because whole vectors are compared.
  EXPECT_EQ(mochila(), (std::vector<RanuraMochila>{{90, 1}, {2, 1}, {1, 3}, {0, 8}}));
  EXPECT_EQ(qm::version_servicio(game().device.os), 29907);
  EXPECT_EQ(g().ordenes.statsSent, qm::fecha_hoy(game().clock()));
  EXPECT_EQ(g().jornada.lastf, 20240305);
  EXPECT_EQ(g().tema.tema, 0);
  EXPECT_EQ(engine::sprite_name(g().capas.tema_fondo_b.sp), "bg_0");
  EXPECT_EQ(qm::ob_info(g().objetos, 0).nombre, "Feed S");  // no settings: the device's language
  EXPECT_EQ(g().pantalla.ok, 1);
  EXPECT_EQ(g().pantalla.sel, engine::noone);

  auto despues = archivos();
  std::set<std::string> nuevos;
  for (const auto& a : despues)
    if (!antes.count(a)) nuevos.insert(a);
  // No game data is written for a new device: a player who hasn't begun leaves just settings and
  // album on disk.
  EXPECT_EQ(nuevos, (std::set<std::string>{"config/userconfig", "album/data"}));
}

TEST(CargadorIdioma, WithoutASettingsFileTheDevicesLanguageStands) {
  struct Caso {
    const char* idioma;
    int guardado;  // the settings file's language; -1: no file
    int qlang;
  };
  // The last two rows set the file against the device: with device "es" and a stored 1 the game
  // runs in language 1 and item 0 is "Feed S". Without a file, "ca" gets language 0 like "es".
  const Caso casos[] = {{"en", -1, 1}, {"es", -1, 0}, {"ca", -1, 0}, {"es", 1, 1}, {"en", 0, 0}};
  for (const Caso& c : casos) {
    test::TempDir dir;
    auto t = test::start_game({.lang = c.idioma, .save_dir = dir.path() / "save"});
    if (c.guardado >= 0) {
      qm::ConfigUsuario config;
      config.qlang = c.guardado;
      auto a = qm::archivos(t->game());
      // Must be written before `cargar_juego`, which both reads this file and writes it again.
      qm::guardar_config(a, config);
    }
    qm::Album album;
    qm::cargar_juego(t->game(), album);
    EXPECT_EQ(t->globals().config.qlang, c.qlang) << c.idioma << c.guardado;
    EXPECT_EQ(qm::ob_info(t->globals().objetos, 0).nombre, c.qlang == 0 ? "Pienso pequeño" : "Feed S") << c.idioma;
    // The loader writes the language it kept.
    qm::ConfigUsuario leido;
    auto a = qm::archivos(t->game());
    qm::cargar_config(a, leido);
    EXPECT_EQ(leido.qlang, c.qlang) << c.idioma << c.guardado;
  }
}

TEST_F(Cargador, PlaceholderKindFollowsItsList) {
  // The world seed, then the rescuer number, then the egg's kind: entry 4 of the list is kind 5, entry 9 kind 4.
  for (auto [u, kind] : {std::pair{0.45, 5}, {0.95, 4}, {0.0, 0}, {0.35, 3}}) {
    // `u` has to be the third draw; another draw added before the egg's would shift it. Loading
    // again on the same game draws a new egg each time, because no game data was saved by the load
    // before.
    game().set_random(std::make_unique<platform::ScriptedRandom>(std::vector<double>{0.5, 0.5, u}));
    arrancar();
    EXPECT_EQ(g().refugio.slot[0].tipo, kind) << u;
  }
}

TEST_F(Cargador, RoomRunsTheLoaderAndMovesOn) {
  // Uses its own game with its own temporary folder, not the fixture's, since the room has to be
  // the starting one. A single frame both runs the loader and reaches the next room.
  test::Options o;
  o.room = "R_Loader";
  auto run = test::start_game(o);
  run->advance(1);
  EXPECT_EQ(run->engine().room(), "R_KeyReminder");
  EXPECT_EQ(run->globals().ficha.rescatador, "_");
  EXPECT_TRUE(run->save().exists("config/userconfig"));
}

TEST_F(Cargador, OldConfigGivesSeedAndRescuerNumber) {
  // The seed is rounded to a whole number, 123456.7 to 123457. The rescuer number replaces the
  // drawn one before the egg is made, so the egg carries it too.
  viejo("petconf1", {"123456.7", "7654321"});
  arrancar();
  EXPECT_EQ(g().mundo.semilla, 123457);
  EXPECT_EQ(g().ficha.IDR, 7654321);
  EXPECT_EQ(g().refugio.slot[0].mas_idrn, 7654321);
  EXPECT_FALSE(hay_viejo("petconf1"));
}

TEST_F(Cargador, OldAccountIsTakenAndSaved) {
  viejo("halvornconfig", {"s3cr3t-key", "4242"});
  arrancar();
  EXPECT_EQ(g().cuenta.sec_code, "s3cr3t-key");
  EXPECT_EQ(g().cuenta.id_code, 4242);
  EXPECT_FALSE(hay_viejo("halvornconfig"));
  auto text = game().save.read(qm::kDatosFile);
  ASSERT_TRUE(text);
  EXPECT_TRUE(qm::comprobar_datos(game(), *text));

  // The old file is gone by now, so on this second start the account can come only from the game
  // data saved by the first.
  nuevo();
  arrancar();
  EXPECT_EQ(g().cuenta.sec_code, "s3cr3t-key");
  EXPECT_EQ(g().cuenta.id_code, 4242);
}

TEST_F(Cargador, OldFilesWaitUntilTheReSaveIsOnDisk) {
  viejo("halvornconfig", {"key", "7"});
  marca("ehehea");
  // The game data cannot be written: a folder stands where its file goes.
  fs::create_directories(game().save.root() / "user" / "gamedata" / "in_the_way");
  // The folder is not empty, so neither a plain remove nor a rename over it can clear the way for
  // the file.
  arrancar();
  // The old values are taken into memory even though the save failed; the files stay, so the next
  // start can read them again.
  EXPECT_EQ(g().cuenta.account_confirmed, 1);
  EXPECT_TRUE(hay_viejo("halvornconfig"));
  EXPECT_TRUE(hay_viejo("ehehea"));
}

TEST_F(Cargador, FrozenMarkerUnfreezesWithoutApplyingTheFrozenTime) {
  arrancar();
  g().refugio.slot[0].frot = 0;
  qm::guardar_datos(game());
  t->clock().advance_minutes(3 * 24 * 60);
  marca("modoF");
  nuevo();
  arrancar();
  // With a current save the marker ends the freeze and is removed. Compare
  // OlderMainSaveIsMigratedOnce, where the same marker beside an older save leaves `bloqueo_t` at
  // 1.
  EXPECT_EQ(g().pantalla.bloqueo_t, 0);
  EXPECT_EQ(g().ficha.ultima_sesion, ahora());
  EXPECT_FALSE(hay_viejo("modoF"));
  // `comprobar_datos` gives back the rescuer number of a valid text, which is why other tests can
  // use its result as true or false.
  EXPECT_EQ(qm::comprobar_datos(game(), *game().save.read(qm::kDatosFile)), g().ficha.IDR);
}

TEST_F(Cargador, SavedGameOverridesTheDrawnValues) {
  arrancar();
  g().ficha.IDR = 5555555;
  g().mundo.semilla = 31337;
  g().tema.tema = 47;  // an altered save
  // The bag is emptied and refilled without item 90, so that the loader has to put it back; it is
  // added after the items already held.
  g().mochila = qm::Mochila{};
  g().mochila.n_objetos = 1;
  g().mochila.ranura[0] = {0, 4};
  qm::guardar_datos(game());
  nuevo();
  arrancar();
  EXPECT_EQ(g().ficha.IDR, 5555555);
  EXPECT_EQ(g().mundo.semilla, 31337);
  // The altered id is corrected in the globals as well as in the sprites, since 47 is outside the
  // theme table.
  EXPECT_EQ(g().tema.tema, 0);
  EXPECT_EQ(engine::sprite_name(g().capas.tema_cabecera.sp), "bgc_0");
  // The Veilport theme comes back when none is held.
  EXPECT_EQ(mochila(), (std::vector<RanuraMochila>{{0, 4}, {90, 1}}));
}

TEST_F(Cargador, OlderMainSaveIsMigratedOnce) {
  viejo("savedpets", partida_legacy());
  // Of the three markers, this one stays on disk after the migration; the other two are removed
  // together with the save.
  marca("nverda_");
  marca("AV_Dungeon");
  marca("modoF");
  arrancar();
  // Stored names lose their "qmlegacyname" prefix and come out in capitals: "qmlegacynameleo"
  // becomes LEO.
  EXPECT_EQ(g().ficha.rescatador, "LEO");
  EXPECT_EQ(g().refugio.slot[0].mas_nombre, "REX");
  EXPECT_EQ(g().refugio.slot[0].pastis, 3);
  EXPECT_EQ(g().ficha.monedero, 4321);
  EXPECT_EQ(g().tutorial.tutorial_dungeon, 1);
  EXPECT_EQ(g().tutorial.tutorial_hinicial, 0);
  EXPECT_EQ(g().pantalla.bloqueo_t, 1);
  for (const char* f : {"savedpets", "AV_Dungeon", "modoF"}) EXPECT_FALSE(hay_viejo(f)) << f;
  EXPECT_TRUE(hay_viejo("nverda_"));
  ASSERT_TRUE(game().save.exists(qm::kDatosFile));

  // The older save no longer exists, so this start shows that the migrated values, the freeze
  // included, were written to the game data.
  nuevo();
  arrancar();
  EXPECT_EQ(g().ficha.rescatador, "LEO");
  EXPECT_EQ(g().pantalla.bloqueo_t, 1);
}

TEST_F(Cargador, CurrentGameWinsOverAnOlderSave) {
  arrancar();
  g().ficha.rescatador = "NOVA";
  qm::guardar_datos(game());
  viejo("savedpets", partida_legacy());
  nuevo();
  arrancar();
  EXPECT_EQ(g().ficha.rescatador, "NOVA");
  // An older save that isn't used is left alone: files are deleted after being migrated, not for
  // being old.
  EXPECT_TRUE(hay_viejo("savedpets"));

  // Only the second copy survives: it is still the current game.
  game().save.remove(qm::kDatosFile);
  nuevo();
  arrancar();
  EXPECT_EQ(g().ficha.rescatador, "NOVA");
  EXPECT_TRUE(hay_viejo("savedpets"));
}

TEST_F(Cargador, OlderSaveReplacesOnlyDamagedCopies) {
  ASSERT_TRUE(game().save.write(qm::kDatosFile, "garbage"));
  auto dañada = partida_legacy();
  // Cuts the 55 values to 30, which ends the save right after coins and theme, before the bag's
  // count.
  dañada.resize(30);
  viejo("savedpets", dañada);
  // The second copy has another player name, so the result shows which of the two was loaded.
  viejo("savedpetsbk", partida_legacy("qmlegacynamebeta"));
  arrancar();
  EXPECT_EQ(g().ficha.rescatador, "BETA");
  // Unreadable game data is kept under another name before the migrated save takes its place.
  EXPECT_EQ(game().save.read("user/gamedata.rejected"), "garbage");
  // Once one copy has been migrated both are removed, the damaged one included.
  EXPECT_FALSE(hay_viejo("savedpets"));
  EXPECT_FALSE(hay_viejo("savedpetsbk"));
}

TEST_F(Cargador, UnreadableOlderSavesStay) {
  auto dañada = partida_legacy();
  // Four values too many make 59 instead of 55, and the save is refused rather than read with the
  // rest ignored. The player starts as new, and no game data is written that would later win over
  // the older file.
  dañada.push_back("extra");
  dañada.push_back("extra");
  dañada.push_back("extra");
  dañada.push_back("extra");
  viejo("savedpets", dañada);
  arrancar();
  EXPECT_EQ(g().ficha.rescatador, "_");
  EXPECT_TRUE(hay_viejo("savedpets"));
  EXPECT_FALSE(game().save.exists(qm::kDatosFile));
}

TEST_F(Cargador, MigrationKeepsOlderFilesWhenTheWriteFails) {
  viejo("savedpets", partida_legacy());
  // Makes the write fail at its last step, the rename. The load itself still counts as done and
  // LEO is in memory; what the failure prevents is the deletion of the older save.
  game().save.fail_next_rename();
  EXPECT_EQ(qm::cargar_datos(game(), album, qm::carga_legacy), 1);
  EXPECT_EQ(g().ficha.rescatador, "LEO");
  EXPECT_TRUE(hay_viejo("savedpets"));
}

TEST_F(Cargador, OlderSettingsKeepTheirZone) {
  viejo("configt168", {"0", "1", "0", "1", "2"});
  viejo("savedpets", partida_legacy());
  arrancar();
  EXPECT_EQ(g().config.musica, 0);
  EXPECT_EQ(g().config.qlang, 1);
  // The zone, the single 2 among the five values, goes to the player's record and not to the
  // settings. It needs the game data to last, which the second start checks.
  EXPECT_EQ(g().ficha.qzone, 2);
  EXPECT_FALSE(hay_viejo("configt168"));
  nuevo();
  arrancar();
  EXPECT_EQ(g().ficha.qzone, 2);
  EXPECT_EQ(g().config.musica, 0);
}

TEST_F(Cargador, OlderCodeFlagsAreTakenAndSaved) {
  std::vector<std::string> glimmet{"20"};
  // The first value is the count; the flags alternate after it, so the odd indexes are 1 and the
  // even ones 0.
  for (int i = 0; i < 20; ++i) glimmet.push_back(i % 2 ? "1" : "0");
  viejo("glimmets4", glimmet);
  viejo("regalus", {"3", "1", "0", "1"});
  arrancar();
  EXPECT_EQ(g().codigos.glimmet_code[1], 1);
  EXPECT_EQ(g().codigos.glimmet_code[19], 1);
  EXPECT_EQ(g().codigos.glimmet_code[18], 0);
  EXPECT_EQ(g().codigos.ihvn_code[2], 1);
  // The older file holds three flags, but the table keeps its 24 entries instead of shrinking to
  // the file's count.
  EXPECT_EQ(g().codigos.ihvn_codes, 24);
  EXPECT_FALSE(hay_viejo("glimmets4"));
  EXPECT_FALSE(hay_viejo("regalus"));
  nuevo();
  arrancar();
  EXPECT_EQ(g().codigos.ihvn_code[2], 1);
  EXPECT_EQ(g().codigos.glimmet_code[19], 1);
}

TEST_F(Cargador, OlderNoticesJoinTheInbox) {
  arrancar();
  qm::Archivos a{game().save, game().settings, g().guardado};
  qm::ContextoBuzon c{a, g().buzon, g().ficha.IDR, game().clock(), {}};
  qm::FichaMensaje m;
  m.type = 2;
  m.es = m.en = "hola";
  qm::qx_message_add(c, m);
  // Keeps the rescuer number for the next start, which would otherwise draw one; the inbox is
  // loaded with that number.
  qm::guardar_datos(game());
  viejo("savedtaks", {"2", "4", "0", "7", "1"});
  nuevo();
  arrancar();
  // Reads the inbox from disk into a separate object, so the check covers what was stored: one
  // message of its own and two older notices make 3.
  qm::Archivos otra{game().save, game().settings, g().guardado};
  qm::BuzonMensajes b;
  ASSERT_TRUE(qm::qx_messages_map_load(otra, b, g().ficha.IDR, qm::kMensajesFile));
  EXPECT_EQ(b.vpt_messages.size(), 3u);
  EXPECT_FALSE(hay_viejo("savedtaks"));
}

}  // namespace
