// The game-data file: every field through a save and a load, the second copy, damaged copies and older writers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "creature/care.hpp"
#include "save/album_file.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"
#include "support/fixture_bytes.hpp"
#include "support/game_harness.hpp"

namespace {

using nlohmann::json;

// Reads the fixture as raw bytes: binary mode keeps line ends as they are, so the text can be
// written to the save folder unchanged. A fixture that cannot be opened comes back as empty text,
// without a failure raised here.
std::string leer_fixture(const std::string& name) {
  std::ifstream in(test::fixture(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A game with the test salts, in a folder of its own.
std::unique_ptr<test::TestGame> con_sales_de_prueba() {
  // The older writers' fixtures are loaded through this game only, because the hash in a file is
  // checked with a salt taken from the game's settings.
  test::Options o;
  o.salts_file = test::fixture("save/test_salts.json").string();
  return test::start_game(o);
}

// Gives every field the game data holds a value of its own, different from its start value.
void rellenar(qm::Globals& g, double semilla) {
  // The seed shifts most numbers so that two calls give two states that can be told apart: the
  // purse is 1000 for seed 0 and 1001 for seed 1. Fields set to a plain constant, such as
  // bestRanked, are the same for both seeds.
  const double s = semilla;
  auto& f = g.ficha;
  f.rescatador = "NILA";
  f.IDR = 123456 + s;
  f.monedero = 1000 + s;
  f.total_obtained_coins = 5000 + s;
  f.rescates = 40 + s;
  f.muertes = 3 + s;
  f.bestRanked = 4;
  f.battle_victories = 70 + s;
  f.battle_defeated = 8 + s;
  f.battle_run = 2 + s;
  f.recordCombo = 12 + s;
  f.totalDiamonds = 6 + s;
  f.maxVistos = 33;
  for (int k = 0; k < qm::monstruos; ++k) {
    // Both lists vary with the index and the seed. For k = 3, seed 0 gives visto 1 and maxiEvo 4,
    // while seed 1 gives visto 0 and maxiEvo 1, so a shifted or stale entry shows.
    f.visto[static_cast<std::size_t>(k)] = (k + static_cast<int>(s)) % 2;
    f.maxiEvo[static_cast<std::size_t>(k)] = 1 + (k + static_cast<int>(s)) % 4;
  }
  f.insurances = 2 + s;
  f.aviso_seguro = 1;
  f.avisos = 1;
  f.qzone = 2;
  // A save copies this clock into ultima_sesion, which is why the comparison below expects the
  // clock there and not the earlier value.
  g.tiempo.hora_actual = 65000000 + s;

  g.refugio.maxMascotas = 12;
  g.refugio.mascotas = 12;
  for (int n = 0; n < 12; ++n) {
    qm::FichaMascota& m = g.refugio.slot[static_cast<std::size_t>(n)];
    int i = 0;
    // The visitor reaches the pet's fields one after another and numbers them, so two swapped
    // fields cannot compare equal. In slot 3 with seed 0 the second field becomes 302.25, or
    // "N302" if it is text. The quarter is exact in binary and reveals a value cut to a whole
    // number on its way through the file.
    qm::FichaMascota::visitar(m, [&](const char*, auto& v) {
      ++i;
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) v = "N" + std::to_string(n * 100 + i);
      else v = n * 100 + i + s + 0.25;
    });
    // Replaces the visitor's number with a real stage: slots 0, 5 and 10 get -1, slot 1 gets 2,
    // slot 2 gets 3 and slot 3 gets 1. A stage of 0 would be repaired by the load, and the pet
    // would then differ from the one saved.
    m.nivel = n % 5 == 0 ? -1 : 1 + n % 3;  // never the obsolete stage 0
    // The kind also has to be a small number here, 0 to 11 with seed 0, not a visitor's number in
    // the hundreds with a fraction.
    m.tipo = n + s;
  }

  g.mochila.n_objetos = 48;
  // Fills the bag to its last slot, with a different pair in each: slot 47 holds 47 and 48 when
  // the seed is 0.
  for (int i = 0; i < 48; ++i) g.mochila.ranura[static_cast<std::size_t>(i)] = {static_cast<double>(i), 1 + i + s};
  g.tema.tema = 17;
  g.equipo = {1, 1, 1, 1};
  auto& p = g.progreso;
  p.misiones_c = 13;
  for (int i = 0; i < 20; ++i) p.segunda[static_cast<std::size_t>(i)] = (i + static_cast<int>(s)) % 2;
  p.final_mision_egg_got = 1;
  p.final_mision_egg_got_ultimate = 1;
  p.maxRecord = 77 + s;
  p.secret_floors_found = 5 + s;
  for (int i = 0; i < 6; ++i) p.legend[static_cast<std::size_t>(i)] = (i + 1 + static_cast<int>(s)) % 2;
  p.piso_torre = 23 + s;
  g.jornada.piso = 14 + s;
  g.jornada.pisoTimeRecord = 20240305;
  g.jornada.record_hoy = 19 + s;
  g.mundo.semilla = 777777 + s;
  g.pantalla.bloqueo_t = 1;
  for (int i = 0; i < 20; ++i) g.codigos.glimmet_code[static_cast<std::size_t>(i)] = (i + static_cast<int>(s)) % 2;
  // Starts one step later than glimmet_code, so at the same index the two lists hold opposite
  // values and reading one in place of the other is noticed.
  for (int i = 0; i < 24; ++i) g.codigos.ihvn_code[static_cast<std::size_t>(i)] = (i + 1 + static_cast<int>(s)) % 2;
  g.cuenta = {31415926 + s, "secret-" + std::to_string(s), 1, "web-key", "web-id"};
  g.ordenes.enablingConnectionMKU = 1;
  g.logros.LeadBAdapter = 1;
  g.logros.LeadBAdapter2 = 1;
  for (int i = 0; i < 64; ++i) g.logros.qx_achievements_got[static_cast<std::size_t>(i)] = (i + static_cast<int>(s)) % 3 == 0;
  // The third key comes from a double, so std::to_string writes it with six decimals: "100.000000"
  // for seed 0 and "101.000000" for seed 1. The two seeds therefore differ in their keys, which
  // shows up a load that merges maps instead of replacing them.
  g.regalos.gift_map = json{{"17", 1}, {"23", 0}, {std::to_string(100 + s), 1}};
  g.tutorial = {2, 1, 1, 0, 1};
  g.preguntas = {1, 1};
  g.control.deactivated_BK = 1;
}

// What a fresh game must hold after loading the game saved from g (the clock read becomes the last update).
void esperar_igual(const qm::Globals& cargado, const qm::Globals& g) {
  qm::FichaRescatador f = g.ficha;
  // Callers may pass a copy of the globals taken before the save, whose last session is still the
  // old one. Setting it here on a copy makes both kinds of caller work.
  f.ultima_sesion = g.tiempo.hora_actual;
  EXPECT_EQ(cargado.ficha, f);
  EXPECT_EQ(cargado.refugio.mascotas, g.refugio.mascotas);
  EXPECT_EQ(cargado.refugio.maxMascotas, g.refugio.maxMascotas);
  // Only the slots in use are compared, up to the count in g, and the slot number is printed when
  // one differs.
  for (int n = 0; n < g.refugio.mascotas; ++n)
    EXPECT_EQ(cargado.refugio.slot[static_cast<std::size_t>(n)], g.refugio.slot[static_cast<std::size_t>(n)]) << n;
  EXPECT_EQ(cargado.mochila, g.mochila);
  EXPECT_EQ(cargado.tema, g.tema);
  EXPECT_EQ(cargado.equipo, g.equipo);
  EXPECT_EQ(cargado.progreso, g.progreso);
  EXPECT_EQ(cargado.jornada, g.jornada);
  EXPECT_EQ(cargado.mundo, g.mundo);
  EXPECT_EQ(cargado.pantalla.bloqueo_t, g.pantalla.bloqueo_t);
  EXPECT_EQ(cargado.codigos, g.codigos);
  EXPECT_EQ(cargado.cuenta, g.cuenta);
  EXPECT_EQ(cargado.ordenes, g.ordenes);
  EXPECT_EQ(cargado.logros.qx_achievements_got, g.logros.qx_achievements_got);
  EXPECT_EQ(cargado.logros.LeadBAdapter, g.logros.LeadBAdapter);
  EXPECT_EQ(cargado.logros.LeadBAdapter2, g.logros.LeadBAdapter2);
  EXPECT_EQ(cargado.regalos, g.regalos);
  EXPECT_EQ(cargado.tutorial, g.tutorial);
  EXPECT_EQ(cargado.preguntas, g.preguntas);
  EXPECT_EQ(cargado.control.deactivated_BK, g.control.deactivated_BK);
}

// Everything a new game starts with.
void esperar_inicio(const qm::Globals& g) {
  // Freshly built globals serve as the reference, so a changed start value needs no change here.
  const qm::Globals nuevo;
  EXPECT_EQ(g.ficha, nuevo.ficha);
  EXPECT_EQ(g.refugio.mascotas, nuevo.refugio.mascotas);
  EXPECT_EQ(g.refugio.maxMascotas, nuevo.refugio.maxMascotas);
  EXPECT_EQ(g.mochila, nuevo.mochila);
  EXPECT_EQ(g.progreso, nuevo.progreso);
  EXPECT_EQ(g.jornada, nuevo.jornada);
  EXPECT_EQ(g.codigos, nuevo.codigos);
  EXPECT_EQ(g.cuenta, nuevo.cuenta);
  EXPECT_EQ(g.regalos, nuevo.regalos);
  EXPECT_EQ(g.logros.qx_achievements_got, nuevo.logros.qx_achievements_got);
  EXPECT_EQ(g.pantalla.bloqueo_t, 0);
}

class GameData : public ::testing::Test {
 protected:
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  // A file that cannot be read counts as empty text, so callers need no check of their own.
  std::string file(const std::string& path) { return game().save.read(path).value_or(""); }
  // ASSERT_TRUE returns from this helper alone: after a failed write the test is marked as failed
  // but still runs on.
  void put(const std::string& path, const std::string& text) { ASSERT_TRUE(game().save.write(path, text)); }
  /// A second game on the same save folder, as after a restart.
  std::unique_ptr<test::TestGame> reiniciar() {
    // Only the folder is handed over. The new game has globals of its own, so whatever it holds
    // after a load came from the disk.
    test::Options o;
    o.save_dir = t->save_dir();
    return test::start_game(o);
  }
  /// The map of a saved copy.
  json mapa(const std::string& path) { return qm::qx_map_decode(file(path)).value_or(json()); }

  // GoogleTest builds a new fixture object for each test, so each one begins with a game of its
  // own. The helpers above go through t, and a test that replaces t moves them to the new game.
  std::unique_ptr<test::TestGame> t = test::start_game();
  qm::Album album;
};

TEST_F(GameData, EveryFieldSurvivesASaveAndALoad) {
  rellenar(g(), 0);
  qm::guardar_datos(game());
  EXPECT_EQ(file(qm::kDatosFile), file(qm::kDatosBkFile));
  // The save also stamps the running game, not only the file.
  EXPECT_EQ(g().ficha.ultima_sesion, g().tiempo.hora_actual);

  auto otra = reiniciar();
  qm::Album al;
  // The result is 1 when one of the copies was accepted and 0 when the game goes on with its start
  // values.
  EXPECT_EQ(qm::cargar_datos(otra->game(), al), 1);
  esperar_igual(otra->globals(), g());
  EXPECT_EQ(otra->globals().control.aviso_datos_danados, 0);
}

// A round trip cannot notice a key or number format that changed in the writer and the reader
// alike. Comparing with stored bytes does, for a new game and for one with its fields filled.
TEST_F(GameData, EveryByteOfTheFileStaysAsWritten) {
  qm::guardar_datos(game());
  test::expect_fixture_bytes("gamedata/written_new", file(qm::kDatosFile));
  rellenar(g(), 0);
  qm::guardar_datos(game());
  test::expect_fixture_bytes("gamedata/written_full", file(qm::kDatosFile));
}

TEST_F(GameData, TheFileHoldsItsKeysAndItsHash) {
  rellenar(g(), 0);
  qm::guardar_datos(game());
  json m = mapa(qm::kDatosFile);
  ASSERT_TRUE(m.is_object());
  // Mostly the last index of each list is looked up, such as 11 for the pets and 47 for the items,
  // so a loop that ends one entry early is caught.
  for (const char* k : {"rescuer_name", "saving_time", "morvel_happiness_0", "morvel_rescuer11", "morvel_pills3",
                        "morvel_star0", "morvel_max_rubbing11", "item_47", "item_n47", "zezorav_max_69",
                        "zezorav_maxstage_69", "t_quest_19", "epic_zezorav_5", "glimmet_code_19", "hvn_code_23",
                        "achievement_63", "rescue_center_gifts", "bk_disabled", "secure_hash"})
    EXPECT_TRUE(m.contains(k)) << k;
  EXPECT_FALSE(m.contains("morvel_happiness_12"));
  EXPECT_EQ(m["secure_hash"].get<std::string>().size(), 40u);
  // The gifts are a map inside the map: their JSON is stored as one base64 text, so reading them
  // takes a second decode and parse.
  auto gifts = qm::base64_decode(m["rescue_center_gifts"].get<std::string>());
  ASSERT_TRUE(gifts);
  EXPECT_EQ(json::parse(*gifts), g().regalos.gift_map);
}

TEST_F(GameData, TheSavedTextIsTheMapTheExportSends) {
  rellenar(g(), 0);
  // The byte 0xff is not valid UTF-8, and the JSON library by default throws when asked to write
  // such text. The name must be mended before it is encoded, and in the same way for the file and
  // for the export.
  g().ficha.rescatador = "N\xffILA \"\\ \x01";  // a text that needs mending and escaping
  g().refugio.slot[3].mas_idr = "ñandú 😀";
  qm::guardar_datos(game());
  // The map is built a second time from the same globals, so the texts agree only if building it
  // gives the same result each time.
  EXPECT_EQ(file(qm::kDatosFile), qm::qx_map_encode(qm::qx_saving_map_create(game())));
}

TEST(GameDataKill, AKillAtAnyMomentOfASaveLeavesEachCopyWholeOldOrNew) {
  // With 0 the second save leaves both old copies, with 1 only the first copy is new, and with 2
  // both are. Each round starts its own game, so no damage carries over to the next.
  for (int kill_at = 0; kill_at <= 2; ++kill_at) {
    auto antes = test::start_game();
    rellenar(antes->globals(), 0);
    qm::guardar_datos(antes->game());
    // Armed only after the first save, which must finish so that there is an old pair to fall back
    // on.
    antes->save().kill_after_writes(kill_at);
    rellenar(antes->globals(), 1);
    qm::guardar_datos(antes->game());
    test::Options o;
    o.save_dir = antes->save_dir();
    auto otra = test::start_game(o);  // the restart
    // Both copies are checked, although a load needs just one: a torn second copy would otherwise
    // stay hidden behind a good first one.
    for (const char* copia : {qm::kDatosFile, qm::kDatosBkFile})
      EXPECT_TRUE(qm::comprobar_datos(otra->game(), otra->save().read(copia).value_or(""))) << copia << kill_at;
    qm::Album al;
    ASSERT_EQ(qm::cargar_datos(otra->game(), al), 1) << kill_at;
    // The first copy is written first and read first, so a single finished write is enough for the
    // new purse of 1001 to load.
    EXPECT_EQ(otra->globals().ficha.monedero, kill_at >= 1 ? 1001 : 1000) << kill_at;
  }
}

TEST_F(GameData, SavingDeletesTheEarlierReleasesLoginFile) {
  put(qm::kRescuerLoginFile, "old");
  qm::guardar_datos(game());
  EXPECT_FALSE(game().save.exists(qm::kRescuerLoginFile));
}

TEST_F(GameData, NothingIsWrittenWhileSavingIsSwitchedOffOrAnotherSaveRuns) {
  g().control.SavingEnabledBK_ = 0;
  g().tiempo.hora_actual = 123;
  g().ficha.ultima_sesion = 5;
  qm::guardar_datos(game());
  EXPECT_FALSE(game().save.exists(qm::kDatosFile));
  EXPECT_FALSE(game().save.exists(qm::kDatosBkFile));
  // Switched off, the save stops before it stamps the last session: the 5 stays although the clock
  // says 123.
  EXPECT_EQ(g().ficha.ultima_sesion, 5);

  g().control.SavingEnabledBK_ = 1;
  g().control.file_av = 0;
  qm::guardar_datos(game());
  EXPECT_FALSE(game().save.exists(qm::kDatosFile));
  // With file_av at 0 the stamp is already made when the save stops, so the last session moves to
  // 123 while no file appears.
  EXPECT_EQ(g().ficha.ultima_sesion, 123);
}

TEST_F(GameData, ADamagedFirstCopyLoadsTheSecondAndNothingOfTheDamagedOneSurvives) {
  rellenar(g(), 0);
  qm::Globals a = g();
  qm::guardar_datos(game());
  const std::string copia_a = file(qm::kDatosFile);
  rellenar(g(), 1);
  qm::guardar_datos(game());
  // From here the copies hold different states, seed 1 in the first and seed 0 in the second, so
  // the loaded values tell which one was used.
  put(qm::kDatosBkFile, copia_a);

  // One byte of the stored text changed: a digit of the purse.
  auto texto = qm::base64_decode(file(qm::kDatosFile));
  ASSERT_TRUE(texto);
  // The quoted key and its colon take eight characters, so pos + 8 is the first digit and the
  // purse turns from 1001 into 9001. The text is still valid JSON, which leaves the hash as the
  // only thing that can give the change away.
  auto pos = texto->find("\"money\":1001");
  ASSERT_NE(pos, std::string::npos);
  (*texto)[pos + 8] = '9';
  put(qm::kDatosFile, qm::base64_encode(*texto));

  auto otra = reiniciar();
  qm::Album al;
  EXPECT_EQ(qm::cargar_datos(otra->game(), al), 1);
  esperar_igual(otra->globals(), a);
  EXPECT_EQ(otra->globals().control.aviso_datos_danados, 0);
  EXPECT_EQ(file(std::string(qm::kDatosFile) + ".rejected"), qm::base64_encode(*texto));

  // The next save rewrites both copies alike.
  qm::guardar_datos(otra->game());
  EXPECT_EQ(file(qm::kDatosFile), file(qm::kDatosBkFile));
}

TEST_F(GameData, AnUnreadableFirstCopyLoadsTheSecond) {
  rellenar(g(), 0);
  qm::guardar_datos(game());
  std::string texto = file(qm::kDatosFile);
  // Picks a replacement that differs from the character it finds, so the text is changed whatever
  // stood there.
  texto[texto.size() / 2] = texto[texto.size() / 2] == 'A' ? '!' : 'A';
  put(qm::kDatosFile, texto);
  auto otra = reiniciar();
  qm::Album al;
  EXPECT_EQ(qm::cargar_datos(otra->game(), al), 1);
  esperar_igual(otra->globals(), g());
  EXPECT_EQ(file(std::string(qm::kDatosFile) + ".rejected"), texto);
}

TEST_F(GameData, WhenNeitherCopyVerifiesTheGameStartsAfreshAndTellsThePlayer) {
  rellenar(g(), 0);
  qm::guardar_datos(game());
  json m = mapa(qm::kDatosFile);
  // The map is encoded again without a new seal, so the old hash stays beside the new purse. This
  // copy can be read but fails its check, while the second one cannot be decoded at all.
  m["money"] = 999999;
  const std::string danado = qm::qx_map_encode(m);
  put(qm::kDatosFile, danado);
  put(qm::kDatosBkFile, "not a save");

  auto otra = reiniciar();
  qm::Album al;
  EXPECT_EQ(qm::cargar_datos(otra->game(), al), 0);
  esperar_inicio(otra->globals());
  // This flag separates damaged files from a new device: cargar_datos returns 0 for both, but
  // without any files the notice stays 0.
  EXPECT_EQ(otra->globals().control.aviso_datos_danados, 1);
  // The damaged files are kept beside the fresh ones, unchanged.
  EXPECT_EQ(file(std::string(qm::kDatosFile) + ".rejected"), danado);
  EXPECT_EQ(file(std::string(qm::kDatosBkFile) + ".rejected"), "not a save");
}

TEST_F(GameData, ANewDeviceLoadsNothingAndRaisesNoNotice) {
  EXPECT_EQ(qm::cargar_datos(game(), album), 0);
  EXPECT_EQ(g().control.aviso_datos_danados, 0);
  esperar_inicio(g());
}

TEST_F(GameData, AnOlderWritersFileIsRepairedAndFilledIn) {
  // Must come before the files are put in place, since the new game brings its own save folder and
  // put writes to the folder of the current t.
  t = con_sales_de_prueba();
  put(qm::kDatosFile, leer_fixture("gamedata/older_writer_zone1"));
  put(qm::kDatosBkFile, leer_fixture("gamedata/older_writer_zone1"));
  ASSERT_EQ(qm::cargar_datos(game(), album), 1);
  const qm::FichaMascota& m = g().refugio.slot[0];
  // Stage 0 is the first form now, at the same share of its capacity.
  EXPECT_EQ(m.nivel, 1);
  EXPECT_EQ(m.hambre, 140);
  EXPECT_EQ(album.bd_[7][0], 1);
  // A second album, read back from the disk, proves that the form seen was written to the album
  // file and not just marked in memory.
  qm::Album del_archivo;
  qm::Archivos a{game().save, game().settings, g().guardado};
  qm::construir_bbdd(del_archivo, g().guardado);
  qm::cargar_bbdd(a, del_archivo);
  EXPECT_EQ(del_archivo.bd_[7][0], 1);
  // Keys the older writer did not have.
  EXPECT_EQ(m.maxFrot, m.frot);
  EXPECT_EQ(g().tutorial.new_tutorial_morvel, 3);
  EXPECT_TRUE(g().regalos.gift_map.is_object());
  EXPECT_TRUE(g().regalos.gift_map.empty());
  // Eleven missions done and the kind of zone 1 seen: the Final Rescue's egg was received.
  EXPECT_EQ(g().progreso.final_mision_egg_got, 1);
  EXPECT_EQ(g().ficha.monedero, 1234);
  EXPECT_EQ(g().refugio.maxMascotas, 4);
  EXPECT_EQ(g().logros.qx_achievements_got[3], 1);

  auto otra = con_sales_de_prueba();
  // Just the first copy is written this time, and that is enough for a load.
  ASSERT_TRUE(otra->game().save.write(qm::kDatosFile, leer_fixture("gamedata/older_writer_zone0")));
  qm::Album al;
  ASSERT_EQ(qm::cargar_datos(otra->game(), al), 1);
  EXPECT_EQ(otra->globals().progreso.final_mision_egg_got, 0);
}

TEST_F(GameData, CountsBeyondTheRecordsAreCutToTheirSize) {
  // Written by a writer of the future or a faulty one: the counts claim more entries than the game holds.
  json m = json::object();
  // Passed through each add and then to the seal, so the entries have to be added before sealing
  // for the hash to match.
  std::string code;
  qm::qx_map_add(m, code, "rescuer_name", "NILA");
  qm::qx_map_add(m, code, "zezorav_n", 400.0);
  qm::qx_map_add(m, code, "items_n", 1e9);
  qm::qx_map_add(m, code, "refuge_slots", 50.0);
  qm::qx_map_add(m, code, "zezorav_max_n", 5000.0);
  // A count that is too low is corrected as well: 0 is stored here, yet misiones_t must come out
  // as 20.
  qm::qx_map_add(m, code, "t_quest_n", 0.0);
  qm::qx_map_add(m, code, "achievements_n", 1000.0);
  // Sealed with the game's own salt, so the file passes its check and the counts really reach the
  // loading loops.
  qm::qx_map_seal(m, code, game().settings.get("salt.gamedata"));
  put(qm::kDatosFile, qm::qx_map_encode(m));
  EXPECT_EQ(qm::cargar_datos(game(), album), 1);
  EXPECT_EQ(g().refugio.mascotas, 12);
  EXPECT_EQ(g().mochila.n_objetos, 48);
  EXPECT_EQ(g().refugio.maxMascotas, 12);
  EXPECT_EQ(g().progreso.misiones_t, 20);
}

}  // namespace
