// What every reader does with a sealed file that holds more than the game's records or a text beyond its bound:
// the first entries are kept, the original file is kept aside, texts are cut to their bound, and no other file
// changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "online/creature_transfer.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"
#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Writes sealed save files that hold more than the game keeps, runs the real loaders over them and
// checks what reaches memory and what is left on disk. The four builder functions return finished
// text for the incubator, the keepers, the game data and the album, sealed with the salt they are
// given. Carpeta supplies a running game, its salts and its save folder, and its snapshots show
// which files a load changed. The order matters: write the oversized file, take the snapshot,
// load, then compare. The service test skips the disk and hands its reply straight to the
// converter.
constexpr double kIDR = 424242;

// A map-form file from (key, value) pairs in write order, sealed with a salt, as a writer of the future might.
struct Sellador {
  // The map and the running code grow together through add, and cerrar passes both to the seal.
  // Add calls therefore have to follow the order in which the game's reader takes the keys, or the
  // hash it rebuilds will not match.
  json map = json::object();
  std::string code;
  void add(const std::string& k, const json& v) { qm::qx_map_add_value(map, code, k, v); }
  std::string cerrar(const std::string& salt) {
    qm::qx_map_seal(map, code, salt);
    return qm::qx_map_encode(map);
  }
};

const char* const kClavesHuevo[] = {"egg_happiness_", "egg_hunger_", "egg_param1_", "egg_energy_", "egg_health_",
                                    "egg_kind_",      "egg_maxHP_",  "egg_HP_",     "egg_exp_",    "egg_atk_",
                                    "egg_def_",       "egg_agi_",    "egg_rubbing_", "egg_gottime_"};

// Builds the given number of eggs, with the count first and the owner last. Each egg's floor is
// its own index, so a test can tell which record it got back: egg 47 carries floor 47. The
// finder's name goes into each egg, which lets one long name test the text bound.
std::string incubadora(const std::string& salt, int huevos, const std::string& finder = "NILA") {
  Sellador s;
  s.add("eggs_n", huevos);
  for (int n = 0; n < huevos; ++n) {
    for (const char* k : kClavesHuevo) s.add(qm::qx_key(k, n), std::string(k) == "egg_kind_" ? n % 70 : 20);
    s.add(qm::qx_key("egg_rescuer_name_", n), finder);
    s.add(qm::qx_key("egg_rescuer_", n), kIDR);
    s.add(qm::qx_key("egg_floor_", n), n);
    s.add(qm::qx_key("egg_place_", n), 1);
  }
  s.add("rescuer_id", kIDR);
  return s.cerrar(salt);
}

// Lets FichaCria::visitar supply the key prefixes and their order, so the file follows the
// record's own layout without a second list to maintain. The one name fills both text fields, and
// the kind equals the index up to 69.
std::string cuidadores(const std::string& salt, int crias, const std::string& nombre = "KIRA") {
  Sellador s;
  s.add("saved_zezorav", crias);
  for (int n = 0; n < crias; ++n) {
    qm::FichaCria c;
    c.cnivel = 1;
    c.ctipo = n % 70;
    c.cmas_nombre = nombre;
    c.cmas_idr = nombre;
    qm::FichaCria::visitar(c, [&](const char* prefix, const auto& v) { s.add(qm::qx_key(prefix, n), v); });
  }
  s.add("rescuer_id", kIDR);
  return s.cerrar(salt);
}

// A sparse game-data file: what it leaves out reads as absent, as from an older writer.
std::string partida(const std::string& salt, int criaturas, int objetos, const std::string& nombre = "NILA") {
  Sellador s;
  s.add("rescuer_name", nombre);
  s.add("zezorav_n", criaturas);
  // Creatures get only a stage, a kind and a name. The kind is the index, so creature 11 has kind
  // 11 and can be recognised after loading.
  for (int n = 0; n < criaturas; ++n) {
    s.add(qm::qx_key("morvel_stage_", n), 1);
    s.add(qm::qx_key("morvel_kind_", n), n % 70);
    s.add(qm::qx_key("morvel_name_", n), nombre);
  }
  s.add("items_n", objetos);
  for (int i = 0; i < objetos; ++i) {
    s.add(qm::qx_key("item_", i), i);
    s.add(qm::qx_key("item_n", i), 1);
  }
  // The refuge is declared with 12 slots, so the 13 creatures of the count test are exactly one
  // too many.
  s.add("refuge_slots", 12);
  s.add("IDR", kIDR);
  return s.cerrar(salt);
}

