// Writes the fuzz targets' seed inputs into fuzz/corpus/<target>/ with the game's own writers (and, for replies,
// in the service's form): run after a file form changes, and commit what it writes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_game.hpp"
#include "items/shop_stock.hpp"
#include "online/game_export.hpp"
#include "platform/random.hpp"
#include "save/album_file.hpp"
#include "save/base64.hpp"
#include "save/floor_files.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/message_store.hpp"
#include "save/pending_send.hpp"
#include "save/settings_file.hpp"
#include "shell/item_table.hpp"
#include "shell/signals.hpp"
#include "tests/support/sample_game.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path raiz;

// One file per seed, replaced if the same target and name come again. Binary mode keeps the bytes
// as given, such as the "\r\n" that ends each line of the legacy save.
void semilla(const std::string& target, const std::string& name, const std::string& text) {
  fs::create_directories(raiz / target);
  std::ofstream(raiz / target / name, std::ios::binary) << text;
}

// A file that cannot be read gives empty text, so its seed comes out empty and the run goes on.
std::string leer(qm::Game& game, const char* path) { return game.save.read(path).value_or(""); }

/// A reply as the service sends it: base64 of its JSON map.
std::string respuesta(json m) {
  // The map is taken by value, so the caller's json stays unchanged. A status already there is
  // kept: the "refused" seed keeps "MA", while the others get "OK".
  m["gid"] = "QX";
  if (!m.contains("status")) m["status"] = "OK";
  return qm::base64_encode(m.dump());
}

// An earlier release's main save, line by line as it wrote them (base64 lines): one egg and one item slot.
std::string partida_legacy() {
  // The values carry no labels, so their order is the form: a value added, dropped or moved shifts
  // the meaning of what follows. The calls below give 53 lines: 4 single values, 10 numbers, a
  // text, 10 numbers, a text and 27 numbers.
  std::string out;
  auto add = [&](const std::string& v) { out += qm::base64_encode(v) + "\r\n"; };
  auto num = [&](double v) {
    char buf[64];
    // Whole numbers come out without a decimal point, so 40.0 is encoded as the text "40".
    std::snprintf(buf, sizeof buf, "%.15g", v);
    add(buf);
  };
  add("-1");
  add("qmlegacynamepedro#lopezqmlegacyname");
  num(555000);
  num(1);
  for (double v : {40.0, 80.0, 0.0, 10.0, 95.0, -1.0, 3.0, 20.0, 18.0, 1.0}) num(v);
  add("qmlegacyname ");
  for (double v : {15.0, 9.0, 8.0, 7.0, 1000.0, -1.0, 900.0, 12.0, 0.0, 800.0}) num(v);
  add("qmlegacynameana");
  for (double v : {12345.0, 4.0, 7777.0, 5.0, 1.0, 0.0, 8.0, 2.0, 9.0, 4.0, 12.0, 2.0, 1.0, 3.0, 0.0, 1.0, 17.0, 3.0,
                   2.0, 1.0, 0.0, 1.0, 1.0, 1.0, 2.0, 0.0, 3.0})
    num(v);
  return out;
}

}  // namespace

