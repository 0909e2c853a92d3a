// Tienda, the shop panel the bar's shop button opens: buying today's articles, selling what is held and
// extending the refuge, all for coins; while it stands the header shows the purse.
#pragma once
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "shell/templates.hpp"

namespace qm {

class Tienda final : public PlantillaPanel {
 public:
  /// The header shows the purse while the shop stands.
  bool muestra_monedero() const override { return true; }
  /// The pages, by their step (paso).
  enum Paso : int {
    kMenu = -1,
    kLista = 10, kCantidad = 11, kComprado = 12,
    kVenta = 20, kCantidadVenta = 21, kVendido = 22,
    kAmpliar = 30, kAmpliado = 31,
  };
  enum Timer : int {
    kTimerRepeticion = 2,  // a second after a tap on plus or minus: the held repeat may start
  };
  static_assert(timers_propios({kTimerRepeticion}));
  /// The menu's entries (sel2).
  static constexpr int kComprar = 0, kVender = 1, kAmpliacion = 2;
  /// Most refuge slots.
  static constexpr int kMaxRefugio = 12;

  /// One of today's articles.
  struct Articulo {
    int id = 0;
    std::string nom;
    std::string des;
    engine::SpriteId sp = engine::no_sprite;
    /// The unit price: half the row's, rounded up, on offer.
    double pre = 0;
    int cmax = 0;
    int ctipo = 0;
    int cid = -1;
    int oferta = 0;
    /// A kind not held while 48 kinds are.
    int inv_full = 0;
  };
  /// One position of the sell list: inventory slot n_objetos - 1 - j at position j.
  struct Venta {
    int slot = 0;
    std::string onom;
    std::string odes;
    engine::SpriteId osp = engine::no_sprite;
    /// The row's sale price, twice that for today's double-price item.
    double opre = 0;
    int oventa = 0;
  };

  int sel2 = kComprar;
  std::vector<Articulo> articulos;
  std::vector<Venta> ventas;
  /// The current list's page and selection (the buy list or the sell list).
  PagedList lista;
  /// Units held of the selected article.
  int eninv = 0;
  /// The quantity of a quantity page.
  int uds = 0;
  /// The held repeat of the plus and minus buttons runs on the buy, resp. sell, quantity page.
  int pulsado = 0, pulsado2 = 0;
  std::vector<int> oferta;
  int doble = -1;
  std::string nomdo;
  /// The price of the next refuge slot.
  double amp_c = 0;

  /// The next slot's price at capacity m: 9000 × ((m − 2)⁴ − (m − 3)⁴).
  static double precio_ampliacion(int m);

  void on_timer(int n) override;
  void on_global_held() override;
  void on_global_release() override;
  void on_draw(engine::Canvas& c) override;
  void on_destroy() override;

  /// Whether the selected article can be bought now.
  bool comprable() const;
  /// The plus and minus areas of the current quantity page.
  Area mas() const;
  Area menos() const;

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;

 private:
  void pagina(int p);
  void abrir_lista();
  void abrir_venta();
  void construir_ventas();
  void tomar_inventario();
  void pulsar_menu();
  void pulsar_lista();
  void pulsar_cantidad();
  void pulsar_venta();
  void pulsar_cantidad_venta();
  void pulsar_ampliar();
  /// Steps the quantity by one either way; `sonido` for a tap, not for the held repeat.
  void sumar(bool sonido);
  void restar(bool sonido);
  void armar_repeticion();
  /// The largest quantity of the selected article the purse and the stack allow.
  int maximo_compra() const;
  int unidades_venta() const;
  void probar_tema(int id);
  void quitar_tema();
  const Articulo* articulo_elegido() const;
  const Venta* venta_elegida() const;

  void dibujar_menu(engine::Canvas& c);
  void dibujar_lista(engine::Canvas& c);
  void dibujar_cantidad(engine::Canvas& c);
  void dibujar_comprado(engine::Canvas& c);
  void dibujar_venta(engine::Canvas& c);
  void dibujar_cantidad_venta(engine::Canvas& c);
  void dibujar_vendido(engine::Canvas& c);
  void dibujar_ampliar(engine::Canvas& c);
  void dibujar_ampliado(engine::Canvas& c);
  void dibujar_celdas(engine::Canvas& c, const std::vector<engine::SpriteId>& iconos, int elegido, int primero);
  void dibujar_flechas(engine::Canvas& c);

  /// Whether the theme of an article is on show on the refuge.
  bool probando_ = false;
};

}  // namespace qm
