// The checks of the two floor files of the daily dungeon, replaying their key order without building a floor.
#pragma once
#include <string_view>

namespace qm {

struct Archivos;

inline constexpr const char* kDungeonMapFile = "dungeon/dungeonmap";
inline constexpr const char* kDungeonDataFile = "dungeon/dungeondata";

/// Whether the text of "dungeon/dungeonmap" decodes and its hash matches.
bool comprobar_dungeonmap(Archivos& a, std::string_view text);
/// Whether the text of "dungeon/dungeondata" decodes and its hash matches.
bool comprobar_dungeondata(Archivos& a, std::string_view text);

}  // namespace qm
