// External backups: the copy of the twelve files, the restore on an empty device, the checks on both sides,
// the result icon and the permission road.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "items/shop_stock.hpp"
#include "save/album_file.hpp"
#include "save/backups.hpp"
#include "save/floor_file_check.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/resizer.hpp"
#include "start_loader.hpp"
#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::Os;

// Runs the external backup against real folders: it writes a full set of save files, copies them
// out, and restores them on another save directory. The fixture keeps one external folder for the
// whole test while nuevo() swaps the running game, which is how a reinstalled or second device is
// played. Most tests call escribir_todo() and then guardar_bk(), damage or remove something on one
// side, and compare the two sides' file contents. The number of ErrorGuarda icons and their saved
// flag tell a refused backup from one that was never tried.
class Copias : public ::testing::Test {
 protected:
  Copias() { nuevo(Os::Android); }
  // Replaces the running game but leaves the external folder's contents alone, so copies made by
  // an earlier game are still there. Without a save directory the usual one is reused. Passing a
  // new one gives a device with no save files. Globals start afresh too, so anything a test set in
  // them before this call is gone.
  void nuevo(Os os, const fs::path& save = {}) {
    test::Options o;
    o.os = os;
    o.save_dir = save.empty() ? dir.path() / "save" : save;
    t = test::start_game(o);
    t->enter_blank_room();
    fs::create_directories(externo());
    game().external.set_folder(externo());
  }
  fs::path externo() const { return dir.path() / "sd"; }
  fs::path copia(const std::string& rel) const { return externo() / "Halvorn Development" / "Quillmora" / rel; }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  // Built from the current t on each call, because nuevo() replaces the game it refers to.
  qm::Archivos archivos() { return {game().save, game().settings, g().guardado}; }

  // Every one of the twelve files, each passing its check.
  void escribir_todo() {
    // The incubator, keepers and message files are bound to the rescuer number, so 777777 has to
    // be the same here and in the calls below. The number and name are set before guardar_datos()
    // so that the game data holds them.
    g().ficha.IDR = 777777;
    g().ficha.rescatador = "MIRA";
    qm::guardar_datos(game());
    auto a = archivos();
    g().huevera.huevera_n = 1;
    g().huevera.huevos[0].mtipo = 4;
    qm::guardar_huevos(a, g().huevera, 777777);
    qm::ListaCrias crias;
    crias.crias = 1;
    crias.cria[0].cmas_nombre = "BOB";
    qm::guardar_crias(a, crias, 777777);
    qm::Album album;
    qm::construir_bbdd(album, g().guardado);
    qm::guardar_bbdd(a, album);
    qm::ContextoBuzon c{a, g().buzon, 777777, game().clock(), {}};
    qm::FichaMensaje m;
    m.type = 2;
    qm::qx_message_add(c, m);
    qm::guardar_config(a, g().config);
    qm::CatalogoTienda tienda;
    tienda.fecha = 20240305;
    tienda.doble = 22;
    tienda.articulo = {0, 1, 4};
    tienda.oferta = {0, 1, 0};
    game().save.write(qm::kTiendaFile, qm::escribir_tienda(tienda, game().settings.get("salt.shop")));
    // code gathers the values in the order they are added, and qx_map_seal() turns it, with the
    // salt, into the stored hashcode. The keys follow the counts: move_list_n of 1 calls for the
    // pair ending in _0, and mip_n of 0 calls for none.
    std::string code;
    json mapa = json::object();
    qm::qx_map_add(mapa, code, "dungeon_id", "abc");
    for (const char* k : {"stairs_x", "stairs_y"}) qm::qx_map_add(mapa, code, k, 48);
    qm::qx_map_add(mapa, code, "move_list_n", 1);
    qm::qx_map_add(mapa, code, "move_listx_0", 2);
    qm::qx_map_add(mapa, code, "move_listy_0", 3);
    qm::qx_map_add(mapa, code, "mip_n", 0);
    qm::qx_map_seal(mapa, code, game().settings.get("salt.dungeonmap"), "hashcode");
    game().save.write(qm::kDungeonMapFile, qm::qx_map_encode(mapa));
    // The string is shared by both files; left as it was, the map's values would enter the data
    // file's hash and its check would fail.
    code.clear();
    json datos = json::object();
    qm::qx_map_add(datos, code, "dungeon_id", "abc");
    // Every count is 0, so no keys for single coins, monsters, items or eggs have to follow.
    for (const char* k : {"start_x", "start_y", "coins_n", "monsters_n", "items_n", "eggs_n", "all_coins",
                          "all_monsters", "all_items", "all_eggs", "secret_floor"})
      qm::qx_map_add(datos, code, k, 0);
    qm::qx_map_seal(datos, code, game().settings.get("salt.dungeondata"), "hashcode");
    game().save.write(qm::kDungeonDataFile, qm::qx_map_encode(datos));
  }
  int iconos() { return game().engine().count<qm::ErrorGuarda>(); }

  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;
};

