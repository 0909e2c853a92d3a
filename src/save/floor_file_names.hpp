// The two floor files of the daily dungeon.
#pragma once

namespace qm {

inline constexpr const char* kDungeonMapFile = "dungeon/dungeonmap";
inline constexpr const char* kDungeonDataFile = "dungeon/dungeondata";

}  // namespace qm
