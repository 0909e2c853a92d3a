// Every shop and inventory button that pays, grants, spends or saves, pressed twice in one frame (a tap with a
// secondary press, and two fast taps): it acts once, and the game data is written once.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "items/inventory_panel.hpp"
#include "items/shop_panel.hpp"
#include "items/shop_stock.hpp"
#include "save/gamedata_file.hpp"
#include "shell/item_table.hpp"
#include "shell/themes.hpp"
#include "support/presses.hpp"
#include "support/scene.hpp"

namespace {

using qm::Inventario;
using qm::Tienda;
using test::DosPulsaciones;

// Runs each entry of the botones() table through one parameterized test: preparar brings a panel
// to the page with the button, the button is pressed twice in one frame, and comprobar checks that
// the effect happened once. The number of game data writes is compared before and after the double
// press. The starting wallet, bag and shop stock come from the Paneles constructor, and the
// numbers expected in the table follow from them. A last test covers presses that are meant to act
// each time.
constexpr double kMonedas = 1000000;
// Feed is sold at the shop and given to a creature; 31 is an artifact; 11 and 3 are themes (3 wears theme 1).
constexpr int kPienso = 0, kArtefacto = 31, kTema = 11, kTemaGuardado = 3;

// The members are public because the lambdas in the button table reach them through a Paneles
// reference instead of being members themselves.
class Paneles : public test::Escena {
 public:
  Paneles() : Escena(test::start_game({.clock = "2024-03-05 12:00", .lang = "en"}), 2) {
    t->enter_blank_room();
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    test::kira(g());
    // ShopExtension relies on this 4: it expects 5 places afterwards, at the price worked out for
    // 4.
    g().refugio.maxMascotas = 4;
    g().ficha.monedero = kMonedas;
    // Slot order matters. The inventory lists from the last slot and its cells count from 1 here,
    // so cell 1 is the feed in slot 2, cell 2 the artifact in slot 1 and cell 3 the theme in slot
    // 0.
    poner({{static_cast<double>(kTemaGuardado), 1}, {static_cast<double>(kArtefacto), 1},
           {static_cast<double>(kPienso), 5}});
    qm::CatalogoTienda c;
    // The same day as the clock given above, written as a number. The order of the articles
    // matters too: the buttons below take article 0 as the feed and article 1 as the theme.
    c.fecha = 20240305;
    c.doble = 22;
    c.articulo = {kPienso, kTema};
    c.oferta = {0, 0};
    game().save.write(qm::kTiendaFile, qm::escribir_tienda(c, game().settings.get("salt.shop")));
  }

