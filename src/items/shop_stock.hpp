// SurtidoTienda, the day's shop stock: drawn at the first opening of the shop on a day, kept in "shop/data"
// (one number a line and a hash line) and read back for the rest of the day.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shop_stock_record.hpp"
#include "platform/clock.hpp"
#include "save/shop_file.hpp"

namespace platform {
class Random;
}

namespace qm {

class Game;
struct TablaObjetos;

/// What the shop panel keeps of today's catalogue.
struct OfertasTienda {
  std::vector<int> oferta;
  int doble = -1;
};

/// A new catalogue for the day `hoy`: the fixed list of the missions completed, the public picks, the
/// double-price item among the sellable items not picked, and an offer flag per article.
CatalogoTienda sortear_tienda(const TablaObjetos& t, double misiones_c, const platform::LocalTime& hoy,
                              platform::Random& rnd);
/// Today's catalogue: the file's when it is today's and passes its check, else a new one, written over it.
/// Fills the game's SurtidoTienda and returns the offers and the double-price item.
OfertasTienda cargar_tienda(Game& game);

}  // namespace qm