TEST_F(Copias, TheTwelveFilesLandUnderTheGamesFolder) {
  escribir_todo();
  EXPECT_EQ(qm::guardar_bk(game()), 1);
  for (const char* f : qm::archivos_copia()) {
    ASSERT_TRUE(fs::exists(copia(f))) << f;
    EXPECT_EQ(game().save.read(f), game().external.read(copia(f).string(), 1 << 20)) << f;
    // Copies are readable and writable by the owner alone, and the folders above them open to the
    // owner alone: 0600 and 0700.
    EXPECT_EQ(fs::status(copia(f)).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << f;
  }
  for (const char* d : {"Halvorn Development", "Halvorn Development/Quillmora", "Halvorn Development/Quillmora/user"})
    EXPECT_EQ(fs::status(externo() / d).permissions() & fs::perms::all, fs::perms::owner_all) << d;
  EXPECT_FALSE(fs::exists(copia("user/gamedata.tmp")));
  auto* icon = t->find<qm::ErrorGuarda>();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->saved);
  EXPECT_EQ(icon->x, 240);
  EXPECT_EQ(icon->y, game().engine().view_h() - 64);
}

TEST_F(Copias, TheBackupMirrorsDeletedFiles) {
  escribir_todo();
  ASSERT_EQ(qm::guardar_bk(game()), 1);
  game().save.remove(qm::kDungeonMapFile);
  game().save.remove(qm::kDungeonDataFile);
  // A file missing from the save is no failure: its old copy is removed and the backup still
  // reports 1. Otherwise a later restore would bring back a floor the player had finished with.
  EXPECT_EQ(qm::guardar_bk(game()), 1);
  EXPECT_FALSE(fs::exists(copia(qm::kDungeonMapFile)));
  EXPECT_FALSE(fs::exists(copia(qm::kDungeonDataFile)));
  EXPECT_TRUE(fs::exists(copia(qm::kDatosFile)));
}

TEST_F(Copias, ADamagedFileNeverReplacesAGoodCopy) {
  escribir_todo();
  ASSERT_EQ(qm::guardar_bk(game()), 1);
  auto bueno = game().external.read(copia("user/keepers").string(), 1 << 20);
  game().save.write("user/keepers", "damaged");
  EXPECT_EQ(qm::guardar_bk(game()), 0);
  EXPECT_EQ(game().external.read(copia("user/keepers").string(), 1 << 20), bueno);
  auto icons = game().engine().all<qm::ErrorGuarda>();
  // One icon from the good backup and one from the refused one; the second must show the failure.
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_FALSE(icons[1]->saved);
}

TEST_F(Copias, OnlyAShopFileTheShopWouldReadIsCopied) {
  escribir_todo();
  ASSERT_EQ(qm::guardar_bk(game()), 1);
  auto bueno = game().external.read(copia(qm::kTiendaFile).string(), 1 << 20);
  // Hashed lines with the shop's salt, but not the shop's shape: a count with no articles after it.
  qm::EscritorLineas otra;
  // The last value announces 5 articles and none follow. The hash is right, so a check of the hash
  // alone would let this file replace the good copy.
  for (double v : {3, 14, 22, 5}) otra.add(v);
  game().save.write(qm::kTiendaFile, otra.cerrar(game().settings.get("salt.shop")));
  EXPECT_EQ(qm::guardar_bk(game()), 0);
  EXPECT_EQ(game().external.read(copia(qm::kTiendaFile).string(), 1 << 20), bueno);
}

TEST_F(Copias, SwitchedOffOrElsewhereNothingHappens) {
  escribir_todo();
  g().control.deactivated_BK = 1;
  EXPECT_EQ(qm::guardar_bk(game()), 0);
  EXPECT_FALSE(fs::exists(copia(qm::kDatosFile)));
  // Being switched off is not a failure: the result is 0, as for a failed backup, but no icon
  // appears.
  EXPECT_EQ(iconos(), 0);

  for (Os os : {Os::iOS, Os::Windows}) {
    // Each system gets its own save directory. The new game's globals also drop the switch set
    // above, so it is the system alone that stops the backup here.
    nuevo(os, dir.path() / ("save-" + std::to_string(static_cast<int>(os))));
    escribir_todo();
    EXPECT_EQ(qm::get_bk_directory(game()), "");
    EXPECT_EQ(qm::guardar_bk(game()), 0);
    EXPECT_FALSE(fs::exists(copia(qm::kDatosFile)));
    EXPECT_EQ(iconos(), 0);
  }
}

