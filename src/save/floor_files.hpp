// The two floor files of the daily dungeon in memory, their writers and their checked readers.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/floor_cells.hpp"
#include "save/floor_file_names.hpp"

namespace qm {

/// "dungeon/dungeonmap": the layout, written once per floor.
struct MapaPiso {
  std::string dungeon_id;
  /// Pixels.
  double stairs_x = 0, stairs_y = 0;
  /// Stored for the hash only.
  std::vector<Casilla> move_list;
  std::vector<RectMuro> mip;
};

/// A coin, monster, item or egg: its row and column and its value, kind or id.
struct PiezaPiso {
  double fila = 0, col = 0, valor = 0;
  bool operator==(const PiezaPiso&) const = default;
};

/// "dungeon/dungeondata": the start and the pieces, rewritten whenever the run leaves the map.
struct DatosPiso {
  std::string dungeon_id;
  /// Pixels.
  double start_x = 0, start_y = 0;
  std::vector<PiezaPiso> coins, monsters, items, eggs;
  double all_coins = 0, all_monsters = 0, all_items = 0, all_eggs = 0;
  double secret_floor = 0;
};

/// The file's one line (base64 of the map's JSON, sealed under "hashcode" with the salt).
std::string escribir_dungeonmap(const MapaPiso& m, std::string_view salt);
std::string escribir_dungeondata(const DatosPiso& d, std::string_view salt);

/// The file read back when it decodes, its hash matches and every value lies where a floor can hold it; else
/// nothing. Counts are bounded by the keys the file holds, so a damaged count cannot run away.
std::optional<MapaPiso> leer_dungeonmap(std::string_view text, std::string_view salt);
std::optional<DatosPiso> leer_dungeondata(std::string_view text, std::string_view salt);

}  // namespace qm
