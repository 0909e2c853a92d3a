// The day-change test of the daily dungeon.
#include "dungeon/day_change.hpp"

#include "dungeon/dungeon_day_files.hpp"
#include "save/gamedata_file.hpp"
#include "shell/day_number.hpp"
#include "shell/game.hpp"

namespace qm {

int comprobar_dia(Game& game, double piso, const std::function<void()>& tras_records) {
  Globals& g = game.g;
  JornadaMazmorra& j = g.jornada;
  j.lastfr = 0;
  cargar_record(game);
  cargar_piso(game);
  const double hoy = fecha_hoy(game.clock());
  if (j.lastf == hoy) return 0;
  j.record_hoy = 0;
  g.ficha.todayRecordCombo = 0;
  j.todayRecordPiso = 0;
  if (tras_records) tras_records();
  j.piso = piso;
  // The next start of the daily dungeon generates a fresh floor.
  game.save.remove(kDungeonMapFile);
  game.save.remove(kDungeonDataFile);
  j.lastf = hoy;
  guardar_piso(game);
  guardar_datos(game);
  return 1;
}

}  // namespace qm
