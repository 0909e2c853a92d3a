// The shop panel played through the harness: the menu, buying within the purse, the stack and the 48 kinds,
// offers and themes, selling and today's double price, the held quantity buttons and the refuge extension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "items/shop_panel.hpp"
#include "items/shop_stock.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/item_table.hpp"
#include "shell/sound.hpp"
#include "shell/themes.hpp"
#include "support/scene.hpp"

namespace {

using qm::RanuraMochila;
using qm::Tienda;

// Plays the shop panel through a running game: a scripted stock is written to the save, the panel
// is opened, and taps walk its pages while the tests check the step, the purse, the backpack and
// the saved data. The constructor fixes the clock and gives 1000 coins, one item of id 2 and five
// small feeds. A test that needs its own purse, backpack or stock sets them before opening, since
// the panel reads the stock and the names as it starts. Opening stores the instance id, so later
// lookups can tell whether the panel still exists.
class ShopPanel : public test::Escena {
 protected:
  ShopPanel() : Escena(test::start_game({.clock = "2024-03-05 12:00", .lang = "en"}), 2, "tienda_") {
    t->enter_blank_room();
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    test::kira(g());
    g().ficha.monedero = 1000;
    poner({{2, 1}, {0, 5}});
  }
  /// Today's stock, as the shop will find it.
  void surtido(std::vector<int> articulos, std::vector<int> ofertas = {}, int doble = 22) {
    qm::CatalogoTienda c;
    // The date must equal the day of the clock in the constructor; a file of another day is thrown
    // away and a new stock drawn.
    c.fecha = 20240305;
    c.doble = doble;
    c.articulo = articulos;
    // Offers run parallel to the articles, one flag each; with none given, every article gets 0
    // and keeps its full price.
    c.oferta = ofertas.empty() ? std::vector<int>(articulos.size(), 0) : ofertas;
    // The hash is made with the salt the game itself uses, or the shop would refuse the file and
    // draw its own stock.
    game().save.write(qm::kTiendaFile, qm::escribir_tienda(c, game().settings.get("salt.shop")));
  }
  Tienda& abrir() {
    auto& s = t->engine().create<Tienda>(0, 0);
    id = s.id();
    t->advance(1);
    return s;
  }
  Tienda& panel() { return *t->engine().find_as<Tienda>(id); }
  bool abierto() { return t->engine().find_as<Tienda>(id) != nullptr; }
  /// From the menu into an entry's page.
  void entrar(int entrada) {
    // The first tap just selects the entry; the panel's right button then opens the page of the
    // selected one.
    pulsar(k().cell(entrada), 1);
    pulsar(k().panel_right_button());
  }
  /// Selects a position of the current list (turning pages as needed).
  void elegir(int pos) {
    while (panel().lista.pagina < pos / 4) pulsar(k().next_arrow(), 1);
    // Four cells to a page: position 5 is page 1, cell 1. Pages are turned forwards only, so a
    // position on an earlier page than the current one cannot be reached.
    pulsar(k().cell(pos % 4), 1);
    // A failed assertion leaves this helper but not the calling test, which goes on with the wrong
    // selection.
    ASSERT_EQ(panel().lista.sel, pos);
  }
  void mas() { pulsar(panel().mas(), 1); }
  void menos() { pulsar(panel().menos(), 1); }
  /// The game data as a new start would read it.
  std::unique_ptr<test::TestGame> recargar() {
    test::Options o;
    // A second game over the same save folder sees just what was written to disk, not what the
    // first one holds in memory.
    o.save_dir = t->save_dir();
    auto otra = test::start_game(o);
    qm::Album album;
    EXPECT_EQ(qm::cargar_datos(otra->game(), album), 1);
    return otra;
  }
  engine::InstanceId id = engine::noone;
};

TEST_F(ShopPanel, TheMenuLeadsToItsThreePagesAndBack) {
  surtido({0, 1, 4, 6, 5}, {}, 22);
  auto& s = abrir();
  EXPECT_EQ(s.paso, Tienda::kMenu);
  EXPECT_EQ(s.sel2, Tienda::kComprar);
  // Item 22 is the double-price item of the stock written above, and the menu shows it by name.
  EXPECT_EQ(s.nomdo, "Diamond");
  EXPECT_EQ(s.articulos.size(), 5u);
  foto("menu");
  pulsar(k().cell(Tienda::kVender), 1);
  EXPECT_EQ(s.sel2, Tienda::kVender);
  EXPECT_TRUE(sono(qm::sfx::kSelect));
  EXPECT_EQ(p().ok, 1);  // a selection leaves the gate open
  foto("menu_vender");
  struct Caso {
    int entrada, pagina;
  };
  for (Caso c : {Caso{Tienda::kComprar, Tienda::kLista}, Caso{Tienda::kVender, Tienda::kVenta},
                 Caso{Tienda::kAmpliacion, Tienda::kAmpliar}}) {
    entrar(c.entrada);
    EXPECT_EQ(s.paso, c.pagina);
    game().audio().clear_log();
    // The extension page goes back with the left button of its own layout, the two lists with the
    // one of the panel.
    pulsar(c.pagina == Tienda::kAmpliar ? k().left_button() : k().panel_left_button(), 1);
    EXPECT_EQ(s.paso, Tienda::kMenu);
    EXPECT_EQ(p().ok, 0);  // a page change holds the gate for a frame
    EXPECT_TRUE(sono(qm::sfx::kClose));
    EXPECT_EQ(s.sel2, c.entrada);
    // Gives the gate its frame to open again, or the next entry's tap would meet it closed.
    t->advance(1);
  }
  pulsar(k().panel_left_button(), 1);
  EXPECT_TRUE(sono(qm::sfx::kClose));
  // The panel is gone after this frame, so the checks below look it up by id and leave the
  // reference alone.
  t->advance(1);
  EXPECT_FALSE(abierto());
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().ok, 1);
}

