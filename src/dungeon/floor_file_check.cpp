// Checking the floor files key by key in their writer's order.
#include "dungeon/floor_file_check.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/settings.hpp"
#include "save/save_state.hpp"
#include "save/secure_hash.hpp"

namespace qm {

using nlohmann::json;

namespace {

// Reads a count and its entries' keys; every entry has keys of its own, so the map's size bounds the count.
void entradas(const json& map, std::string& code, const char* count_key, std::initializer_list<const char*> keys) {
  double n = qx_map_load_real(map, code, count_key);
  // Zero, a negative number or NaN fails n > 0 and reads no entries. The bound is applied before
  // the cast, so a huge count can't overflow int: with 40 keys in the map, 1e12 becomes 40, while
  // 2.9 becomes 2.
  int count = n > 0 ? static_cast<int>(std::min(std::floor(n), static_cast<double>(map.size()))) : 0;
  // Goes entry by entry, with all the keys of entry 0 before those of entry 1, because the code
  // gathered here goes into the final hash check.
  for (int i = 0; i < count; ++i)
    for (const char* k : keys) qx_map_load_real(map, code, qx_key(k, i));
}

}  // namespace

// Text that doesn't decode fails before any key is read. The calls must stay in this order, since
// each read takes part in the same code.
bool comprobar_dungeonmap(Archivos& a, std::string_view text) {
  auto map = qx_map_decode(text);
  if (!map) return false;
  std::string code;
  qx_map_load_string(*map, code, "dungeon_id");
  qx_map_load_real(*map, code, "stairs_x");
  qx_map_load_real(*map, code, "stairs_y");
  entradas(*map, code, "move_list_n", {"move_listx_", "move_listy_"});
  entradas(*map, code, "mip_n", {"mip_x_", "mip_y_", "mip_p1_", "mip_p2_"});
  return qx_map_check(*map, code, a.settings.get("salt.dungeonmap"), "hashcode");
}

bool comprobar_dungeondata(Archivos& a, std::string_view text) {
  auto map = qx_map_decode(text);
  if (!map) return false;
  std::string code;
  qx_map_load_string(*map, code, "dungeon_id");
  qx_map_load_real(*map, code, "start_x");
  qx_map_load_real(*map, code, "start_y");
  entradas(*map, code, "coins_n", {"coin_x_", "coin_y_", "coin_value_"});
  entradas(*map, code, "monsters_n", {"monster_x_", "monster_y_", "monster_kind_"});
  entradas(*map, code, "items_n", {"item_x_", "item_y_", "item_id_"});
  entradas(*map, code, "eggs_n", {"eggs_x_", "eggs_y_", "eggs_kind_"});
  // The totals and the secret-floor mark close the sequence, after the four lists.
  for (const char* k : {"all_coins", "all_monsters", "all_items", "all_eggs", "secret_floor"})
    qx_map_load_real(*map, code, k);
  return qx_map_check(*map, code, a.settings.get("salt.dungeondata"), "hashcode");
}

}  // namespace qm