// The game's writers first fill its temporary save folder, then each seed is read back from there
// or taken from the text a writer returns. That folder is removed at exit, so only what semilla
// puts under raiz remains. A first argument sends the seeds to another folder instead of the
// source tree.
int main(int argc, char** argv) {
  raiz = argc > 1 ? fs::path(argv[1]) : fs::path(QM_SOURCE_DIR) / "fuzz" / "corpus";
  qm::Game& game = fuzz::game();
  qm::Globals& g = game.g;
  qm::Archivos a = qm::archivos(game);
  qm::ob_start(g.objetos, 1, 0);

  // A game with three creatures (one an egg), items, eggs in the incubator and young with the keepers.
  g.mochila.ranura[0] = {2, 3};
  g.mochila.ranura[1] = {7, 1};
  // Must match the slots filled above, here 0 and 1.
  g.mochila.n_objetos = 2;
  test::partida_de_muestra(game);
  qm::Album album;
  qm::construir_bbdd(album, g.guardado);
  // Set between building the album and saving it, so the file read back for the album seeds holds
  // this entry.
  album.bd_[5][1] = 1;
  qm::guardar_bbdd(a, album);
  qm::ConfigUsuario conf;
  conf.qlang = 1;
  qm::guardar_config(a, conf);
  qm::BuzonMensajes buzon;
  qm::ContextoBuzon cb{a, buzon, g.ficha.IDR, game.clock(), qm::avisos_buzon(game)};
  qm::FichaMensaje m;
  m.type = 2;
  m.es = "Hola";
  m.en = "Hello";
  m.sender = "MKU";
  qm::qx_message_add(cb, m);

  const std::string datos = leer(game, qm::kDatosFile);
  // The same text serves two targets: its own reader's and secure_hash, which also gets the album
  // and the user settings so that it starts from three different file forms.
  semilla("game_data", "game", datos);
  semilla("secure_hash", "map_form", datos);
  semilla("secure_hash", "number_lines", leer(game, qm::kAlbumFile));
  semilla("secure_hash", "base64_lines", leer(game, "config/userconfig"));
  semilla("legacy_save", "later_variant", partida_legacy());
  semilla("incubator", "one_egg", leer(game, "user/incubator"));
  semilla("keepers", "one_young", leer(game, "user/keepers"));
  semilla("pending_send", "one_creature", qm::escribir_envio(a, g.refugio.slot[0], g.ficha.IDR));
  semilla("album", "one_form", leer(game, qm::kAlbumFile));
  semilla("settings", "english", leer(game, "config/userconfig"));
  // Built from the inbox in memory, so the message has to be added before this point, and with the
  // same IDR as its context.
  semilla("message_store", "one_message", qm::qx_messages_map_create(a, buzon, g.ficha.IDR));

  qm::MapaPiso mapa;
  mapa.dungeon_id = "SEED";
  mapa.stairs_x = 240;
  mapa.stairs_y = 96;
  mapa.move_list = {{5, 2}, {5, 3}};
  mapa.mip = {{0, 0, 34, 4}, {0, 4, 2, 30}};
  // Each writer gets the salt of its own file from this game's settings; the floor map, the floor
  // data and the shop each use a different one.
  semilla("floor_files", "map", qm::escribir_dungeonmap(mapa, game.settings.get("salt.dungeonmap")));
  qm::DatosPiso piso;
  piso.dungeon_id = "SEED";
  piso.start_x = 72;
  piso.start_y = 120;
  piso.coins = {{5, 2, 173.16}};
  piso.monsters = {{7, 7, 12}};
  piso.items = {{8, 3, 22}};
  piso.eggs = {{9, 9, 40}};
  // Each total equals the length of its list above, one entry apiece.
  piso.all_coins = piso.all_monsters = piso.all_items = piso.all_eggs = 1;
  semilla("floor_files", "data", qm::escribir_dungeondata(piso, game.settings.get("salt.dungeondata")));
  // A fixed random seed and the game's fixed clock draw the same stock on each run, so running
  // this again does not change the committed file without cause.
  platform::Random rnd(3);
  semilla("shop", "today", qm::escribir_tienda(qm::sortear_tienda(g.objetos, 5, game.clock().local(), rnd),
                                                game.settings.get("salt.shop")));

  const json bicho = {{"level", 12},   {"maxHP", 80},      {"atk", 30},        {"def", 25},   {"vel", 20},
                      {"kind", 5},     {"name", "Pluma"},  {"stage", 2},       {"idr", 77},   {"exp", 150},
                      {"time", 65000000}, {"rescuer", "Ana"}, {"pills", 3}, {"star", 0}, {"happiness", 60}};
  // gifts_n counts the numbered groups, suffixes _0 and _1; another gift needs both a new suffix
  // and a higher count. The two differ in type, 0 and -1.
  const json regalos = {{"gifts_n", 2},
                        {"gift_id_0", 11}, {"gift_type_0", 0}, {"gift_element_0", 4}, {"gift_level_0", 1},
                        {"gift_stage_0", 1}, {"gift_desc_es_0", "Un huevo"}, {"gift_desc_en_0", "An egg"},
                        {"gift_body_es_0", "Para ti"}, {"gift_body_en_0", "For you"},
                        {"gift_id_1", 12}, {"gift_type_1", -1}, {"gift_element_1", 0}, {"gift_level_1", 1},
                        {"gift_stage_1", 1}, {"gift_desc_es_1", "Aviso"}, {"gift_desc_en_1", "Notice"},
                        {"gift_body_es_1", "Hola"}, {"gift_body_en_1", "Hello"}};
  // Both targets take the same four replies, which makes eight files.
  for (const char* t : {"service_reply", "order_replies"}) {
    semilla(t, "creature", respuesta(bicho));
    semilla(t, "account", respuesta({{"hash", "0123456789abcdef"}, {"code", 20240001}, {"hash_key", "k"}}));
    semilla(t, "box", respuesta({{"result", "0a1b2c3d"}}));
    semilla(t, "refused", respuesta({{"status", "MA"}}));
  }
  semilla("gift_reply", "two_gifts", respuesta(regalos));
  semilla("service_reply", "gifts", respuesta(regalos));

  // An import: the export's fields as "import data" hands them back, each base64 of the exported text.
  json importacion = json::object();
  const auto campos = qm::campos_exportacion(game, album, "ABCDEFGH");
  // Strings are encoded as they are, because dump() would put quotes round them; other values go
  // through their JSON text, so a number 12 becomes "12" and then "MTI=". respuesta() then encodes
  // the whole map again, which leaves each field under two layers of base64.
  for (const auto& [k, v] : campos.items())
    if (k != "rescuer_id" && k != "export_key") importacion[k] = qm::base64_encode(v.is_string() ? v.get<std::string>() : v.dump());
  const std::string export_import = respuesta(importacion);
  semilla("game_import", "whole_game", export_import);
  semilla("order_replies", "import", export_import);
  std::printf("seeds written to %s\n", raiz.string().c_str());
  return 0;
}
