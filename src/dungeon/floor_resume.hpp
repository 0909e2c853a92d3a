// Resuming the daily dungeon's floor: dungeon_load rebuilds it from both floor files, dungeon_save rewrites the
// data file from what is left on the map.
#pragma once
#include "dungeon/map_hooks.hpp"

namespace qm {

class Game;
class CTRL_Dungeon;

/// 1 when both files read whole, their hashes match and the data file belongs to the map file: the floor's
/// fields are set, the avatar's start goes to the controller and the pieces are created. Otherwise 0 and
/// nothing changes.
int dungeon_load(Game& game, CTRL_Dungeon& ctrl);
// dungeon_save (map_hooks.hpp): in the room "Dungeon" only, the data file with the avatar's cell as the start and
// the pieces still on the floor, the creation counts as they stand.

}  // namespace qm