TEST_F(ShopPanel, BuyingWithinThePurse) {
  surtido({0, 6});
  auto& s = abrir();
  entrar(Tienda::kComprar);
  EXPECT_EQ(s.lista.sel, 0);
  EXPECT_EQ(s.eninv, 5);
  foto("lista");
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, Tienda::kCantidad);
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(s.uds, 1);
  // Twelve feeds (960 coins) fit in the purse of 1000, a thirteenth wraps to 1.
  for (int i = 0; i < 11; ++i) mas();
  EXPECT_EQ(s.uds, 12);
  foto("cantidad");
  mas();
  EXPECT_EQ(s.uds, 1);
  // Minus wraps as well: below 1 comes the most that can be bought, here 12.
  menos();
  EXPECT_EQ(s.uds, 12);
  game().audio().clear_log();
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kComprado);
  EXPECT_TRUE(sono(qm::sfx::kOpen));
  EXPECT_TRUE(sono(qm::sfx::kCoins));
  // 1000 - 12 × 80 = 40 coins, and the five feeds held become 17.
  EXPECT_EQ(g().ficha.monedero, 40);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 17);
  EXPECT_EQ(p().importante, 1);
  foto("comprado");
  {
    // Read while the result page is still up: the purchase is saved at once, not when the page is
    // dismissed.
    auto otra = recargar();
    EXPECT_EQ(otra->globals().ficha.monedero, 40);
    EXPECT_EQ(qm::ob_cantidad(otra->globals().mochila, 0), 17);
  }
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kLista);
  EXPECT_EQ(p().importante, 0);
  // The list counts again after the purchase, and the quantity starts over at 1.
  EXPECT_EQ(s.eninv, 17);
  EXPECT_EQ(s.uds, 1);
  // 40 coins buy nothing more.
  EXPECT_FALSE(s.comprable());
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, Tienda::kLista);
  EXPECT_EQ(p().importante, 0);
  foto("lista_monedero");
}

TEST_F(ShopPanel, AStackStopsAt99) {
  // A purse this full leaves the stack as the one limit on the quantity.
  g().ficha.monedero = 100000;
  poner({{0, 97}});
  surtido({0});
  auto& s = abrir();
  entrar(Tienda::kComprar);
  pulsar(k().panel_right_button());
  mas();
  EXPECT_EQ(s.uds, 2);
  // With 97 held there is room for two; a third would make 100, so plus wraps from 2 to 1.
  mas();
  EXPECT_EQ(s.uds, 1);
  menos();
  EXPECT_EQ(s.uds, 2);
  pulsar(k().right_button());
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 99);
  pulsar(k().right_button());
  EXPECT_EQ(s.eninv, 99);
  EXPECT_FALSE(s.comprable());
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, Tienda::kLista);
  foto("lista_al_maximo");
}

