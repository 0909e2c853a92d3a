// SurtidoTienda, the day's shop stock: drawn at the first opening of the shop on a day, kept in "shop/data"
// (one number a line and a hash line) and read back for the rest of the day.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shop_stock_record.hpp"
#include "platform/clock.hpp"

namespace platform {
class Random;
}

namespace qm {

class Game;
struct TablaObjetos;

inline constexpr const char* kTiendaFile = "shop/data";

/// One day's catalogue as the file holds it.
struct CatalogoTienda {
  /// The day it was drawn (fecha_hoy).
  double fecha = 0;
  /// The item bought back at double price today, -1 none.
  int doble = -1;
  /// The fixed articles first, then the public picks by id.
  std::vector<int> articulo;
  /// Per article, 1 when it is at half price today.
  std::vector<int> oferta;
};

/// What the shop panel keeps of today's catalogue.
struct OfertasTienda {
  std::vector<int> oferta;
  int doble = -1;
};

/// A new catalogue for the day `hoy`: the fixed list of the missions completed, the public picks, the
/// double-price item among the sellable items not picked, and an offer flag per article.
CatalogoTienda sortear_tienda(const TablaObjetos& t, double misiones_c, const platform::LocalTime& hoy,
                              platform::Random& rnd);
/// The text of "shop/data".
std::string escribir_tienda(const CatalogoTienda& c, std::string_view salt);
/// The catalogue of a file's text, whatever its day; nothing when a line is missing, out of range or not a
/// whole number, or the hash line does not match. Ids must lie below `max_ids`.
std::optional<CatalogoTienda> leer_tienda(std::string_view text, std::string_view salt, int max_ids);

/// Today's catalogue: the file's when it is today's and passes its check, else a new one, written over it.
/// Fills the game's SurtidoTienda and returns the offers and the double-price item.
OfertasTienda cargar_tienda(Game& game);

}  // namespace qm
