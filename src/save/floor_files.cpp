// The floor files: keys in their table order, each value entering the hash as it is added or read.
#include "save/floor_files.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/checked_number.hpp"
#include "save/secure_hash.hpp"

namespace qm {

using nlohmann::json;

namespace {

constexpr const char* kHash = "hashcode";
// Pixels of the whole grid, for positions read back.
constexpr double kBordeMapa = kLadoGrid * kCelda;

// The keys of one kind of piece. `n` is the whole key of the count, while `x`, `y` and `v` are
// prefixes that qx_key joins with the piece's index. Writer and reader share these constants, so
// their keys can't drift apart.
struct Grupo {
  const char* n;
  const char* x;
  const char* y;
  const char* v;
};
constexpr Grupo kCoins{"coins_n", "coin_x_", "coin_y_", "coin_value_"};
constexpr Grupo kMonsters{"monsters_n", "monster_x_", "monster_y_", "monster_kind_"};
constexpr Grupo kItems{"items_n", "item_x_", "item_y_", "item_id_"};
constexpr Grupo kEggs{"eggs_n", "eggs_x_", "eggs_y_", "eggs_kind_"};

// Adds the count first, then row, column and value piece by piece. leer_grupo has to follow this
// exact order, because `code` builds up in the order of the calls. Note that the x key carries
// `fila` and the y key `col`.
void escribir_grupo(json& map, std::string& code, const Grupo& g, const std::vector<PiezaPiso>& piezas) {
  qx_map_add(map, code, g.n, static_cast<double>(piezas.size()));
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    const double k = static_cast<double>(i);
    qx_map_add(map, code, qx_key(g.x, k), piezas[i].fila);
    qx_map_add(map, code, qx_key(g.y, k), piezas[i].col);
    qx_map_add(map, code, qx_key(g.v, k), piezas[i].valor);
  }
}

// A count read from the file; every entry has keys of its own, so the map's size bounds it.
int cuenta(const json& map, std::string& code, const char* key) {
  // The hash is checked only after all values are read, so a damaged count gets here unchecked;
  // without the bound it would set the size of a vector.
  return acotar_cuenta(qx_map_load_real(map, code, key), static_cast<int>(map.size()));
}

// Reads the pieces back as they stand, without judging them; leer_dungeondata tests their ranges
// with grupo_valido once the hash has matched.
std::vector<PiezaPiso> leer_grupo(const json& map, std::string& code, const Grupo& g) {
  std::vector<PiezaPiso> out(static_cast<std::size_t>(cuenta(map, code, g.n)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double k = static_cast<double>(i);
    out[i].fila = qx_map_load_real(map, code, qx_key(g.x, k));
    out[i].col = qx_map_load_real(map, code, qx_key(g.y, k));
    out[i].valor = qx_map_load_real(map, code, qx_key(g.v, k));
  }
  return out;
}

// Row and column run from 0 up to, but not including, kLadoGrid.
bool celda_valida(double fila, double col) {
  return std::isfinite(fila) && std::isfinite(col) && fila >= 0 && col >= 0 && fila < kLadoGrid && col < kLadoGrid;
}

// The upper limit is included. NaN fails the comparison with its own floor, and infinity, which
// equals its floor, fails the limit.
bool entero_en(double v, double hasta) { return v == std::floor(v) && v >= 0 && v <= hasta; }

// kBordeMapa is the first pixel past the grid, so it is itself refused.
bool pixel_valido(double v) { return std::isfinite(v) && v >= 0 && v < kBordeMapa; }

// `entero` asks for whole values, as kinds and ids need; without it any finite value from 0 to
// max_valor passes, as for coins. An empty group is valid.
bool grupo_valido(const std::vector<PiezaPiso>& piezas, double max_valor, bool entero) {
  return std::all_of(piezas.begin(), piezas.end(), [&](const PiezaPiso& p) {
    if (!celda_valida(p.fila, p.col)) return false;
    return entero ? entero_en(p.valor, max_valor) : std::isfinite(p.valor) && p.valor >= 0 && p.valor <= max_valor;
  });
}

}  // namespace

// The order of the additions is part of the file format: leer_dungeonmap repeats it call by call.
// A new field must go into both functions at the same place, or the hash built on reading will
// differ.
std::string escribir_dungeonmap(const MapaPiso& m, std::string_view salt) {
  json map = json::object();
  std::string code;
  qx_map_add(map, code, "dungeon_id", m.dungeon_id);
  qx_map_add(map, code, "stairs_x", m.stairs_x);
  qx_map_add(map, code, "stairs_y", m.stairs_y);
  // Each count goes in ahead of its entries, so the reader knows how many indexed keys to ask for.
  qx_map_add(map, code, "move_list_n", static_cast<double>(m.move_list.size()));
  for (std::size_t i = 0; i < m.move_list.size(); ++i) {
    qx_map_add(map, code, qx_key("move_listx_", static_cast<double>(i)), m.move_list[i].r);
    qx_map_add(map, code, qx_key("move_listy_", static_cast<double>(i)), m.move_list[i].c);
  }
  qx_map_add(map, code, "mip_n", static_cast<double>(m.mip.size()));
  for (std::size_t i = 0; i < m.mip.size(); ++i) {
    const double k = static_cast<double>(i);
    // Here x is the column and y the row, the reverse of the piece groups; p1 is the width and p2
    // the height.
    qx_map_add(map, code, qx_key("mip_x_", k), m.mip[i].col);
    qx_map_add(map, code, qx_key("mip_y_", k), m.mip[i].fila);
    qx_map_add(map, code, qx_key("mip_p1_", k), m.mip[i].ancho);
    qx_map_add(map, code, qx_key("mip_p2_", k), m.mip[i].alto);
  }
  // The seal comes last, when `code` has taken in every value.
  qx_map_seal(map, code, salt, kHash);
  return qx_map_encode(map);
}

// leer_dungeondata reads in this same order: the start, the four groups, the totals, then
// secret_floor.
std::string escribir_dungeondata(const DatosPiso& d, std::string_view salt) {
  json map = json::object();
  std::string code;
  qx_map_add(map, code, "dungeon_id", d.dungeon_id);
  qx_map_add(map, code, "start_x", d.start_x);
  qx_map_add(map, code, "start_y", d.start_y);
  escribir_grupo(map, code, kCoins, d.coins);
  escribir_grupo(map, code, kMonsters, d.monsters);
  escribir_grupo(map, code, kItems, d.items);
  escribir_grupo(map, code, kEggs, d.eggs);
  qx_map_add(map, code, "all_coins", d.all_coins);
  qx_map_add(map, code, "all_monsters", d.all_monsters);
  qx_map_add(map, code, "all_items", d.all_items);
  qx_map_add(map, code, "all_eggs", d.all_eggs);
  qx_map_add(map, code, "secret_floor", d.secret_floor);
  qx_map_seal(map, code, salt, kHash);
  return qx_map_encode(map);
}

// Gives nothing when the text doesn't decode, when the stairs or a rectangle fall outside the
// grid, or when the hash doesn't match.
std::optional<MapaPiso> leer_dungeonmap(std::string_view text, std::string_view salt) {
  auto map = qx_map_decode(text);
  if (!map) return std::nullopt;
  MapaPiso m;
  std::string code;
  m.dungeon_id = qx_map_load_string(*map, code, "dungeon_id");
  m.stairs_x = qx_map_load_real(*map, code, "stairs_x");
  m.stairs_y = qx_map_load_real(*map, code, "stairs_y");
  m.move_list.resize(static_cast<std::size_t>(cuenta(*map, code, "move_list_n")));
  for (std::size_t i = 0; i < m.move_list.size(); ++i) {
    const double k = static_cast<double>(i);
    // Never read back into the game: kept only as the hash input needs it.
    m.move_list[i].r = platform::to_int(qx_map_load_real(*map, code, qx_key("move_listx_", k)), -1, 99);
    // The value goes through qx_map_load_real with `code` before to_int narrows it, so the
    // narrowing has no effect on the hash.
    m.move_list[i].c = platform::to_int(qx_map_load_real(*map, code, qx_key("move_listy_", k)), -1, 99);
  }
  const int n = cuenta(*map, code, "mip_n");
  // A bad position only clears this flag; reading goes on, and the refusal comes at the end
  // together with the hash check.
  bool valido = pixel_valido(m.stairs_x) && pixel_valido(m.stairs_y);
  // All four values must be whole before they are cast to int. A rectangle at x = kLadoGrid - 1
  // can be 1 wide; with a width of 2 it would end at kLadoGrid + 1 and is refused.
  for (int i = 0; i < n; ++i) {
    const double k = i;
    const double x = qx_map_load_real(*map, code, qx_key("mip_x_", k));
    const double y = qx_map_load_real(*map, code, qx_key("mip_y_", k));
    const double w = qx_map_load_real(*map, code, qx_key("mip_p1_", k));
    const double h = qx_map_load_real(*map, code, qx_key("mip_p2_", k));
    // A rectangle lies within the grid and is at least one cell.
    if (!entero_en(x, kLadoGrid - 1) || !entero_en(y, kLadoGrid - 1) || !entero_en(w, kLadoGrid) ||
        !entero_en(h, kLadoGrid) || w < 1 || h < 1 || x + w > kLadoGrid || y + h > kLadoGrid)
      valido = false;
    else
      m.mip.push_back({static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)});
  }
  if (!qx_map_check(*map, code, salt, kHash) || !valido) return std::nullopt;
  return m;
}