TEST_F(Copias, NoFolderShowsTheFailureIcon) {
  escribir_todo();
  game().external.set_folder(dir.path() / "missing");
  EXPECT_EQ(qm::guardar_bk(game()), 0);
  auto* icon = t->find<qm::ErrorGuarda>();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->saved);
  // The online screen shows none.
  game().external.set_folder(externo());
  // With false as the second argument the backup runs and succeeds without an icon, so the count
  // stays at the one from the failure above.
  EXPECT_EQ(qm::guardar_bk(game(), false), 1);
  EXPECT_EQ(iconos(), 1);
}

TEST_F(Copias, AnEmptyDeviceGetsTheWholeGameBack) {
  escribir_todo();
  ASSERT_EQ(qm::guardar_bk(game()), 1);
  // Same external folder, new save directory: there is no local game, so cargar_juego() has to
  // fetch the files from the backup before it can read them.
  nuevo(Os::Android, dir.path() / "reinstalled");
  qm::Album album;
  qm::cargar_juego(game(), album);
  for (const char* f : qm::archivos_copia())
    EXPECT_EQ(game().save.read(f), game().external.read(copia(f).string(), 1 << 20)) << f;
  EXPECT_EQ(g().ficha.rescatador, "MIRA");
  EXPECT_EQ(g().ficha.IDR, 777777);
  EXPECT_EQ(g().huevera.huevera_n, 1);
}

TEST_F(Copias, RestoreRespectsAGoodLocalGameAndTheChecks) {
  escribir_todo();
  ASSERT_EQ(qm::guardar_bk(game()), 1);
  // A keepers copy the backup lacks goes; a backup copy that fails its check restores nothing.
  fs::remove(copia("user/keepers"));
  // The album's copy now holds valid game data, which fails as an album. It shows that a copy is
  // checked as the kind of file its name calls for.
  game().external.copy(game().save.resolve("user/gamedata")->string(), copia("album/data").string());
  nuevo(Os::Android, dir.path() / "other");
  game().save.write("user/keepers", "local keepers");
  game().save.write("album/data", "local album");
  qm::cargar_bk(game());
  EXPECT_FALSE(game().save.exists("user/keepers"));
  EXPECT_EQ(game().save.read("album/data"), "local album");
  EXPECT_TRUE(game().save.exists(qm::kDatosFile));

  // A local game that passes its check is never overwritten.
  g().ficha.rescatador = "OTRO";
  qm::guardar_datos(game());
  qm::cargar_bk(game());
  auto text = game().save.read(qm::kDatosFile);
  ASSERT_TRUE(text);
  qm::Album album;
  // Loading from the file overwrites the name in memory, so the next line tests what is on disk
  // and not the value set above.
  ASSERT_EQ(qm::qx_saving_map_load(game(), album, qm::kDatosFile), 1);
  EXPECT_EQ(g().ficha.rescatador, "OTRO");

  // A damaged local game is replaced, and kept aside.
  game().save.write(qm::kDatosFile, "broken");
  // Both copies are broken so that no intact local game is left to stand in the way of the
  // restore.
  game().save.write(qm::kDatosBkFile, "broken");
  qm::cargar_bk(game());
  EXPECT_EQ(game().save.read("user/gamedata.rejected"), "broken");
  ASSERT_EQ(qm::qx_saving_map_load(game(), album, qm::kDatosFile), 1);
  EXPECT_EQ(g().ficha.rescatador, "MIRA");
}

TEST(CopiasPorDefecto, WithDefaultSettingsTheFirstRefugeEntryBacksUp) {
  test::TempDir dir;
  test::Options o;
  o.save_dir = dir.path() / "quillmora";
  o.default_external = true;
  auto t = test::start_game(o);
  // The default external folder stands beside the save directory, with its name plus -external,
  // and must exist before any room is entered.
  const fs::path externo = dir.path() / "quillmora-external";
  ASSERT_TRUE(fs::is_directory(externo));
  EXPECT_EQ(fs::status(externo).permissions() & fs::perms::all, fs::perms::owner_all);
  t->enter_blank_room();
  auto& g = t->globals();
  g.ficha.rescatador = "MIRA";
  g.refugio.slot[0].nivel = 1;
  g.refugio.slot[0].mas_nombre = "ZEZO";
  // No backup is asked for directly: entering the refuge saves the game and copies it out, and two
  // steps are enough for the icon to stand.
  t->engine().goto_room(qm::sala::kRefugio);
  t->advance(2);
  auto* icon = t->find<qm::ErrorGuarda>();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->saved);
  const fs::path copias = externo / "Halvorn Development" / "Quillmora";
  for (const char* f : {qm::kDatosFile, qm::kDatosBkFile, "user/incubator", "user/incubator_bk"})
    EXPECT_EQ(t->game().external.read((copias / f).string(), 1 << 20), t->save().read(f)) << f;
}

