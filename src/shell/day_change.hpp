// comprobar_dia: the daily dungeon's day-change test and the reset of the day that follows it, as the refuge and
// the dungeon's own entry run it.
#pragma once
#include <functional>

#include "save/floor_file_names.hpp"

namespace qm {

class Game;

/// Reloads the day stamps and, when the stamp is not today (earlier or later), clears today's records, sets the
/// floor to `piso`, deletes both floor files, stamps today and saves the game data. `tras_records` runs right
/// after the records are cleared. 1 when the day had changed, else 0.
int comprobar_dia(Game& game, double piso, const std::function<void()>& tras_records = {});

/// The daily dungeon's own day test on entering it: on a new day the run's unpaid coins and its egg and item
/// counts are dropped, the older and current floor files deleted and the floor set to 1 (nothing is stamped or
/// saved here); today's record is cleared whenever its own stamp is not today. 1 when the day had changed.
int comprobar_dia_mazmorra(Game& game);

}  // namespace qm
