// The day's shop stock.
#include "items/shop_stock.hpp"

#include <cmath>

#include "core/game.hpp"
#include "data/item_table.hpp"
#include "data/shop_base_articles.hpp"
#include "platform/random.hpp"
#include "save/day_number.hpp"
#include "save/secure_hash.hpp"
#include "shell/item_table.hpp"

namespace qm {

namespace {

// Gives the shop the same stock all day: cargar_tienda takes the saved catalogue if it reads well
// and bears today's date, and otherwise has sortear_tienda draw one and saves it. The draw starts
// from the fixed list chosen here, where the last row whose threshold is reached wins, so the rows
// must stand in ascending order; below every threshold the first row serves.
std::span<const int> articulos_base(double misiones_c) {
  const auto filas = data::shop_base_articles();
  std::span<const int> elegida = filas.front().articulos;
  for (const auto& f : filas)
    if (misiones_c >= f.desde_misiones) elegida = f.articulos;
  return elegida;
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
      elegido = ((o.tipo == 0 || o.tipo == 2) && a < 20) || b < 8 || (id == data::kObjetoTarjetaNombre && tarjeta < 40);
    }
    if (elegido) c.articulo.push_back(id);
    else if (o.venta == 1 && o.tipo != 1) candidatos.push_back(id);
  }
  if (!candidatos.empty()) {
    const auto n = static_cast<double>(candidatos.size());
    // With 5 candidates the draw runs up to 4.99 and floor gives 0 to 4; the min below keeps the
    // index inside the list in any case.
    const auto i = static_cast<std::size_t>(std::floor(rnd.real(n - 0.01)));
    c.doble = candidatos[std::min(i, candidatos.size() - 1)];
  }

  // The later in the month, the likelier an offer.
  const double umbral = 40 + 4.0 * hoy.day;
  // Day 1 gives a threshold of 44 in 1000, day 31 one of 164. One flag is pushed per article in
  // the same order, so both lists share their index.
  for (std::size_t i = 0; i < c.articulo.size(); ++i) c.oferta.push_back(rnd.real(1000) < umbral ? 1 : 0);
  return c;
}

OfertasTienda cargar_tienda(Game& game) {
  Globals& g = game.g;
  const platform::LocalTime ahora = game.clock().local();
  const std::string& salt = game.settings.get("salt.shop");
  std::optional<CatalogoTienda> c;
  if (auto text = game.save.read(kTiendaFile)) {
    c = leer_tienda(*text, salt, g.objetos.maxObjetosE);
    // Yesterday's catalogue is dropped here and then treated like a missing file.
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
