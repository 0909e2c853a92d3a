// The day's shop catalogue as "shop/data" holds it: one number a line and a hash line.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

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

/// The text of "shop/data".
std::string escribir_tienda(const CatalogoTienda& c, std::string_view salt);
/// The catalogue of a file's text, whatever its day; nothing when a line is missing, out of range or not a
/// whole number, or the hash line does not match. Ids must lie below `max_ids`.
std::optional<CatalogoTienda> leer_tienda(std::string_view text, std::string_view salt, int max_ids);

}  // namespace qm