TEST_F(ShopPanel, TheFortyEighthKindIsTheLast) {
  g().ficha.monedero = 100000;
  std::vector<RanuraMochila> slots;
  // Ids 50 to 96 give exactly 47 kinds, so item 50 is held while 0, 1 and 6 of the stock are new.
  for (int id = 50; slots.size() < 47; ++id) slots.push_back({static_cast<double>(id % 97), 1});
  poner(slots);
  surtido({0, 1, 6, 50});
  auto& s = abrir();
  entrar(Tienda::kComprar);
  EXPECT_TRUE(s.comprable());
  pulsar(k().panel_right_button());
  // The small feed takes the last free place and becomes the 48th kind.
  pulsar(k().right_button());
  EXPECT_EQ(g().mochila.n_objetos, 48);
  pulsar(k().right_button());
  // Every kind not held is refused now; one held still grows.
  for (int pos : {1, 2}) {
    elegir(pos);
    EXPECT_EQ(s.articulos[static_cast<std::size_t>(pos)].inv_full, 1);
    EXPECT_FALSE(s.comprable());
    pulsar(k().panel_right_button());
    EXPECT_EQ(s.paso, Tienda::kLista);
  }
  foto("lista_inv_max");
  // Position 0 was just bought and position 3 is item 50, held from the start; both stacks can
  // grow without a new place.
  for (int pos : {0, 3}) {
    elegir(pos);
    EXPECT_TRUE(s.comprable()) << pos;
  }
  EXPECT_EQ(g().mochila.n_objetos, 48);
}

TEST_F(ShopPanel, AnOfferIsHalfThePriceRoundedUp) {
  g().ficha.monedero = 100000;
  surtido({6, 14, 0}, {1, 1, 0});
  auto& s = abrir();
  EXPECT_EQ(s.articulos[0].pre, 105);    // 210
  // Half of 79999 is 39999.5, which goes up to 40000; an even price such as 210 halves exactly.
  EXPECT_EQ(s.articulos[1].pre, 40000);  // 79999
  EXPECT_EQ(s.articulos[2].pre, 80);
  entrar(Tienda::kComprar);
  elegir(1);
  foto("lista_oferta");
  pulsar(k().panel_right_button());
  pulsar(k().right_button());
  EXPECT_EQ(g().ficha.monedero, 60000);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 14), 1);
}

TEST_F(ShopPanel, AThemeIsShownOnTheRefugeOnlyWhileItsPageIsOpen) {
  g().ficha.monedero = 10000;
  poner({{90, 1}, {2, 1}, {1, 3}, {0, 8}});
  surtido({11, 2});
  // Draws the current theme first, so that the sprite kept below is the one a closed preview must
  // bring back.
  qm::aplicar_tema(g().capas, g().tema.tema, 0);
  const engine::SpriteId burbujas = g().capas.tema_fondo_b.sp;
  auto& s = abrir();
  entrar(Tienda::kComprar);
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, Tienda::kCantidad);
  EXPECT_NE(g().capas.tema_fondo_b.sp, burbujas);
  foto("cantidad_tema");
  // One of a theme, whatever plus and minus say.
  mas();
  menos();
  EXPECT_EQ(s.uds, 1);
  // Turning the purchase down has to undo the preview, which changed the refuge's own layers.
  pulsar(k().left_button());
  EXPECT_EQ(s.paso, Tienda::kLista);
  EXPECT_EQ(g().capas.tema_fondo_b.sp, burbujas);
  EXPECT_EQ(p().importante, 0);

  pulsar(k().panel_right_button());
  EXPECT_NE(g().capas.tema_fondo_b.sp, burbujas);
  pulsar(k().right_button());
  EXPECT_EQ(g().capas.tema_fondo_b.sp, burbujas);
  // Buying puts the theme in the backpack but does not wear it: the chosen theme stays 0 and the
  // old background returns.
  EXPECT_EQ(g().tema.tema, 0);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 11), 1);
  EXPECT_EQ(g().ficha.monedero, 6000);
  pulsar(k().right_button());
  // Held once, it is at its most; the Bubbles theme is held already.
  EXPECT_FALSE(s.comprable());
  elegir(1);
  EXPECT_FALSE(s.comprable());
}

