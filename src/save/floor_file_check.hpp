// The checks of the two floor files of the daily dungeon, as the backups use them.
#pragma once
#include <string_view>

#include "save/floor_file_names.hpp"

namespace qm {

struct Archivos;

/// Whether the text of "dungeon/dungeonmap" reads whole and its hash matches.
bool comprobar_dungeonmap(Archivos& a, std::string_view text);
/// Whether the text of "dungeon/dungeondata" reads whole and its hash matches.
bool comprobar_dungeondata(Archivos& a, std::string_view text);

}  // namespace qm
