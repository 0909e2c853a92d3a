// The inventory routines on the global Mochila.
#include "items/inventory.hpp"

#include <algorithm>
#include <cmath>

#include "core/game.hpp"
#include "data/achievement_ids.hpp"
#include "data/achievement_tiers.hpp"
#include "data/item_table.hpp"
#include "data/leaderboards.hpp"
#include "platform/checked_number.hpp"
#include "shell/achievements.hpp"
#include "shell/item_table.hpp"

namespace qm {

namespace {

// Keeps the bag as a packed run of slots from 0 to n_objetos - 1, with an item id and a count in
// each. Adding raises the slot buscar finds or appends a new one, and removing closes the gap an
// emptied slot leaves. Purchases and sales also move the purse, which a sale holds to this
// maximum. Diamonds take a further path after the bag has changed: their running total,
// leaderboard and achievements are brought up to date.
constexpr double kMaxMonedero = 999999999;

// Stops at the first match. The count is clamped, so a damaged one cannot lead past the array.
int buscar(const Mochila& m, double item) {
  const int n = std::clamp(m.n_objetos, 0, Mochila::max_ranuras);
  for (int i = 0; i < n; ++i)
    if (m.ranura[static_cast<std::size_t>(i)].objeto == item) return i;
  return -1;
}

// Goes by the units held now, so it must run after the slot has been changed.
void logros_diamantes(Game& game) {
  const int diamantes = ob_cantidad(game, data::kObjetoDiamante);
  if (diamantes >= 1) hvn_social_achieve(game, data::kLogroDiamante);
  if (diamantes >= 5) hvn_social_achieve(game, data::kLogroCincoDiamantes);
}

// The total counts what is received and is not reduced when diamonds leave the bag.
void contar_diamantes(Game& game, double item, double units) {
  if (item != data::kObjetoDiamante) return;
  game.g.ficha.totalDiamonds += units;
  hvn_social_post_score(game, data::kMarcadorDiamantes, game.g.ficha.totalDiamonds);
}

}  // namespace

int ob_cantidad(const Mochila& m, double item) {
  int i = buscar(m, item);
  return i < 0 ? 0 : platform::to_int(m.ranura[static_cast<std::size_t>(i)].cobjeto);
}

int ob_cantidad(const Game& game, double item) { return ob_cantidad(game.g.mochila, item); }

int ob_anadirM(Game& game, double item, double units) {
  Globals& g = game.g;
  Mochila& m = g.mochila;
  bool added = false;
  // Ids and amounts can come from outside (gifts, codes): only the table's items, a whole unit or more.
  const bool valido = item >= 0 && item < g.objetos.maxObjetosE && item == std::floor(item) && units >= 1;
  int i = valido ? buscar(m, item) : -1;
  // Left empty on purpose: i is -1 for an invalid request as well as for a new item, and without
  // this branch the invalid one would be appended.
  if (!valido) {
  } else if (i >= 0) {
    RanuraMochila& r = m.ranura[static_cast<std::size_t>(i)];
    const double cantm = ob_info(g.objetos, item).cantm;
    // With a cantm of 20 and 15 held, 3 more make 18 here; 9 more would pass the cap, so the next
    // branch sets 20; at 20 the add is refused.
    if (r.cobjeto + units < 100 && r.cobjeto + units < cantm) {
      r.cobjeto += units;
      added = true;
    } else if (r.cobjeto != cantm && cantm >= 1) {
      // Filled up to the cap, even when fewer than the units asked for fit.
      r.cobjeto = cantm;
      added = true;
    }
  } else if (m.n_objetos >= 0 && m.n_objetos < Mochila::max_ranuras) {
    m.ranura[static_cast<std::size_t>(m.n_objetos)] = {item, units};
    m.n_objetos += 1;
    added = true;
  }
  if (added) {
    logros_diamantes(game);
    contar_diamantes(game, item, units);
  }
  // Reported on a refusal too, since it sends the count held and not the change.
  hvn_social_ios_update_achieve(game, data::kGrupoIosDiamantes, ob_cantidad(game, data::kObjetoDiamante));
  return added ? 1 : 0;
}

// The caller must pass a real article and a positive amount, as neither is tested here.
void ob_anadir(Game& game, double item, double units, double precio) {
  Globals& g = game.g;
  Mochila& m = g.mochila;
  int i = buscar(m, item);
  if (i >= 0) {
    RanuraMochila& r = m.ranura[static_cast<std::size_t>(i)];
    // 95 and 3 make 98, while 95 and 7 stop at 99.
    r.cobjeto = r.cobjeto + units < 100 ? r.cobjeto + units : 99;
  } else if (m.n_objetos >= 0 && m.n_objetos < Mochila::max_ranuras) {
    m.ranura[static_cast<std::size_t>(m.n_objetos)] = {item, units};
    m.n_objetos += 1;
  } else {
    // The slots are all taken: nothing is bought, nothing is charged.
    return;
  }
  contar_diamantes(game, item, units);
  // The purse stops at 0, so whether the player can afford the purchase has to be settled before
  // the call.
  g.ficha.monedero = std::max(0.0, g.ficha.monedero - precio * units);
  logros_diamantes(game);
  hvn_social_ios_update_achieve(game, data::kGrupoIosDiamantes, ob_cantidad(game, data::kObjetoDiamante));
}

void restar_objeto(Mochila& m, int slot) { restar_objeto_ext(m, slot, 1); }

void restar_objeto_ext(Mochila& m, int slot, double units) {
  if (slot < 0 || slot >= std::min(m.n_objetos, Mochila::max_ranuras)) return;
  RanuraMochila& r = m.ranura[static_cast<std::size_t>(slot)];
  if (r.objeto == data::kObjetoTemaBurbujas) return;
  r.cobjeto -= units;
  // The slot stays while at least one whole unit is left.
  if (r.cobjeto >= 1) return;
  // Keeps the order of the rest, but the later slots move down by one, so an index taken before
  // the call may then point at another item.
  for (int i = slot; i + 1 < m.n_objetos; ++i)
    m.ranura[static_cast<std::size_t>(i)] = m.ranura[static_cast<std::size_t>(i + 1)];
  m.n_objetos -= 1;
  m.ranura[static_cast<std::size_t>(m.n_objetos)] = {};
}

void ob_vender(Game& game, int slot, double units, double precio) {
  Globals& g = game.g;
  Mochila& m = g.mochila;
  if (slot < 0 || slot >= std::min(m.n_objetos, Mochila::max_ranuras)) return;
  const RanuraMochila r = m.ranura[static_cast<std::size_t>(slot)];
  // Only what actually leaves the inventory is paid for.
  if (r.objeto == data::kObjetoTemaBurbujas) return;
  // Asking for 5 with 3 held sells and pays for 3.
  const double vendidas = std::clamp(units, 0.0, r.cobjeto);
  restar_objeto_ext(m, slot, vendidas);
  FichaRescatador& f = g.ficha;
  f.monedero += vendidas * precio;
  f.total_obtained_coins += vendidas * precio;
  hvn_social_post_score(game, data::kMarcadorMonedas, f.total_obtained_coins);
  // Applied to the purse alone; the lifetime total above keeps the full amount.
  if (f.monedero > kMaxMonedero) f.monedero = kMaxMonedero;
}

}  // namespace qm