TEST_F(ShopPanel, SellingPaysTheValueAndTodaysDoubleTwice) {
  poner({{2, 1}, {26, 1}, {0, 5}, {22, 3}});
  surtido({0}, {}, 22);
  auto& s = abrir();
  entrar(Tienda::kVender);
  EXPECT_EQ(s.paso, Tienda::kVenta);
  ASSERT_EQ(s.ventas.size(), 4u);
  // Newest first.
  EXPECT_EQ(s.ventas[0].onom, "Diamond");
  // The listed price already holds the day's doubling: two diamonds pay 12000000 further down.
  EXPECT_EQ(s.ventas[0].opre, 6000000);
  EXPECT_EQ(s.ventas[1].onom, "Feed S");
  EXPECT_EQ(s.ventas[1].opre, 5);
  foto("venta");
  // The artifact and the Bubbles theme are listed, never bought back.
  for (int pos : {2, 3}) {
    elegir(pos);
    EXPECT_EQ(s.ventas[static_cast<std::size_t>(pos)].oventa, 0);
    pulsar(k().panel_right_button());
    EXPECT_EQ(s.paso, Tienda::kVenta);
  }
  foto("venta_sin_valor");
  elegir(0);
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, Tienda::kCantidadVenta);
  // Choosing how many to sell does not raise the flag, unlike choosing how many to buy; the sold
  // page does.
  EXPECT_EQ(p().importante, 0);
  mas();
  mas();
  EXPECT_EQ(s.uds, 3);
  // Three are held, so plus goes from 3 back to 1, and minus from 1 to 3.
  mas();
  EXPECT_EQ(s.uds, 1);
  menos();
  EXPECT_EQ(s.uds, 3);
  menos();
  EXPECT_EQ(s.uds, 2);
  foto("cantidad_venta");
  // Kept before the sale, because the running total must grow by the takings and not be set to the
  // purse.
  const double total = g().ficha.total_obtained_coins;
  game().audio().clear_log();
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kVendido);
  EXPECT_TRUE(sono(qm::sfx::kCoins));
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(g().ficha.monedero, 12001000);
  EXPECT_EQ(g().ficha.total_obtained_coins, total + 12000000);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 22), 1);
  foto("vendido");
  EXPECT_EQ(recargar()->globals().ficha.monedero, 12001000);
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kVenta);
  EXPECT_EQ(p().importante, 0);
  // One diamond of three is left, so its entry stays in the list.
  EXPECT_EQ(s.ventas.size(), 4u);
}

TEST_F(ShopPanel, SellingTheLastListedItemMovesTheSelectionUpAndThePurseStopsAtItsCap) {
  g().ficha.monedero = 999999000;
  poner({{0, 2}, {22, 1}});
  // Item 5 is today's double and is not in the backpack, so both sales pay the plain value.
  surtido({0}, {}, 5);
  auto& s = abrir();
  entrar(Tienda::kVender);
  elegir(1);
  pulsar(k().panel_right_button());
  // One step down from 1 wraps to the whole stack, both feeds.
  menos();
  EXPECT_EQ(s.uds, 2);
  pulsar(k().right_button());
  pulsar(k().right_button());
  ASSERT_EQ(s.ventas.size(), 1u);
  // The sold entry was position 1 of two; the selection has to move to 0 or it would point past
  // the end of the list.
  EXPECT_EQ(s.lista.sel, 0);
  EXPECT_EQ(s.lista.pagina, 0);
  // Two feeds at 5 coins each.
  EXPECT_EQ(g().ficha.monedero, 999999010);
  pulsar(k().panel_right_button());
  pulsar(k().right_button());
  pulsar(k().right_button());
  // The purse had room for 989 coins more; the diamond is worth far more, and the sum is cut at
  // 999999999.
  EXPECT_EQ(g().ficha.monedero, 999999999);
  // Nothing left: nothing to sell, no crash.
  EXPECT_TRUE(s.ventas.empty());
  // -1 stands for no selection; the taps below must neither open a quantity page nor select an
  // empty cell.
  EXPECT_EQ(s.lista.sel, -1);
  foto("venta_vacia");
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, Tienda::kVenta);
  pulsar(k().cell(0), 1);
  EXPECT_EQ(s.lista.sel, -1);
}