TEST_F(Copias, AKillDuringTheRestoreLeavesItWholeOrNotBegun) {
  escribir_todo();
  ASSERT_EQ(qm::guardar_bk(game()), 1);
  const auto datos = game().external.read(copia(qm::kDatosFile).string(), 1 << 20);
  const auto huevos = game().external.read(copia("user/incubator").string(), 1 << 20);
  // Each count gets its own directory, so no round sees files restored by an earlier one. The two
  // broken copies are written before the kill is armed and do not use up its changes. The second
  // nuevo() opens the same directory without a kill, like a restart, and may finish a restore that
  // was under way.
  for (int n = 0; n <= 17; ++n) {
    SCOPED_TRACE("killed after " + std::to_string(n) + " changes");
    const fs::path otro = dir.path() / ("device-" + std::to_string(n));
    nuevo(Os::Android, otro);
    game().save.write(qm::kDatosFile, "broken");
    game().save.write(qm::kDatosBkFile, "broken");
    game().save.kill_after_writes(n);
    qm::cargar_bk(game());
    nuevo(Os::Android, otro);
    const bool hecha = game().save.read(qm::kDatosFile) == datos;
    EXPECT_TRUE(hecha || game().save.read(qm::kDatosFile) == "broken");
    // The main game-data file decides what the others must look like: if it was restored, so were
    // the incubator and the second copy; if not, the incubator is still absent and the second copy
    // still broken. Any mix is a half-done restore. With 17 changes allowed, the restore must be
    // complete.
    EXPECT_EQ(game().save.read("user/incubator"), hecha ? huevos : std::nullopt);
    EXPECT_EQ(game().save.read(qm::kDatosBkFile), hecha ? datos : std::optional<std::string>("broken"));
    if (n == 17) {
      EXPECT_TRUE(hecha);
    }
  }
}

TEST_F(Copias, FolderWithoutFinalSlash) {
  game().external.set_folder(externo().string());
  std::string d = qm::get_bk_directory(game());
  // The folder is given without a slash at its end; the directory must still end in one, or names
  // joined to it would run together.
  EXPECT_EQ(d.back(), '/');
  escribir_todo();
  EXPECT_EQ(qm::file_bk(game(), "config/userconfig"), 1);
  EXPECT_TRUE(fs::exists(copia("config/userconfig")));
  qm::file_bk_del(game(), "config/userconfig");
  EXPECT_FALSE(fs::exists(copia("config/userconfig")));
}

TEST_F(Copias, PermissionRoad) {
  auto& ext = game().external;
  ext.set_permitted(false);
  ext.set_answer(false);
  qm::request_permission(game());
  EXPECT_EQ(g().control.perm_request, 1);
  EXPECT_EQ(ext.requests(), 1);
  // The room's end settles it, in the display object that stands in every room.
  game().engine().create<qm::Resizer>(0, 0);
  t->advance(1);
  // The answer is not taken while the room lasts: the request stays at 1 until the change of room
  // below, where the refusal also switches backups off.
  EXPECT_EQ(g().control.perm_request, 1);
  game().engine().add_room({"next", 60, {}});
  game().engine().goto_room("next");
  t->advance(1);
  EXPECT_EQ(g().control.perm_request, 0);
  EXPECT_EQ(g().control.deactivated_BK, 1);

  // Switched off: nothing is asked.
  qm::request_permission(game());
  EXPECT_EQ(ext.requests(), 1);

  // Switched on again and granted.
  g().control.deactivated_BK = 0;
  ext.set_answer(true);
  qm::request_permission(game());
  EXPECT_EQ(ext.requests(), 2);
  // Settles the request directly, without a change of room. A granted permission leaves backups
  // switched on.
  qm::tomar_permiso(game());
  EXPECT_EQ(g().control.deactivated_BK, 0);
  EXPECT_EQ(g().control.perm_request, 0);

  // Already granted, an older Android, or another system: no request.
  qm::request_permission(game());
  // The permission is taken away again so that the version, and then the system, is the only
  // reason not to ask. Android asks for permissions at run time from 6.0 on, so 5.1 has nothing to
  // request.
  ext.set_permitted(false);
  game().device.os_version = "5.1";
  qm::request_permission(game());
  game().device.os_version = "13";
  game().device.os = Os::iOS;
  qm::request_permission(game());
  EXPECT_EQ(ext.requests(), 2);
  EXPECT_EQ(g().control.perm_request, 0);
}

}  // namespace
