// The game import from the first run: the id and key pads, "import data" against the test service, the files
// written and the game loaded on success, and every failure leaving the save area exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "creature/care.hpp"
#include "online/data_transfer.hpp"
#include "online/game_export.hpp"
#include "online/game_import.hpp"
#include "online_fixture.hpp"
#include "save/album_file.hpp"
#include "save/backups.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/first_run.hpp"
#include "shell/resizer.hpp"
#include "shell/signals.hpp"
#include "shell/startup_fixture.hpp"
#include "start_loader.hpp"
#include "support/scene.hpp"
#include "support/test_service.hpp"

namespace {

using nlohmann::json;
using qm::DataTransferCTRL;
using Reply = test::TestService::Reply;

// The tests type this id as "00001234": the pad wants eight digits before its OK works, and the
// service must receive the plain number 1234.
constexpr std::int64_t kId = 1234;
constexpr const char* kClave = "CLAVEXYZ";
// The six fields an import reply carries. exportacion copies just these out of what
// campos_exportacion returns.
constexpr const char* kCampos[] = {"game_data", "incubator_data", "keepers_data",
                                   "messages_data", "config_data", "morvelary_data"};

/// What "export data" sends for a game played elsewhere: a named rescuer with a creature, an egg, a boarded
/// creature, a message, Spanish settings, a form in the album, and the game frozen.
json exportacion() {
  // The exporting game is a separate instance with its own save. It is filled through the same
  // guardar_* calls a played game uses, so hashes and owner ids in the fields are real and each
  // test can spoil exactly one of them.
  auto t = test::start_game({});
  auto& g = t->globals();
  auto a = qm::archivos(t->game());
  g.ficha.rescatador = "LUNA";
  // The owner id of the exported game, unrelated to kId, which only names the export on the
  // service. The eggs, boarded creatures and messages are saved under it, so the success test
  // reads them back with 10077.
  g.ficha.IDR = 10077;
  g.ficha.monedero = 4321;
  g.cuenta.id_code = kId;
  g.refugio = {};
  g.refugio.slot[0] = test::criatura_de_rosa(5, 2, "PLUMA");
  g.refugio.mascotas = 1;
  g.pantalla.bloqueo_t = 1;
  g.tiempo.hora_actual = 63500000;
  // The refuge, the freeze and the hour have to be set before this save, since game_data is
  // written from the globals as they stand here. The settings and the eggs follow with saves of
  // their own.
  qm::guardar_datos(t->game());
  g.config.qlang = 0;
  qm::guardar_config(a, g.config);
  g.huevera.huevera_n = 1;
  g.huevera.huevos[0].mtipo = 4;
  g.huevera.huevos[0].maz_el = "FUE";
  qm::guardar_huevos(a, g.huevera, g.ficha.IDR);
  qm::ListaCrias crias;
  crias.crias = 1;
  crias.cria[0].ctipo = 9;
  crias.cria[0].cmas_nombre = "BO";
  qm::guardar_crias(a, crias, g.ficha.IDR);
  qm::ContextoBuzon cb{a, g.buzon, g.ficha.IDR, t->game().clock(), {}};
  qm::FichaMensaje m;
  m.type = 2;
  m.es = m.en = "Hola";
  qm::qx_message_add(cb, m);
  qm::Album al;
  qm::construir_bbdd(al, g.guardado);
  al.bd_[5][1] = 1;
  qm::guardar_bbdd(a, al);
  qm::Album otro;
  const auto campos = qm::campos_exportacion(t->game(), otro, kClave);
  json f = json::object();
  for (const char* k : kCampos) f[k] = campos[k];
  return f;
}

/// Every file of the save area with its text.
std::map<std::string, std::string> archivos_de(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  // recursive_directory_iterator throws on a directory that does not exist, so a save area not yet
  // created counts as an empty map.
  if (!std::filesystem::exists(dir)) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    // Keyed by relative path, two of these maps are equal only if no file was added, removed or
    // changed between them, which is how the failure tests show that nothing was written.
    out[std::filesystem::relative(e.path(), dir).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

struct GameImport : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game({.room = qm::first_room()});
  // Has to stay below t: members are initialised in declaration order, and this one reads the
  // settings of the game that t holds.
  test::TestService service{t->game().settings};
  qm::Config_In* c = nullptr;

  void SetUp() override {
    service.connect(t->game().settings);
    // Registered before any test body runs. A test that needs another export calls add_export
    // again with the same id and key, and that one is then served instead.
    service.add_export(kId, kClave, exportacion());
    c = test::hasta_eleccion(*t);
    ASSERT_NE(c, nullptr);
  }
  qm::Globals& g() { return t->globals(); }
  double hv() { return test::hv_de(*t); }
  qm::Controles k() { return test::controles(*t); }
  // Looked up afresh on each call, because the transfer object goes away when the import is
  // cancelled or its error page is accepted. Null then means that the first run has the screen
  // back.
  DataTransferCTRL* d() { return t->find<DataTransferCTRL>(); }
  void pulsar(const qm::Area& a, int frames = 1) { test::pulsar(*t, a, frames); }
  void foto(const std::string& nombre) { test::foto(*t, nombre); }
  // Types through the pad as a player would. A symbol's index in simbolos gives its place, four to
  // a page: index 9 is on page 9 / 4 = 2, cell 9 % 4 = 1. The text may hold only symbols of the
  // current pad, as a missing one would give index -1 and no valid cell.
  void teclear(const std::string& texto) {
    for (char ch : texto) {
      const std::string& s = d()->pad.simbolos;
      const int i = static_cast<int>(s.find(ch));
      while (d()->pad.pagina < i / 4) pulsar(k().next_arrow());
      while (d()->pad.pagina > i / 4) pulsar(k().previous_arrow());
      pulsar(k().cell(i % 4));
    }
  }
  /// The transfer button, the id and the key, and OK: the order goes out.
  void importar(const std::string& id = "00001234", const std::string& clave = kClave) {
    // The first run must be standing at its choice, so a test that imports repeatedly has to close
    // the last error page first. A failed ASSERT in here leaves only this helper, not the calling
    // test.
    test::boton_izquierdo(*t);
    ASSERT_NE(d(), nullptr);
    teclear(id);
    pulsar(k().panel_right_button(), 3);
    ASSERT_EQ(d()->paso, DataTransferCTRL::kClave);
    teclear(clave);
    pulsar(k().panel_right_button());
    ASSERT_EQ(d()->paso, DataTransferCTRL::kEsperando);
  }
  bool asentada() {
    // final turns 1 when the reply has been dealt with, while paso still says kEsperando. The
    // result page follows 2 seconds later for an error and 3 for a success, so callers advance the
    // frames themselves before looking at it.
    return test::run_until(*t, [&] { return d() && d()->final == 1; });
  }
};

TEST_F(GameImport, ASuccessfulImportWritesTheFilesAndLoadsTheGameUnfrozen) {
  // The pads are worked by hand here rather than through importar, to stop on each page and to try
  // OK one digit short.
  test::boton_izquierdo(*t);
  foto("import_id_empty");
  teclear("0000123");
  pulsar(k().panel_right_button());
  EXPECT_EQ(d()->paso, DataTransferCTRL::kId) << "no OK with seven digits";
  teclear("4");
  foto("import_id_full");
  pulsar(k().panel_right_button(), 3);
  ASSERT_EQ(d()->paso, DataTransferCTRL::kClave);
  EXPECT_EQ(g().online.transfer_id, kId);
  // Both pages share one pad, so the id's digits must be gone before the key is typed.
  EXPECT_EQ(d()->pad.len, 0);
  foto("import_key_empty");
  teclear(kClave);
  foto("import_key_full");
  pulsar(k().panel_right_button());
  foto("import_waiting");
  ASSERT_TRUE(asentada());

  const auto req = service.requests("import data").at(0);
  EXPECT_EQ(req.map["rescuer_id"], kId) << "the leading zeros drop out";
  EXPECT_EQ(req.map["export_key"], kClave);
  EXPECT_TRUE(req.hash_ok);

  // Written and loaded at once; the success page 3 seconds later.
  EXPECT_EQ(g().ficha.rescatador, "LUNA");
  EXPECT_EQ(g().ficha.monedero, 4321);
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(g().refugio.slot[0].mas_nombre, "PLUMA");
  EXPECT_EQ(g().refugio.slot[0].hambre, 60) << "the creatures do not live the time between";
  EXPECT_EQ(g().pantalla.bloqueo_t, 0) << "the imported game arrives unfrozen";
  // The last session becomes this device's present minute, not a time from the exporting game.
  // That fits the unchanged hunger above: no time counts as passed between the two devices.
  EXPECT_EQ(g().ficha.ultima_sesion, qm::ahora_minutos(t->clock()));
  EXPECT_EQ(g().config.qlang, 0);
  EXPECT_EQ(g().huevera.huevera_n, 1);
  auto a = qm::archivos(t->game());
  // Two missing files would compare equal as well; the value() on the next line throws in that
  // case, so the pair of checks also proves that the file exists.
  EXPECT_EQ(t->save().read("user/gamedata"), t->save().read("user/gamedata_bk"));
  EXPECT_TRUE(qm::comprobar_datos(t->game(), t->save().read("user/gamedata").value()));
  EXPECT_TRUE(qm::leer_crias(a, t->save().read("user/keepers").value(), 10077));
  qm::BuzonMensajes b;
  EXPECT_TRUE(qm::qx_messages_map_load(a, b, 10077, qm::kMensajesFile));
  EXPECT_EQ(b.vpt_messages.size(), 1u);
  EXPECT_TRUE(qm::comprobar_bbdd(a, t->save().read(qm::kAlbumFile).value()));
  EXPECT_EQ(qm::lineas(t->save().read("config/userconfig").value()).size(), 7u);

  EXPECT_EQ(d()->paso, DataTransferCTRL::kEsperando);
  // 180 frames, 3 seconds at 60 frames a second.
  t->advance(3 * 60);
  EXPECT_EQ(d()->paso, DataTransferCTRL::kExito);
  foto("import_success");
  pulsar(k().right_button());
  EXPECT_TRUE(t->engine().room_is("room1") || t->engine().room_is("room0"));
}

TEST_F(GameImport, FilesTheExportSentEmptyAreWrittenEmpty) {
  // Exported from a device that had no incubator, keepers or messages yet.
  json f = exportacion();
  // The game data, settings and album stay filled. An empty text is a valid field, unlike a field
  // left out of the reply, which is refused as an unknown error.
  for (const char* k : {"incubator_data", "keepers_data", "messages_data"}) f[k] = "";
  service.add_export(kId, kClave, f);
  // What this device held of another game does not stay beside the imported one.
  for (const char* path : {"user/keepers", "user/keepers_bk", "veilport/messages", "user/incubator"})
    ASSERT_TRUE(t->save().write(path, "another game's file"));
  importar();
  ASSERT_TRUE(asentada());
  // The optional tells an empty file from a missing one. user/incubator_bk was not planted above,
  // so the import itself has to create it.
  for (const char* path : {"user/keepers", "user/keepers_bk", "veilport/messages", "user/incubator",
                           "user/incubator_bk"})
    EXPECT_EQ(t->save().read(path), std::optional<std::string>("")) << path;
  EXPECT_EQ(g().ficha.rescatador, "LUNA");
  EXPECT_EQ(g().huevera.huevera_n, 0);

  // The first refuge entry backs the game up, and the empty files spoil nothing.
  t->advance(3 * 60);
  ASSERT_EQ(d()->paso, DataTransferCTRL::kExito);
  pulsar(k().right_button());
  ASSERT_GE(test::hasta_sala(*t, "room0", 10), 0);
  t->advance(2);
  // The same icon object reports good and bad saves; saved is what tells them apart.
  auto* icon = t->find<qm::ErrorGuarda>();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->saved);
}

// Works on leer_importacion and escribir_importacion directly, without pads or service. Each round
// cuts the writing off after n changes, then starts a second game on the same directory, as the
// player would after the kill.
TEST(GameImportKill, AKillAtAnyMomentLeavesTheWholeImportOrNoneOfIt) {
  const json campos = exportacion();
  json respuesta = json::object();
  // leer_importacion takes the fields as they travel, in base64, while exportacion gives them as
  // plain text.
  for (const auto& [k, v] : campos.items()) respuesta[k] = qm::base64_encode(v.get<std::string>());
  for (int n = 0; n <= 14; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    test::TempDir dir;
    {
      auto t = test::start_game({.room = "title", .save_dir = dir.path() / "save"});
      qm::Album album;
      qm::cargar_juego(t->game(), album);
      auto p = qm::leer_importacion(t->game(), respuesta);
      ASSERT_TRUE(p);
      // Armed only after the first load and the reading of the reply, so that the count covers the
      // import's own changes and not those of starting a game.
      t->save().kill_after_writes(n);
      qm::escribir_importacion(t->game(), album, *p);
    }
    auto t = test::start_game({.room = "title", .save_dir = dir.path() / "save"});
    qm::Album album;
    qm::cargar_juego(t->game(), album);
    auto& g = t->globals();
    // The name shows which game survived, "_" being the fresh one. The eggs and boarded creatures
    // must then belong to that same game, since a mixture is the failure this test looks for.
    const bool importada = g.ficha.rescatador == "LUNA";
    EXPECT_TRUE(importada || g.ficha.rescatador == "_") << g.ficha.rescatador;
    EXPECT_EQ(g.huevera.huevera_n, importada ? 1 : 0) << "the egg came with its game";
    qm::ListaCrias l;
    auto a = qm::archivos(t->game());
    qm::cargar_crias(a, l, album, g.ficha.IDR);
    EXPECT_EQ(l.crias, importada ? 1 : 0) << "the boarded creature came with its game";
    // For a smaller n either game is acceptable. Fourteen changes must be enough for the whole
    // import, so an import that comes to need more has to raise this bound and the loop's.
    if (n == 14) {
      EXPECT_TRUE(importada);
    }
  }
}

TEST_F(GameImport, AGarbageReplyLeavesTheSaveUntouched) {
  const auto antes = archivos_de(t->save_dir());
  Reply basura;
  basura.shape = Reply::Shape::Garbage;
  service.reply_to("import data", basura);
  importar();
  ASSERT_TRUE(asentada());
  EXPECT_EQ(d()->error, "Server error.");
  EXPECT_EQ(d()->paso, DataTransferCTRL::kEsperando) << "the error page comes 2 seconds later";
  t->advance(2 * 60);
  EXPECT_EQ(d()->paso, DataTransferCTRL::kError);
  foto("import_error");
  EXPECT_TRUE(archivos_de(t->save_dir()) == antes);
  EXPECT_EQ(g().ficha.rescatador, "_");

  // OK hands the choice back with its gate closed; the first run reopens it two frames later.
  pulsar(k().right_button(), 0);
  // The tap above advances no frames, so this single frame is the first after it and the closed
  // gate can be seen before it reopens.
  t->advance(1);
  EXPECT_EQ(d(), nullptr);
  EXPECT_EQ(c->paso, qm::Config_In::kEleccion);
  EXPECT_EQ(g().pantalla.importante, 0);
  EXPECT_EQ(g().pantalla.ok, 0);
  t->advance(2);
  EXPECT_EQ(g().pantalla.ok, 1);
}

TEST_F(GameImport, AReplyWhoseFilesDoNotVerifyWritesNothing) {
  struct Caso {
    const char* que;
    // Spoils one field of a good export. The game, incubator and album fields are JSON text inside
    // the JSON, so they are parsed, changed and dumped again, leaving their stored check as it
    // was.
    std::function<void(json&)> estropear;
  };
  const Caso casos[] = {
      {"game data with a broken hash",
       [](json& f) {
         auto m = json::parse(f["game_data"].get<std::string>());
         m["money"] = 999999.0;
         f["game_data"] = m.dump();
       }},
      {"an incubator of another rescuer",
       [](json& f) {
         auto m = json::parse(f["incubator_data"].get<std::string>());
         // Any id other than the 10077 in the game data will do: the file is well formed but
         // belongs to someone else.
         m["rescuer_id"] = 1;
         f["incubator_data"] = m.dump();
       }},
      {"settings that are not digits", [](json& f) { f["config_data"] = "10x1011"; }},
      {"an album whose check fails",
       [](json& f) {
         auto m = json::parse(f["morvelary_data"].get<std::string>());
         m["sec_album_code"] = "0000";
         f["morvelary_data"] = m.dump();
       }},
      {"an album that is no map", [](json& f) { f["morvelary_data"] = "[1,2]"; }},
  };
  for (const auto& caso : casos) {
    json f = exportacion();
    caso.estropear(f);
    service.add_export(kId, kClave, f);
    const auto antes = archivos_de(t->save_dir());
    importar();
    ASSERT_TRUE(asentada()) << caso.que;
    EXPECT_EQ(d()->error, "Unknown error.") << caso.que;
    EXPECT_TRUE(archivos_de(t->save_dir()) == antes) << caso.que;
    EXPECT_EQ(g().ficha.rescatador, "_") << caso.que;
    t->advance(2 * 60);
    // Four frames rather than one, because the gate reopens only a few frames after OK and the
    // next case's importar needs a choice that takes taps.
    pulsar(k().right_button(), 4);
    ASSERT_EQ(d(), nullptr) << caso.que;
  }
}

TEST_F(GameImport, TheServicesRefusalsHaveTheirTexts) {
  struct Caso {
    const char* que;
    Reply como;
    std::string clave;
    const char* texto;
  };
  Reply sin_cuidadores;
  // The reply says OK but lacks one field, which must refuse the whole import rather than write
  // the other five.
  sin_cuidadores.omit = {"keepers_data"};
  Reply ma;
  ma.status = "MA";
  Reply up;
  up.status = "UP";
  Reply otro;
  otro.status = "ZZ";
  const Caso casos[] = {
      {"wrong key", Reply{}, "WRONGKEY", "Wrong credentials."},
      {"OK without keepers_data", sin_cuidadores, kClave, "Unknown error."},
      {"maintenance", ma, kClave, "Service under maintenance. Sorry for the inconveniences."},
      {"update", up, kClave, "Quillmora update required."},
      {"another word", otro, kClave, "Unknown error."},
  };
  for (const auto& caso : casos) {
    service.reply_to("import data", caso.como);
    const auto antes = archivos_de(t->save_dir());
    // WRONGKEY also has eight letters, so the pad accepts it and the refusal comes from the
    // service, which answers that case with its ordinary reply.
    importar("00001234", caso.clave);
    ASSERT_TRUE(asentada()) << caso.que;
    EXPECT_EQ(d()->error, caso.texto) << caso.que;
    EXPECT_TRUE(archivos_de(t->save_dir()) == antes) << caso.que;
    t->advance(2 * 60);
    pulsar(k().right_button(), 4);
    ASSERT_EQ(d(), nullptr) << caso.que;
  }
}

TEST_F(GameImport, ATimeOutShowsTheConnectionErrorAndALateReplyIsIgnored) {
  const auto antes = archivos_de(t->save_dir());
  Reply hold;
  hold.shape = Reply::Shape::Hold;
  service.reply_to("import data", hold);
  importar();
  // Makes sure the order has reached the service and is held there, so that what follows is a
  // time-out and not a slow connection.
  ASSERT_TRUE(test::run_until(*t, [&] { return service.busy() == 1; }));
  t->advance(30 * 60);
  ASSERT_EQ(d()->paso, DataTransferCTRL::kError);
  EXPECT_EQ(d()->error, "Connection error. Looks like the waiting time is out.");
  service.reset_replies();
  service.release();
  // The late reply has to be in before the files are compared; otherwise the check could pass
  // merely because nothing had arrived yet.
  ASSERT_TRUE(test::run_until(*t, [&] { return t->game().http().pending() == 0; }));
  t->advance(2);
  EXPECT_TRUE(archivos_de(t->save_dir()) == antes) << "even a success that comes late writes nothing";
  EXPECT_EQ(g().ficha.rescatador, "_");
}

TEST_F(GameImport, ThePadsCancelAndTurnAsTheyShould) {
  test::boton_izquierdo(*t);
  for (int i = 0; i < 5; ++i) t->key(engine::Key::Right);
  t->advance(1);
  EXPECT_EQ(d()->pad.pagina, 2) << "the arrow keys stop at the third page";
  // Index 8 is the first cell of the third page (8 / 4 = 2). Left then lands on 7, the last cell
  // of the second page (7 / 4 = 1, 7 % 4 = 3).
  EXPECT_EQ(d()->pad.sel, 8);
  t->key(engine::Key::Left);
  t->advance(1);
  EXPECT_EQ(d()->pad.sel, 7);
  teclear("12345678");
  teclear("9");
  EXPECT_EQ(d()->pad.texto(), "12345678") << "a ninth digit is not written";
  EXPECT_EQ(d()->pad.sel, 9) << "but highlighted";
  pulsar(k().panel_right_button(), 3);
  ASSERT_EQ(d()->paso, DataTransferCTRL::kClave);
  pulsar(k().panel_left_button());
  EXPECT_EQ(d(), nullptr) << "Cancel on the empty key page ends the import";
  EXPECT_EQ(c->paso, qm::Config_In::kEleccion);
  // After Cancel the gate is open at once, whereas OK on the error page leaves it closed for a few
  // frames.
  EXPECT_EQ(g().pantalla.ok, 1);
}

}  // namespace
