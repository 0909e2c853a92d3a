// comprobar_dia: the daily dungeon's day-change test and the reset of the day that follows it.
#pragma once
#include <functional>

namespace qm {

class Game;

inline constexpr const char* kDungeonMapFile = "dungeon/dungeonmap";
inline constexpr const char* kDungeonDataFile = "dungeon/dungeondata";

/// Reloads the day stamps and, when the stamp is not today (earlier or later), clears today's records, sets the
/// floor to `piso`, deletes both floor files, stamps today and saves the game data. `tras_records` runs right
/// after the records are cleared. 1 when the day had changed, else 0.
int comprobar_dia(Game& game, double piso, const std::function<void()>& tras_records = {});

}  // namespace qm
