// Loading and saving the daily dungeon's current floor.
#include "dungeon/floor_resume.hpp"

#include <cmath>

#include "core/game.hpp"
#include "data/room_names.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/daily_floor.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "save/secure_hash.hpp"

namespace qm {

namespace {

// A piece caught between two cells (a monster or the avatar in mid-step) is kept on the nearer one, so that it
// comes back on the grid.
double celda_de(double pixeles) { return std::round(pixeles / kCelda); }

// Gathers the pieces of one type still in the engine, the row from y first and the column from x
// second; valor picks the number stored with each. An x of 2.6 cells is kept as column 3.
template <class T, class F>
std::vector<PiezaPiso> piezas(const engine::Engine& e, F valor) {
  std::vector<PiezaPiso> out;
  for (const T* p : e.all<T>()) out.push_back({celda_de(p->y), celda_de(p->x), valor(*p)});
  return out;
}

}  // namespace

int dungeon_load(Game& game, CTRL_Dungeon& ctrl) {
  auto texto_mapa = game.save.read(kDungeonMapFile);
  if (!texto_mapa) return 0;
  auto mapa = leer_dungeonmap(*texto_mapa, game.settings.get("salt.dungeonmap"));
  if (!mapa) return 0;
  auto texto_datos = game.save.read(kDungeonDataFile);
  if (!texto_datos) return 0;
  auto datos = leer_dungeondata(*texto_datos, game.settings.get("salt.dungeondata"));
  // Each file can be whole by itself and still come from a different floor, so the ids must agree.
  // All the checks end here, before the first write, which is why a 0 leaves the game unchanged.
  if (!datos || datos->dungeon_id != mapa->dungeon_id) return 0;

  Globals& g = game.g;
  EstadoPiso& ep = g.estado_piso;
  ep.dungeonCode = mapa->dungeon_id;
  ctrl.ini_mx = celda_de(datos->start_x) * kCelda;
  ctrl.ini_my = celda_de(datos->start_y) * kCelda;
  ep.mon_creadas = datos->all_coins;
  ep.ene_creados = datos->all_monsters;
  ep.obj_creados = datos->all_items;
  ep.hue_creados = datos->all_eggs;
  ep.enPisoS = datos->secret_floor;
  crear_piezas_piso(game.engine(), *mapa, *datos);
  // Worked out from the current progress instead of being read from the files.
  ep.legendSeek = fila_legendaria(g.jornada.piso, g.progreso.misiones_c, g.progreso.legend) >= 0 ? 1 : 0;
  return 1;
}

void dungeon_save(Game& game) {
  engine::Engine& e = game.engine();
  if (!e.room_is(sala::kMazmorra)) return;
  const M_Dungeon* avatar = e.first<M_Dungeon>();
  // Without an avatar there is no start cell to store, so the existing file stays as it is.
  if (!avatar) return;
  const EstadoPiso& ep = game.g.estado_piso;
  DatosPiso d;
  d.dungeon_id = ep.dungeonCode;
  d.start_x = celda_de(avatar->x) * kCelda;
  d.start_y = celda_de(avatar->y) * kCelda;
  d.coins = piezas<Moneda>(e, [](const Moneda& m) { return m.valor; });
  d.monsters = piezas<Enemigo>(e, [](const Enemigo& m) { return m.tipo; });
  d.items = piezas<Objeto>(e, [](const Objeto& m) { return m.tipo; });
  d.eggs = piezas<HuevoM>(e, [](const HuevoM& m) { return m.tipo; });
  // These count what was created, not what is left: with 10 coins made and 4 still lying there,
  // the list has 4 entries and all_coins stays 10.
  d.all_coins = ep.mon_creadas;
  d.all_monsters = ep.ene_creados;
  d.all_items = ep.obj_creados;
  d.all_eggs = ep.hue_creados;
  d.secret_floor = ep.enPisoS;
  // Only the data file is rewritten. It carries the same dungeon_id as the map file, which
  // dungeon_load requires.
  qx_save(game.save, kDungeonDataFile, escribir_dungeondata(d, game.settings.get("salt.dungeondata")));
}

}  // namespace qm
