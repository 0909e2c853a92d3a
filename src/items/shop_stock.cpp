// The day's shop stock.
#include "items/shop_stock.hpp"

#include <cmath>

#include "core/game.hpp"
#include "data/shop_base_articles.hpp"
#include "items/item_table.hpp"
#include "platform/random.hpp"
#include "save/secure_hash.hpp"
#include "shell/day_number.hpp"

namespace qm {

namespace {

constexpr int kTarjetaNombre = 87;

std::span<const int> articulos_base(double misiones_c) {
  const auto filas = data::shop_base_articles();
  std::span<const int> elegida = filas.front().articulos;
  for (const auto& f : filas)
    if (misiones_c >= f.desde_misiones) elegida = f.articulos;
  return elegida;
}

// A whole number within [min, max]; nothing otherwise.
std::optional<int> entero(std::optional<double> v, double min, double max) {
  if (!v || *v != std::floor(*v) || *v < min || *v > max) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

CatalogoTienda sortear_tienda(const TablaObjetos& t, double misiones_c, const platform::LocalTime& hoy,
                              platform::Random& rnd) {
  CatalogoTienda c;
  c.fecha = fecha_hoy(hoy);
  for (int id : articulos_base(misiones_c)) c.articulo.push_back(id);

  std::vector<int> candidatos;
  for (int id = 0; id < t.maxObjetosE; ++id) {
    const FichaObjeto o = ob_info(t, id);
    bool elegido = false;
    if (o.publico == 1) {
      // Three chances, each drawn every time: care and run items, any public item, the name card.
      const double a = rnd.real(100), b = rnd.real(100), tarjeta = rnd.real(100);
      elegido = ((o.tipo == 0 || o.tipo == 2) && a < 20) || b < 8 || (id == kTarjetaNombre && tarjeta < 40);
    }
    if (elegido) c.articulo.push_back(id);
    else if (o.venta == 1 && o.tipo != 1) candidatos.push_back(id);
  }
  if (!candidatos.empty()) {
    const auto n = static_cast<double>(candidatos.size());
    const auto i = static_cast<std::size_t>(std::floor(rnd.real(n - 0.01)));
    c.doble = candidatos[std::min(i, candidatos.size() - 1)];
  }

  // The later in the month, the likelier an offer.
  const double umbral = 40 + 4.0 * hoy.day;
  for (std::size_t i = 0; i < c.articulo.size(); ++i) c.oferta.push_back(rnd.real(1000) < umbral ? 1 : 0);
  return c;
}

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

OfertasTienda cargar_tienda(Game& game) {
  Globals& g = game.g;
  const platform::LocalTime ahora = game.clock().local();
  const std::string& salt = game.settings.get("salt.shop");
  std::optional<CatalogoTienda> c;
  if (auto text = game.save.read(kTiendaFile)) {
    c = leer_tienda(*text, salt, g.objetos.maxObjetosE);
    if (c && c->fecha != fecha_hoy(ahora)) c.reset();
  }
  if (!c) {
    c = sortear_tienda(g.objetos, g.progreso.misiones_c, ahora, game.random());
    qx_save(game.save, kTiendaFile, escribir_tienda(*c, salt));
  }
  g.surtido.n_articulos = static_cast<int>(c->articulo.size());
  g.surtido.articulo = c->articulo;
  return {c->oferta, c->doble};
}

}  // namespace qm
