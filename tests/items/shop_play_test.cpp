// A purchase played through the bar: open the shop, buy two small feeds, close; the header shows the purse
// meanwhile, the bar cannot close the shop in the middle, and the game data and the day's stock are kept.
#include <gtest/gtest.h>

#include "items/inventory.hpp"
#include "items/shop_panel.hpp"
#include "items/shop_stock.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/bar_fixture.hpp"
#include "shell/item_table.hpp"
#include "shell/sound.hpp"
#include "support/scene.hpp"

namespace {

struct ShopPlay : test::BarTest {
  void SetUp() override {
    BarTest::SetUp();
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    g().mochila = {};  // a new game's: the small feed ×8 among them
    g().ficha.monedero = 5000;
    put(0, test::criatura(0, 1, "KIRA"));
    enter();
  }
  qm::Controles k() { return test::controles(*t); }
  void tap_area(const qm::Area& a, int frames = 2) { test::pulsar(*t, a, frames); }
  qm::Tienda* shop() { return t->find<qm::Tienda>(); }
};

TEST_F(ShopPlay, TwoFeedsBoughtThroughTheBar) {
  tap_bar(tienda, 2);
  ASSERT_NE(shop(), nullptr);
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().avista, 0);
  EXPECT_TRUE(reloj().modo_monedero());
  EXPECT_EQ(reloj().texto_monedero(), "Coins:#5000");
  const std::vector<int> articulos = g().surtido.articulo;
  ASSERT_TRUE(t->game().save.exists(qm::kTiendaFile));
  shot("shop_menu");

  tap_area(k().panel_right_button());
  ASSERT_EQ(shop()->paso, qm::Tienda::kLista);
  // The small feed is the first article while no mission is completed.
  ASSERT_EQ(shop()->articulos[0].id, 0);
  const double precio = shop()->articulos[0].pre;
  tap_area(k().panel_right_button());
  ASSERT_EQ(shop()->paso, qm::Tienda::kCantidad);
  tap_area(shop()->mas(), 1);
  EXPECT_EQ(shop()->uds, 2);
  shot("shop_quantity");
  // Neither the bar nor the back key closes the shop now.
  tap_bar(tienda);
  t->key(engine::Key::Back);
  t->advance(1);
  ASSERT_NE(shop(), nullptr);
  tap_area(k().right_button());
  EXPECT_EQ(shop()->paso, qm::Tienda::kComprado);
  EXPECT_EQ(g().ficha.monedero, 5000 - 2 * precio);
  EXPECT_EQ(reloj().texto_monedero(), "Coins:#" + qm::qx_texto(5000 - 2 * precio));
  shot("shop_bought");
  tap_area(k().right_button());
  ASSERT_EQ(shop()->paso, qm::Tienda::kLista);

  clear_sounds();
  tap_bar(tienda, 2);
  EXPECT_EQ(shop(), nullptr);
  EXPECT_TRUE(heard(qm::sfx::kClose));
  EXPECT_FALSE(reloj().modo_monedero());
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().sel, engine::noone);

  // What the game data holds.
  test::Options o;
  o.save_dir = t->save_dir();
  auto otra = test::start_game(o);
  qm::Album album;
  ASSERT_EQ(qm::cargar_datos(otra->game(), album), 1);
  EXPECT_EQ(qm::ob_cantidad(otra->globals().mochila, 0), 10);
  EXPECT_EQ(otra->globals().ficha.monedero, 5000 - 2 * precio);

  // Opened again the same day, the stock is the same; the back key closes it from the menu.
  tap_bar(tienda, 2);
  ASSERT_NE(shop(), nullptr);
  EXPECT_EQ(g().surtido.articulo, articulos);
  EXPECT_EQ(shop()->articulos[0].pre, precio);
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(shop(), nullptr);
  EXPECT_EQ(p().vista, 0);
}

TEST_F(ShopPlay, AnotherPanelOrTheInboxReplacesTheShop) {
  tap_bar(tienda, 2);
  ASSERT_NE(shop(), nullptr);
  tap_bar(inventario, 2);
  EXPECT_EQ(shop(), nullptr);
  EXPECT_EQ(p().avista, 0);
  tap_bar(tienda, 2);
  ASSERT_NE(shop(), nullptr);
  tap_header(2);
  EXPECT_EQ(shop(), nullptr);
  EXPECT_EQ(p().avista, 0);
}

TEST_F(ShopPlay, AnExtensionShowsAnotherSlotInTheRefuge) {
  g().ficha.monedero = 9000;
  tap_bar(tienda, 2);
  tap_area(k().cell(2), 1);
  tap_area(k().panel_right_button());
  ASSERT_EQ(shop()->paso, qm::Tienda::kAmpliar);
  tap_area(k().right_button());
  EXPECT_EQ(g().refugio.maxMascotas, 4);
  EXPECT_EQ(g().ficha.monedero, 0);
  tap_area(k().right_button());
  tap_bar(tienda, 2);
  EXPECT_EQ(shop(), nullptr);
  shot("shop_extended_refuge");
}

}  // namespace
