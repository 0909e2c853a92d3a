// The shop stock's file.
#include "save/shop_file.hpp"

#include <cmath>

#include "save/secure_hash.hpp"

namespace qm {

namespace {

// A whole number within [min, max]; nothing otherwise.
std::optional<int> entero(std::optional<double> v, double min, double max) {
  if (!v || *v != std::floor(*v) || *v < min || *v > max) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

std::string escribir_tienda(const CatalogoTienda& c, std::string_view salt) {
  EscritorLineas out;
  out.add(static_cast<double>(c.articulo.size()));
  out.add(c.fecha);
  out.add(c.doble);
  for (std::size_t i = 0; i < c.articulo.size(); ++i) {
    out.add(c.articulo[i]);
    out.add(i < c.oferta.size() ? c.oferta[i] : 0);
  }
  std::string text = out.cerrar(salt);
  // The hash line is the last, with no line end after it.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::optional<CatalogoTienda> leer_tienda(std::string_view text, std::string_view salt, int max_ids) {
  LectorLineas in(text);
  CatalogoTienda c;
  // No id appears twice, so a longer list is not one the shop wrote.
  const auto n = entero(in.siguiente(), 1, max_ids);
  const auto fecha = entero(in.siguiente(), 0, 99999999);
  const auto doble = entero(in.siguiente(), -1, max_ids - 1);
  if (!n || !fecha || !doble) return std::nullopt;
  // Both lines of every pair, then the hash line.
  if (in.quedan() != static_cast<std::size_t>(*n) * 2 + 1) return std::nullopt;
  c.fecha = *fecha;
  c.doble = *doble;
  for (int i = 0; i < *n; ++i) {
    const auto id = entero(in.siguiente(), 0, max_ids - 1);
    const auto flag = entero(in.siguiente(), 0, 1);
    if (!id || !flag) return std::nullopt;
    c.articulo.push_back(*id);
    c.oferta.push_back(*flag);
  }
  if (!in.comprobar(salt)) return std::nullopt;
  return c;
}

}  // namespace qm