// Reads everything first, then checks the hash, then the ranges. The start position and the four
// groups are range-checked; the totals and secret_floor are returned as read.
std::optional<DatosPiso> leer_dungeondata(std::string_view text, std::string_view salt) {
  auto map = qx_map_decode(text);
  if (!map) return std::nullopt;
  DatosPiso d;
  std::string code;
  d.dungeon_id = qx_map_load_string(*map, code, "dungeon_id");
  d.start_x = qx_map_load_real(*map, code, "start_x");
  d.start_y = qx_map_load_real(*map, code, "start_y");
  d.coins = leer_grupo(*map, code, kCoins);
  d.monsters = leer_grupo(*map, code, kMonsters);
  d.items = leer_grupo(*map, code, kItems);
  d.eggs = leer_grupo(*map, code, kEggs);
  d.all_coins = qx_map_load_real(*map, code, "all_coins");
  d.all_monsters = qx_map_load_real(*map, code, "all_monsters");
  d.all_items = qx_map_load_real(*map, code, "all_items");
  d.all_eggs = qx_map_load_real(*map, code, "all_eggs");
  d.secret_floor = qx_map_load_real(*map, code, "secret_floor");
  // This has to stay below the last read, since the check needs `code` complete.
  if (!qx_map_check(*map, code, salt, kHash)) return std::nullopt;
  // Enemy kinds 0-84, item ids 0-96, creature kinds 0-69; a coin is worth at most what the richest floor pays.
  const bool valido = pixel_valido(d.start_x) && pixel_valido(d.start_y) && grupo_valido(d.coins, 1e9, false) &&
                      grupo_valido(d.monsters, 84, true) && grupo_valido(d.items, 96, true) &&
                      grupo_valido(d.eggs, 69, true);
  if (!valido) return std::nullopt;
  return d;
}

}  // namespace qm
