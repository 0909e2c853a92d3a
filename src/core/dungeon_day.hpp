// JornadaMazmorra: the day of the daily dungeon.
#pragma once
#include <string>

namespace qm {

struct JornadaMazmorra {
  /// The current floor.
  double piso = 1;
  /// Today's best floor.
  double record_hoy = 0;
  /// Day numbers (yyyymmdd) of the floor and of today's record; the loader stamps lastf with today.
  double lastf = 0;
  double lastfr = 0;
  /// The day stamp of the daily-dungeon state; saved as "dungeon_time".
  double pisoTimeRecord = 0;
  /// Today's highest floor posted to its leaderboard.
  double todayRecordPiso = 0;
  double FloorRemember = 0;
  double FloorGeneration = 0;
  /// Today's element code, until it is computed.
  std::string dun_tipo = "VIE";

  bool operator==(const JornadaMazmorra&) const = default;
};

}  // namespace qm