// The album uses the line form, not the map form: first the number of kinds, then two numbers for
// each kind. With 71 kinds that makes 1 + 2 * 71 = 143 numbers before the closing hash.
std::string album(const std::string& salt, int kinds) {
  qm::EscritorLineas out;
  out.add(kinds);
  for (int g = 0; g < kinds; ++g) {
    out.add(1);
    out.add(1);
  }
  return out.cerrar(salt);
}

// A game with the test salts and its own save folder.
struct Carpeta {
  Carpeta() {
    test::Options o;
    o.salts_file = test::fixture("save/test_salts.json").string();
    t = test::start_game(o);
    t->enter_blank_room();
    // This id must equal the one written by the builders and passed to the loaders.
    t->globals().ficha.IDR = kIDR;
  }
  qm::Game& game() { return t->game(); }
  qm::Archivos archivos() { return {game().save, game().settings, t->globals().guardado}; }
  std::string salt(const char* file) { return game().settings.get(std::string("salt.") + file); }

  // Every file of the save folder with its text.
  std::map<std::string, std::string> foto() {
    // Keys are paths relative to the save folder, so a new file, a missing file and a changed text
    // all make two snapshots differ. A file that cannot be read appears as an empty text.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(t->save_dir()))
      if (e.is_regular_file()) {
        const std::string rel = fs::relative(e.path(), t->save_dir()).string();
        out[rel] = game().save.read(rel).value_or("");
      }
    return out;
  }
  // A neighbour of every kind, each whole, so that a reader that touched one would show.
  void vecinos() {
    auto a = archivos();
    qm::Huevera h;
    h.huevera_n = 1;
    qm::guardar_huevos(a, h, kIDR);
    qm::ListaCrias l;
    l.crias = 1;
    qm::guardar_crias(a, l, kIDR);
    qm::guardar_datos(game());
    qm::Album al;
    qm::construir_bbdd(al, t->globals().guardado);
    qm::guardar_bbdd(a, al);
  }

  std::unique_ptr<test::TestGame> t;
};

TEST(LimitesLectura, CountsBeyondTheRecordsKeepTheFirstEntriesAndTheOriginalAside) {
  // One row per file kind. The text builder takes the Carpeta because the salt is known only once
  // a game is running, and the loader returns the number of entries kept, to be compared with
  // esperados.
  struct Caso {
    const char* archivo;
    std::function<std::string(Carpeta&)> texto;
    std::function<int(Carpeta&)> cargar;
    int esperados;
  };
  // Each file goes one past its limit: 49 eggs for 48, 71 keepers for 70, 13 creatures for 12
  // along with 49 items for 48, and 71 album kinds for 70.
  const Caso casos[] = {
      {"user/incubator", [](Carpeta& s) { return incubadora(s.salt("incubator"), 49); },
       [](Carpeta& s) {
         auto a = s.archivos();
         qm::cargar_huevos(a, s.t->globals().huevera, kIDR);
         // The first 48, oldest first: the 48th keeps its own values.
         EXPECT_EQ(s.t->globals().huevera.huevos[47].maz_piso, 47);
         return s.t->globals().huevera.huevera_n;
       },
       48},
      {"user/keepers", [](Carpeta& s) { return cuidadores(s.salt("keepers"), 71); },
       [](Carpeta& s) {
         auto a = s.archivos();
         qm::ListaCrias l;
         qm::Album al;
         qm::cargar_crias(a, l, al, kIDR);
         // Index 69 is the last place, and its kind of 69 shows that the surplus 71st entry was
         // dropped, not an earlier one.
         EXPECT_EQ(l.cria[69].ctipo, 69);
         return l.crias;
       },
       70},
      {qm::kDatosFile, [](Carpeta& s) { return partida(s.salt("gamedata"), 13, 49); },
       [](Carpeta& s) {
         qm::Album al;
         EXPECT_EQ(qm::cargar_datos(s.game(), al), 1);
         EXPECT_EQ(s.t->globals().mochila.n_objetos, 48);
         EXPECT_EQ(s.t->globals().refugio.slot[11].tipo, 11);
         return s.t->globals().refugio.mascotas;
       },
       12},
      {qm::kAlbumFile, [](Carpeta& s) { return album(s.salt("album"), 71); },
       [](Carpeta& s) {
         auto a = s.archivos();
         qm::Album al;
         // The album is built before the file is read into it, the same order that vecinos uses
         // before saving one.
         qm::construir_bbdd(al, s.t->globals().guardado);
         qm::cargar_bbdd(a, al);
         return al.totalVistas;
       },
       70},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    Carpeta s;
    s.vecinos();
    const std::string original = c.texto(s);
    ASSERT_TRUE(s.game().save.write(c.archivo, original));
    // Taken after the oversized text has replaced the neighbour of the same name, so the later
    // comparison also requires the loader to leave that file in place.
    const auto antes = s.foto();
    EXPECT_EQ(c.cargar(s), c.esperados);
    auto despues = s.foto();
    EXPECT_EQ(despues[std::string(c.archivo) + ".rejected"], original);
    // The copy set aside is the one permitted addition. With it removed, the two snapshots must be
    // equal.
    despues.erase(std::string(c.archivo) + ".rejected");
    EXPECT_EQ(despues, antes) << "every other file byte for byte";
  }
}

