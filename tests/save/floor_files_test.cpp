// The floor files: what they store, their round trip through the loader, and the damaged files that are
// refused without harm.
#include "save/floor_files.hpp"

#include <gtest/gtest.h>

#include "data/room_names.hpp"
#include "dungeon/daily_floor.hpp"
#include "dungeon/floor_resume.hpp"
#include "dungeon/run_fixture.hpp"
#include "save/floor_file_check.hpp"
#include "save/secure_hash.hpp"
#include "shell/signals.hpp"

namespace {

// Tests the two files that keep a dungeon floor, one for its map and one for the pieces on it. The
// first tests go through the writers and readers alone, with mapa() and datos() as the reference
// floor. The Resume tests store both files, let dungeon_load() build the floor in a running
// engine, and save it again with dungeon_save(). The map and the data must carry the same
// dungeon_id to be loaded as one floor.
constexpr const char* kSalMapa = "J3Zio8UtN3ftgX";
constexpr const char* kSalDatos = "uwVNbPxa9nyVNiFm";
const std::string kId = qm::sha1_hex("1234");

qm::MapaPiso mapa() {
  qm::MapaPiso m;
  m.dungeon_id = kId;
  m.stairs_x = 240;
  m.stairs_y = 96;
  m.move_list = {{5, 2}, {5, 3}, {4, 10}};
  // Each block is a corner and a size: the first covers 34 by 4 from 0, 0, and the second starts
  // below it at 0, 4.
  m.mip = {{0, 0, 34, 4}, {0, 4, 2, 30}};
  return m;
}

qm::DatosPiso datos() {
  qm::DatosPiso d;
  d.dungeon_id = kId;
  d.start_x = 72;
  d.start_y = 120;
  // Each piece is a row, a column and a value, so the first coin lies in row 5, column 2.
  d.coins = {{5, 2, 173.16}, {6, 7, 300}};
  d.monsters = {{7, 7, 12}};
  d.items = {{8, 3, 22}};
  d.eggs = {{9, 9, 40}};
  // The totals count the whole floor and not what is left: 4 coins against the 2 listed, 2
  // monsters against 1.
  d.all_coins = 4;
  d.all_monsters = 2;
  d.all_items = 1;
  d.all_eggs = 1;
  d.secret_floor = 0;
  return d;
}

TEST(FloorFiles, TheKeysHoldRowsAndColumnsAndTheFractionEntersTheHashAsTwoDecimals) {
  const std::string texto = qm::escribir_dungeondata(datos(), kSalDatos);
  const auto map = qm::qx_map_decode(texto);
  ASSERT_TRUE(map);
  EXPECT_EQ((*map)["coin_x_0"], 5);  // the row
  EXPECT_EQ((*map)["coin_y_0"], 2);  // the column
  EXPECT_DOUBLE_EQ((*map)["coin_value_0"].get<double>(), 173.16);
  EXPECT_EQ((*map)["coins_n"], 2);
  EXPECT_TRUE(map->contains("hashcode"));
  const std::string m = qm::escribir_dungeonmap(mapa(), kSalMapa);
  EXPECT_EQ((*qm::qx_map_decode(m))["mip_x_1"], 0);
  EXPECT_EQ((*qm::qx_map_decode(m))["mip_y_1"], 4);
  // A floor with no coins stores none.
  qm::DatosPiso vacio = datos();
  vacio.coins.clear();
  const auto sin = qm::qx_map_decode(qm::escribir_dungeondata(vacio, kSalDatos));
  EXPECT_EQ((*sin)["coins_n"], 0);
  EXPECT_FALSE(sin->contains("coin_x_0"));
}

TEST(FloorFiles, WhatIsWrittenReadsBack) {
  const auto m = qm::leer_dungeonmap(qm::escribir_dungeonmap(mapa(), kSalMapa), kSalMapa);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->dungeon_id, kId);
  EXPECT_EQ(m->mip, mapa().mip);
  EXPECT_EQ(m->stairs_x, 240);
  const auto d = qm::leer_dungeondata(qm::escribir_dungeondata(datos(), kSalDatos), kSalDatos);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->coins, datos().coins);
  EXPECT_EQ(d->monsters, datos().monsters);
  EXPECT_EQ(d->items, datos().items);
  EXPECT_EQ(d->eggs, datos().eggs);
  EXPECT_EQ(d->all_coins, 4);
}

