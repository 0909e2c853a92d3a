// The spawn tables of the daily dungeon.
#include "dungeon/spawn_tables.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "data/egg_spawn_table.hpp"
#include "data/enemy_spawn_table.hpp"
#include "data/item_spawn_table.hpp"
#include "data/item_table.hpp"
#include "items/inventory.hpp"
#include "platform/checked_number.hpp"
#include "platform/random.hpp"

namespace qm {

namespace {

// Appends the rows, then turns the weights into shares.
class Constructor {
 public:
  void fila(int id, double peso) {
    t_.id.push_back(id);
    t_.p.push_back(peso);
  }
  // Divides each weight by the sum: weights 3 and 1 become 0.75 and 0.25. A sum of 0 skips the
  // division. The table is moved out, so this is the last call on a Constructor.
  TablaReparto cerrar() {
    double suma = 0;
    for (double p : t_.p) suma += p;
    if (suma > 0)
      for (double& p : t_.p) p /= suma;
    return std::move(t_);
  }

 private:
  TablaReparto t_;
};

}  // namespace

EntradaReparto entrada_reparto(const Globals& g, double f) {
  EntradaReparto e;
  e.v.f = f;
  e.v.M = g.progreso.misiones_c;
  e.v.Z = g.ficha.qzone;
  e.v.D = ob_cantidad(g.mochila, data::kObjetoDiamante);
  e.v.F = g.guardado.totalFormas;
  e.v.R = g.ficha.rescates;
  const int a = g.pantalla.avista;
  // Without an acting creature in a filled slot, L keeps its default of 1.
  if (a >= 0 && a < g.refugio.mascotas && a < Refugio::max_slots) e.L = g.refugio.slot[static_cast<std::size_t>(a)].nv;
  return e;
}

// With shares 0.5, 0.3 and 0.2, a draw of 0.6 passes the first row (0.6 > 0.5) and stops at the
// second, where the sum is 0.8. An empty table gives -1 and uses up no draw.
int elegir_reparto(const TablaReparto& t, platform::Random& rnd) {
  if (t.id.empty()) return -1;
  const double r = rnd.real(1000) / 1000;
  std::size_t fila = 0;
  double suma = t.p[0];
  while (r > suma && fila + 1 < t.id.size()) {
    ++fila;
    suma += t.p[fila];
  }
  return t.id[fila];
}

TablaReparto probab_huevos(const std::string& elemento, const EntradaReparto& e) {
  Constructor c;
  for (const data::FilaHuevo& f : data::egg_rows_common())
    if (f.cond(e.v)) c.fila(f.kind, f.peso(e.v));
  bool propio = false;
  for (const data::FilaHuevo& f : data::egg_rows_elements()) {
    if (elemento != f.elemento) continue;
    // Set before the condition is tested: an element that has rows of its own never falls back to
    // the general ones, even if every condition fails.
    propio = true;
    if (f.cond(e.v)) c.fila(f.kind, f.peso(e.v));
  }
  if (!propio)
    for (const data::FilaHuevo& f : data::egg_rows_other()) c.fila(f.kind, f.peso(e.v));
  const data::FilaHuevo& p15 = data::egg_row_floor15();
  if (p15.cond(e.v)) c.fila(p15.kind, p15.peso(e.v));
  return c.cerrar();
}

TablaReparto probab_objetos(const std::string& elemento, const EntradaReparto& e) {
  Constructor c;
  for (const data::FilaObjetoReparto& f : data::item_rows_common()) c.fila(f.item, f.peso(e.v));
  for (const data::FilaObjetoReparto& f : data::item_rows_elements())
    if (elemento == f.elemento) c.fila(f.item, f.peso(e.v));
  return c.cerrar();
}

int banda_enemigos(double f, double L) {
  // h = f/45 + L/150, in whole numbers so that a value on a bound is exact: 5h = (150 f + 45 L) / 1350.
  const double n = 150 * std::round(f) + 45 * std::round(L);
  return platform::to_int(std::floor(n / 1350), 0, 4);
}

TablaReparto lista_enemigos(const std::string& elemento, const EntradaReparto& e) {
  Constructor c;
  const data::FilaEnemigo& primera = data::enemy_row_first();
  c.fila(primera.kind, primera.peso);
  // Whether the element has a decoy row also decides the rest of the list: with one, the rows of
  // the element's band follow; without one, the general rows do.
  if (const data::FilaEnemigo* s = data::enemy_decoy(elemento)) {
    c.fila(s->kind, s->peso);
    for (const data::FilaEnemigo& f : data::enemy_rows(elemento, banda_enemigos(e.v.f, e.L))) c.fila(f.kind, f.peso);
  } else {
    for (const data::FilaEnemigo& f : data::enemy_rows_other()) c.fila(f.kind, f.peso);
  }
  return c.cerrar();
}

int get_enemigo(const std::string& elemento, const EntradaReparto& e, platform::Random& rnd) {
  return elegir_reparto(lista_enemigos(elemento, e), rnd);
}

}  // namespace qm