TEST(LimitesLectura, AFiveMillionCharacterNameIsCutOnEveryRead) {
  Carpeta s;
  auto& t = s.t;
  auto game = [&]() -> qm::Game& { return s.game(); };
  auto salt = [&](const char* f) { return s.salt(f); };
  auto foto = [&] { return s.foto(); };
  const std::string largo(5'000'000, 'Q');
  // Q takes one byte, so a bound counted in characters is also the length of this string.
  const std::string acotado(qm::kLargoTexto, 'Q');
  auto a = s.archivos();
  ASSERT_TRUE(game().save.write(qm::kDatosFile, partida(salt("gamedata"), 1, 0, largo)));
  ASSERT_TRUE(game().save.write("user/incubator", incubadora(salt("incubator"), 1, largo)));
  ASSERT_TRUE(game().save.write("user/keepers", cuidadores(salt("keepers"), 1, largo)));
  const auto antes = foto();
  qm::Album al;
  ASSERT_EQ(qm::cargar_datos(game(), al), 1);
  EXPECT_EQ(t->globals().ficha.rescatador, acotado);
  EXPECT_EQ(t->globals().refugio.slot[0].mas_nombre, acotado);
  qm::cargar_huevos(a, t->globals().huevera, kIDR);
  ASSERT_EQ(t->globals().huevera.huevera_n, 1);
  EXPECT_EQ(t->globals().huevera.huevos[0].mmas_idr, acotado);
  qm::ListaCrias l;
  qm::cargar_crias(a, l, al, kIDR);
  ASSERT_EQ(l.crias, 1);
  EXPECT_EQ(l.cria[0].cmas_nombre, acotado);
  EXPECT_EQ(l.cria[0].cmas_idr, acotado);
  // An overlong text alone sets no copy aside: the snapshot shows no new .rejected file, unlike a
  // count beyond the limit.
  EXPECT_EQ(foto(), antes);
}

TEST(LimitesLectura, ACreatureFromTheServiceComesWithItsNamesCutToTheBound) {
  Carpeta c;  // the kind table
  const std::string largo(5'000'000, 'Q');
  const std::string acotado(qm::kLargoTexto, 'Q');
  nlohmann::json r = {{"level", 5}, {"maxHP", 40},  {"atk", 12},      {"def", 12},   {"vel", 12},
                      {"kind", 3},  {"name", largo}, {"stage", 1},    {"idr", 5555}, {"exp", 15},
                      {"time", 1},  {"rescuer", largo}, {"pills", 0}, {"star", 0},   {"happiness", 50}};
  auto m = qm::criatura_recibida(r, 100);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->mas_nombre, acotado);
  EXPECT_EQ(m->mas_idr, acotado);
}

TEST(LimitesLectura, AHugeCountOverAFewKeysDoesNotStallTheReader) {
  // A count of a thousand million over a file of a handful of keys: read as far as the keys can reach.
  Carpeta c;
  Sellador s;
  // The file claims a thousand million eggs but holds no egg keys at all. The loader still has to
  // stop at 48, the most the incubator keeps.
  s.add("eggs_n", 1e9);
  s.add("rescuer_id", kIDR);
  ASSERT_TRUE(c.game().save.write("user/incubator", s.cerrar(c.salt("incubator"))));
  auto a = c.archivos();
  qm::cargar_huevos(a, c.t->globals().huevera, kIDR);
  EXPECT_EQ(c.t->globals().huevera.huevera_n, 48);
}

}  // namespace