// Damaged files: each is refused, none crashes.
TEST(FloorFiles, DamagedFilesAreRefused) {
  // Changes the map after it was sealed, so the stored hash no longer fits the values.
  auto cambiado = [](auto&& f) {
    auto map = *qm::qx_map_decode(qm::escribir_dungeondata(datos(), kSalDatos));
    f(map);
    return qm::qx_map_encode(map);
  };
  auto resellado = [&](auto&& f) {
    // Altered and sealed again with the right salt: only the values' own checks can refuse it.
    qm::DatosPiso d = datos();
    f(d);
    return qm::escribir_dungeondata(d, kSalDatos);
  };
  // The first seven fail before any value is judged on its own: no text, no base64, an array in
  // place of a map, values or a count that no longer fit the hash, no hash, and another salt. The
  // last four carry a valid hash and fail on range: a monster value of 85, an egg value of -1, a
  // row of 1e9 and a start of -24.
  const std::string casos[] = {
      "",
      "not base64 at all!",
      qm::qx_map_encode(nlohmann::json::array({1, 2})),
      cambiado([](nlohmann::json& m) { m["coin_value_0"] = 99999; }),
      cambiado([](nlohmann::json& m) { m.erase("hashcode"); }),
      cambiado([](nlohmann::json& m) { m["coins_n"] = 1e12; }),
      qm::escribir_dungeondata(datos(), "a wrong salt"),
      resellado([](qm::DatosPiso& d) { d.monsters[0].valor = 85; }),
      resellado([](qm::DatosPiso& d) { d.eggs[0].valor = -1; }),
      resellado([](qm::DatosPiso& d) { d.items[0].fila = 1e9; }),
      resellado([](qm::DatosPiso& d) { d.start_x = -24; }),
  };
  for (const std::string& s : casos) EXPECT_FALSE(qm::leer_dungeondata(s, kSalDatos)) << s.substr(0, 40);
  qm::MapaPiso mal = mapa();
  // The block starts at 30 and is 10 wide, so it reaches 40, past the 34 that the blocks of mapa()
  // span. The hash is valid.
  mal.mip.push_back({30, 30, 10, 1});  // beyond the grid
  EXPECT_FALSE(qm::leer_dungeonmap(qm::escribir_dungeonmap(mal, kSalMapa), kSalMapa));
}

// ---- The loader and the saver in the game

struct Resume : test::RunTest {
  void write(const qm::MapaPiso& m, const qm::DatosPiso& d) {
    t->save().write(qm::kDungeonMapFile, qm::escribir_dungeonmap(m, kSalMapa));
    t->save().write(qm::kDungeonDataFile, qm::escribir_dungeondata(d, kSalDatos));
  }
};

