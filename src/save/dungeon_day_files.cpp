// The dungeon day stamp and the older day files.
#include "save/dungeon_day_files.hpp"

#include "core/game.hpp"
#include "save/day_number.hpp"
#include "save/hashed_names.hpp"

namespace qm {

void guardar_piso(Game& game) { game.g.jornada.pisoTimeRecord = fecha_hoy(game.clock()); }

void cargar_piso(Game& game) {
  JornadaMazmorra& j = game.g.jornada;
  auto in = file_open_r(game.save, kPisoLegacy);
  if (!in) {
    j.lastf = j.pisoTimeRecord;
    return;
  }
  // A line that is not a number leaves its field as it was.
  if (auto piso = in->numero_opt()) j.piso = *piso;
  if (auto dia = in->numero_opt()) j.lastf = *dia;
  fil_delete(game.save, kPisoLegacy);
}

void cargar_record(Game& game) {
  JornadaMazmorra& j = game.g.jornada;
  auto in = file_open_r(game.save, kRecordLegacy);
  if (!in) {
    j.lastfr = j.pisoTimeRecord;
    return;
  }
  if (auto record = in->numero_opt()) j.record_hoy = *record;
  if (in->quedan() > 0)
    if (auto dia = in->numero_opt()) j.lastfr = *dia;
  fil_delete(game.save, kRecordLegacy);
}

}  // namespace qm
