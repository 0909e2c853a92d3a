// The day-change tests of the daily dungeon.
#include "shell/day_change.hpp"

#include "core/game.hpp"
#include "save/day_number.hpp"
#include "save/dungeon_day_files.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"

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

int comprobar_dia_mazmorra(Game& game) {
  Globals& g = game.g;
  JornadaMazmorra& j = g.jornada;
  const double hoy = fecha_hoy(game.clock());
  cargar_piso(game);
  const bool nuevo = j.lastf != hoy;
  if (nuevo) {
    j.lastf = hoy;
    j.FloorRemember = 0;
    // Coins picked up and not yet paid are lost with the day.
    g.aventura.mon_ac = 0;
    g.aventura.hue_ac = 0;
    g.aventura.regalos = 0;
    g.ficha.todayRecordCombo = 0;
    j.todayRecordPiso = 0;
  }
  j.lastfr = 0;
  cargar_record(game);
  if (j.lastfr != hoy) {
    j.record_hoy = 0;
    g.ficha.todayRecordCombo = 0;
    j.todayRecordPiso = 0;
  }
  if (nuevo) {
    for (const char* viejo : {"LABpet23", "LABpet32", kPisoLegacy}) fil_delete(game.save, viejo);
    game.save.remove(kDungeonDataFile);
    game.save.remove(kDungeonMapFile);
    j.piso = 1;
    g.estado_piso.enPisoS = 0;
  }
  return nuevo ? 1 : 0;
}

}  // namespace qm