TEST_F(ShopPanel, HoldingPlusCountsOnUntilTheTouchLetsGo) {
  g().ficha.monedero = 100000;
  surtido({0});
  auto& s = abrir();
  entrar(Tienda::kComprar);
  pulsar(k().panel_right_button());
  const auto [x, y] = test::centro(s.mas());
  // The press is kept down by hand, since the helper used elsewhere taps and lets go.
  t->press(x, y);
  t->advance(1);
  EXPECT_EQ(s.uds, 2);
  t->advance(30);
  EXPECT_EQ(s.uds, 2);  // not before a second
  // The touch has now lasted 66 frames, enough for the count to run on by itself past 4.
  t->advance(35);
  EXPECT_GT(s.uds, 4);
  const int antes = s.uds;
  t->release(x, y);
  t->advance(5);
  EXPECT_EQ(s.uds, antes);
  EXPECT_EQ(s.pulsado, 0);
}

TEST_F(ShopPanel, EachExtensionCostsMoreUpToTwelveSlots) {
  const double precios[] = {9000, 135000, 585000, 1575000, 3321000, 6039000, 9945000, 15255000, 22185000};
  double todo = 0;
  for (int m = 3; m < 12; ++m) {
    // The argument is the number of slots owned: 3 gives the first price, 9000, and 11 the last.
    EXPECT_EQ(Tienda::precio_ampliacion(m), precios[m - 3]) << m;
    todo += Tienda::precio_ampliacion(m);
  }
  // The running sums are 9000 times a fourth power: 9000, 144000 (× 16), 729000 (× 81), up to 9000
  // × 6561 for all nine.
  EXPECT_EQ(todo, 59049000);

  g().ficha.monedero = 10000;
  auto& s = abrir();
  EXPECT_EQ(s.amp_c, 9000);
  entrar(Tienda::kAmpliacion);
  foto("ampliar");
  game().audio().clear_log();
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kAmpliado);
  EXPECT_TRUE(sono(qm::sfx::kCoins));
  EXPECT_EQ(g().refugio.maxMascotas, 4);
  EXPECT_EQ(g().ficha.monedero, 1000);
  // The panel keeps the price of the next extension and renews it after each purchase.
  EXPECT_EQ(s.amp_c, 135000);
  EXPECT_EQ(p().importante, 1);
  foto("ampliado");
  EXPECT_EQ(recargar()->globals().refugio.maxMascotas, 4);
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kMenu);
  EXPECT_EQ(p().importante, 0);
  // Too few coins for the next.
  entrar(Tienda::kAmpliacion);
  foto("ampliar_monedero");
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kAmpliar);
  EXPECT_EQ(g().refugio.maxMascotas, 4);
  pulsar(k().left_button());

  g().refugio.maxMascotas = 11;
  // Exactly the price of the twelfth slot: a purse that just covers it is enough and ends at 0.
  g().ficha.monedero = 22185000;
  // The slots were changed behind the panel's back, so its kept price has to be set by hand to
  // match.
  s.amp_c = Tienda::precio_ampliacion(11);
  entrar(Tienda::kAmpliacion);
  pulsar(k().right_button());
  EXPECT_EQ(g().refugio.maxMascotas, 12);
  EXPECT_EQ(g().ficha.monedero, 0);
  pulsar(k().right_button());
  // At twelve the page says so and refuses, whatever the purse holds.
  g().ficha.monedero = 999999999;
  entrar(Tienda::kAmpliacion);
  foto("ampliar_maximo");
  pulsar(k().right_button());
  EXPECT_EQ(s.paso, Tienda::kAmpliar);
  EXPECT_EQ(g().refugio.maxMascotas, 12);
  EXPECT_EQ(g().ficha.monedero, 999999999);
}

TEST_F(ShopPanel, SpanishTexts) {
  g().config.qlang = 0;
  // The constructor filled the item table in English; it is filled again before the shop opens and
  // takes its names from it.
  qm::ob_start(g().objetos, 0, 0);
  surtido({0, 6}, {1, 0}, 22);
  auto& s = abrir();
  EXPECT_EQ(s.nomdo, "Diamante");
  EXPECT_EQ(s.articulos[0].nom, "Pienso pequeño");
  foto("menu_es");
  entrar(Tienda::kComprar);
  foto("lista_es");
  pulsar(k().panel_right_button());
  foto("cantidad_es");
}

}  // namespace