TEST_F(Resume, AFloorComesBackWithItsPiecesWhereTheyLay) {
  t->engine().add_room({qm::sala::kMazmorra, 20, {}});
  enter(qm::sala::kMazmorra, 1);
  write(mapa(), datos());
  qm::CTRL_Dungeon& ctrl = t->engine().create<qm::CTRL_Dungeon>(0, 0);
  ASSERT_EQ(qm::dungeon_load(t->game(), ctrl), 1);
  EXPECT_EQ(ctrl.ini_mx, 72);
  EXPECT_EQ(ctrl.ini_my, 120);
  EXPECT_EQ(g().estado_piso.dungeonCode, kId);
  // This matches the stored all_coins, 4, and not the two coins laid out again.
  EXPECT_EQ(g().estado_piso.mon_creadas, 4);
  const auto monedas = t->engine().all<qm::Moneda>();
  ASSERT_EQ(monedas.size(), 2u);
  // Cells are 24 wide and the stored order is row first, so x = 2 x 24 = 48 and y = 5 x 24 = 120.
  EXPECT_EQ(monedas[0]->x, 48);   // column 2
  EXPECT_EQ(monedas[0]->y, 120);  // row 5
  EXPECT_DOUBLE_EQ(monedas[0]->valor, 173.16);
  EXPECT_EQ(t->engine().count<qm::Bloque>(), 2);
  EXPECT_EQ(t->engine().count<qm::Border>(), 1);
  EXPECT_EQ(t->find<qm::Puerta>()->x, 240);

  // Saved again from the map: a monster caught between cells is kept on the nearer one, the counts stand.
  t->engine().create<qm::M_Dungeon>(78, 120);
  // This gives 186, and 186 / 24 = 7.75, so the monster is stored in column 8. In the same way
  // start_x is stored as 72, a whole cell, although M_Dungeon stands at 78.
  t->engine().all<qm::Enemigo>()[0]->x = 7 * 24 + 18;
  // With the egg gone the list is empty, but all_eggs must still be 1, as it counts the whole
  // floor.
  t->engine().destroy_all<qm::HuevoM>();
  qm::dungeon_save(t->game());
  const auto d = qm::leer_dungeondata(*t->save().read(qm::kDungeonDataFile), kSalDatos);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->start_x, 72);
  EXPECT_EQ(d->monsters[0].col, 8);
  EXPECT_TRUE(d->eggs.empty());
  EXPECT_EQ(d->all_eggs, 1);
  qm::Archivos arch = qm::archivos(t->game());
  EXPECT_TRUE(qm::comprobar_dungeondata(arch, *t->save().read(qm::kDungeonDataFile)));
  EXPECT_TRUE(qm::comprobar_dungeonmap(arch, *t->save().read(qm::kDungeonMapFile)));
}

TEST_F(Resume, AMissingDamagedOrForeignFileLoadsNothing) {
  t->engine().add_room({qm::sala::kMazmorra, 20, {}});
  enter(qm::sala::kMazmorra, 1);
  qm::CTRL_Dungeon& ctrl = t->engine().create<qm::CTRL_Dungeon>(0, 0);
  // Compared at the end: a refused load must not leave any pieces behind, even when one of the two
  // files is good.
  const int antes = t->engine().instance_count();
  EXPECT_EQ(qm::dungeon_load(t->game(), ctrl), 0);  // no files
  qm::DatosPiso otro = datos();
  // This data file passes its own check; only its dungeon_id, which differs from the map's, gives
  // it away.
  otro.dungeon_id = qm::sha1_hex("an earlier floor");
  write(mapa(), otro);
  EXPECT_EQ(qm::dungeon_load(t->game(), ctrl), 0);
  write(mapa(), datos());
  t->save().write(qm::kDungeonMapFile, "garbage");
  EXPECT_EQ(qm::dungeon_load(t->game(), ctrl), 0);
  t->save().remove(qm::kDungeonMapFile);
  EXPECT_EQ(qm::dungeon_load(t->game(), ctrl), 0);
  EXPECT_EQ(t->engine().instance_count(), antes);
}

TEST_F(Resume, TheSaverWritesOnlyInTheDailyDungeon) {
  // In a mission room the saver must do nothing, so no data file appears.
  enter("Mision1", 3);
  qm::dungeon_save(t->game());
  EXPECT_FALSE(t->save().exists(qm::kDungeonDataFile));
}

TEST_F(Resume, ResumingALegendaryFloorRaisesItsMarkAgain) {
  t->engine().add_room({qm::sala::kMazmorra, 20, {}});
  enter(qm::sala::kMazmorra, 1);
  // The floor and the mission count have to be set before the load, which raises legendSeek again;
  // datos() stores no such mark.
  g().jornada.piso = 15;
  g().progreso.misiones_c = 5;
  write(mapa(), datos());
  qm::CTRL_Dungeon& ctrl = t->engine().create<qm::CTRL_Dungeon>(0, 0);
  ASSERT_EQ(qm::dungeon_load(t->game(), ctrl), 1);
  EXPECT_EQ(g().estado_piso.legendSeek, 1);
}

}  // namespace