  Tienda& tienda() { return *t->find<Tienda>(); }
  Inventario& inventario() { return *t->find<Inventario>(); }
  void abrir_tienda(int entrada) {
    t->engine().create<Tienda>(0, 0);
    t->advance(1);
    // Picks the entry of the shop's menu and confirms it, so the caller starts on that entry's own
    // page.
    pulsar(k().cell(entrada));
    pulsar(k().panel_right_button());
  }
  /// The inventory at list position `pos` (the top of the list is the last slot), its confirmation up.
  void confirmar_en_inventario(int pos) {
    t->engine().create<Inventario>(0, 0);
    t->advance(1);
    pulsar(k().cell(pos));
    pulsar(k().panel_right_button(), 3);
    // A failed ASSERT leaves just this helper, not the test that called it; ActsOnce looks at
    // HasFailure() for that reason.
    ASSERT_EQ(inventario().paso, Inventario::kConfirma);
  }
  int pienso() { return qm::ob_cantidad(g().mochila, kPienso); }
  // Counts since the game started, so a test has to compare two readings.
  int escrituras() { return t->save().writes_of(qm::kDatosFile); }
};

/// One button: the panel brought to its page, the button, and what acting once leaves.
struct Boton {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* nombre;
  // Returns the button's area without pressing it: the double press must be the first one the
  // button gets.
  std::function<qm::Area(Paneles&)> preparar;
  std::function<void(Paneles&)> comprobar;
  /// The game data is written by the button.
  bool guarda = true;
};

const std::vector<Boton>& botones() {
  // A local static is built on the first call, so the table is ready whether test registration or
  // a test body asks first.
  static const std::vector<Boton> b = {
      {"ShopBuy",
       [](Paneles& f) {
         f.abrir_tienda(Tienda::kComprar);
         f.pulsar(f.k().panel_right_button());
         EXPECT_EQ(f.tienda().paso, Tienda::kCantidad);
         return f.k().right_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.tienda().paso, Tienda::kComprado);
         // From 5 to 6; a second purchase would show as 7 and as a second price taken from the
         // wallet.
         EXPECT_EQ(f.pienso(), 6);
         EXPECT_EQ(f.g().ficha.monedero, kMonedas - f.tienda().articulos[0].pre);
       }},
      {"ShopBuyTheTriedTheme",
       [](Paneles& f) {
         // Shop articles count from 0, unlike the inventory's cells: cell 1 is the second article,
         // the theme.
         f.abrir_tienda(Tienda::kComprar);
         f.pulsar(f.k().cell(1));
         f.pulsar(f.k().panel_right_button());
         EXPECT_EQ(f.tienda().paso, Tienda::kCantidad);
         return f.k().right_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.tienda().paso, Tienda::kComprado);
         EXPECT_EQ(qm::ob_cantidad(f.g().mochila, kTema), 1);
         EXPECT_EQ(f.g().ficha.monedero, kMonedas - f.tienda().articulos[1].pre);
       }},
      {"ShopSell",
       [](Paneles& f) {
         f.abrir_tienda(Tienda::kVender);
         // The sale list also starts from the last slot, so its first entry is the feed and no
         // cell needs tapping.
         EXPECT_EQ(f.tienda().ventas.at(0).slot, 2);
         f.pulsar(f.k().panel_right_button());
         EXPECT_EQ(f.tienda().paso, Tienda::kCantidadVenta);
         return f.k().right_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.tienda().paso, Tienda::kVendido);
         EXPECT_EQ(f.pienso(), 4);
         EXPECT_EQ(f.g().ficha.monedero, kMonedas + f.tienda().ventas[0].opre);
       }},
      {"ShopExtension",
       [](Paneles& f) {
         f.abrir_tienda(Tienda::kAmpliacion);
         EXPECT_EQ(f.tienda().paso, Tienda::kAmpliar);
         return f.k().right_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.tienda().paso, Tienda::kAmpliado);
         EXPECT_EQ(f.g().refugio.maxMascotas, 5);
         EXPECT_EQ(f.g().ficha.monedero, kMonedas - Tienda::precio_ampliacion(4));
       }},
      {"InventoryGive",
       [](Paneles& f) {
         f.confirmar_en_inventario(1);
         return f.k().right_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.inventario().paso, Inventario::kResultado);
         // Giving the feed takes one unit but writes nothing yet; the write comes with the result
         // page's button, checked by InventoryResultOk.
         EXPECT_EQ(f.pienso(), 4);
       },
       false},
      {"InventoryArtifactOn",
       [](Paneles& f) {
         f.confirmar_en_inventario(2);
         return f.k().right_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.inventario().paso, Inventario::kResultado);
         EXPECT_EQ(f.g().equipo.capa, 1);
         // Putting an artifact on does not use it up: it stays in the bag while capa marks it as
         // worn.
         EXPECT_EQ(qm::ob_cantidad(f.g().mochila, kArtefacto), 1);
       },
       false},
      {"InventoryArtifactOff",
       [](Paneles& f) {
         // Worn before the panel opens, so that the left button has something to take off.
         f.g().equipo.capa = 1;
         f.confirmar_en_inventario(2);
         return f.k().left_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.inventario().paso, Inventario::kResultado);
         EXPECT_EQ(f.g().equipo.capa, 0);
       },
       false},
      {"InventoryKeepTheme",
       [](Paneles& f) {
         f.confirmar_en_inventario(3);
         return f.k().right_button();
       },
       [](Paneles& f) {
         EXPECT_EQ(f.inventario().paso, Inventario::kLista);
         EXPECT_EQ(f.g().tema.tema, 1);
       }},
      {"InventoryResultOk",
       [](Paneles& f) {
         f.confirmar_en_inventario(1);
         // This single press gives the feed, 5 to 4. The button under test is the one on the
         // result page, and a second unit must not go with it.
         f.pulsar(f.k().right_button());
         EXPECT_EQ(f.inventario().paso, Inventario::kResultado);
         return f.k().right_button();
       },
       [](Paneles& f) {
         f.t->advance(1);
         EXPECT_EQ(f.t->find<Inventario>(), nullptr);
         EXPECT_EQ(f.pienso(), 4);
       }},
  };
  return b;
}

// The parameter is an index into botones() with the kind of double press. Plain Paneles stays
// usable by TEST_F.
class PanelesDosVeces : public Paneles,
                        public ::testing::WithParamInterface<std::tuple<std::size_t, DosPulsaciones>> {};

TEST_P(PanelesDosVeces, ActsOnce) {
  const Boton& b = botones()[std::get<0>(GetParam())];
  const qm::Area a = b.preparar(*this);
  // If the panel did not reach its page, the double press would land on something else and hide
  // the first error.
  if (HasFailure()) return;
  // Read after preparar, so writes made on the way to the button are not counted.
  const int antes = escrituras();
  test::dos_en_un_cuadro(*t, a, std::get<1>(GetParam()));
  b.comprobar(*this);
  EXPECT_EQ(escrituras() - antes, b.guarda ? 1 : 0) << "the game data is written once";
  // The gate opens again for the next real tap.
  t->advance(1);
  EXPECT_EQ(p().ok, 1);
}

// Nine buttons by two kinds of press give 18 tests, named after the button and the press.
INSTANTIATE_TEST_SUITE_P(
    Botones, PanelesDosVeces,
    ::testing::Combine(::testing::Range<std::size_t>(0, botones().size()),
                       ::testing::Values(DosPulsaciones::ToqueYSecundario, DosPulsaciones::DosToques)),
    [](const auto& info) {
      std::ostringstream os;
      os << botones()[std::get<0>(info.param)].nombre << "_" << std::get<1>(info.param);
      return os.str();
    });

// What needs no gate keeps acting per press: two purchases in a row both pay, two arrows in one frame turn twice.
TEST_F(Paneles, TwoPurchasesInARowBothPayAndTwoArrowsTurnTwice) {
  abrir_tienda(Tienda::kComprar);
  for (int vez = 0; vez < 2; ++vez) {
    // One round is three presses: open the quantity page, buy, dismiss the result. Two rounds take
    // the feed from 5 to 7.
    pulsar(k().panel_right_button());
    pulsar(k().right_button());
    pulsar(k().right_button());
  }
  EXPECT_EQ(pienso(), 7);

  // Nine kinds fill enough pages for two turns to end on page index 2.
  poner({{22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}});
  t->find<Tienda>()->destroy();
  t->engine().create<Inventario>(0, 0);
  t->advance(1);
  test::dos_en_un_cuadro(*t, k().next_arrow(), DosPulsaciones::DosToques);
  EXPECT_EQ(inventario().paginas.pagina, 2);
}

}  // namespace
