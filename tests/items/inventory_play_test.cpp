// A newcomer's first feed, played through the bar: open the inventory, give the small feed, close.
#include <gtest/gtest.h>

#include "items/inventory.hpp"
#include "items/inventory_panel.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/bar_fixture.hpp"
#include "shell/item_table.hpp"
#include "shell/naming_pads.hpp"
#include "support/scene.hpp"

namespace {

struct FirstFeed : test::BarTest {
  void SetUp() override {
    BarTest::SetUp();
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    g().mochila = {};  // a new game's: the device theme, the Bubbles theme, medicine, the small feed
    qm::FichaMascota m = test::criatura(0, 1, "KIRA");
    m.hambre = 60;
    put(0, m);
    // The first creature has just been named.
    g().tutorial.new_tutorial_morvel = 1;
    enter();
  }
  void tap_area(const qm::Area& a, int frames = 1) { test::pulsar(*t, a, frames); }
  qm::Controles k() { return test::controles(*t); }
};

TEST_F(FirstFeed, TheFeedGoesFromTheGameDataToTheCreature) {
  EXPECT_EQ(t->find<qm::Bot_Inventario>()->hint, 1);
  tap_bar(inventario, 2);
  auto* panel = t->find<qm::Inventario>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(p().avista, 0);
  EXPECT_EQ(p().vista, -1);
  // The list reads feed, medicine, Bubbles, the device theme; the feed's cell blinks.
  EXPECT_EQ(panel->id_aviso, 1);
  tap_area(k().cell(1));
  EXPECT_EQ(panel->elegida().nombre, "Feed S");
  shot("first_feed_list");
  tap_area(k().panel_right_button(), 2);
  EXPECT_EQ(panel->paso, qm::Inventario::kConfirma);
  // The bar cannot close the panel in the middle of a use.
  tap_bar(inventario);
  ASSERT_EQ(t->find<qm::Inventario>(), panel);
  tap_area(k().right_button(), 2);
  EXPECT_EQ(panel->paso, qm::Inventario::kResultado);
  EXPECT_EQ(t->find<qm::Bot_Game>()->hint, 1);
  EXPECT_EQ(t->find<qm::Bot_Inventario>()->hint, 0);
  shot("first_feed_result");
  tap_area(k().right_button(), 2);
  EXPECT_EQ(t->find<qm::Inventario>(), nullptr);
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().sel, engine::noone);
  EXPECT_EQ(slot(0).comida, 0);

  // What the game data holds after the close.
  test::Options o;
  o.save_dir = t->save_dir();
  auto otra = test::start_game(o);
  qm::Album album;
  ASSERT_EQ(qm::cargar_datos(otra->game(), album), 1);
  const qm::Globals& guardado = otra->globals();
  EXPECT_EQ(qm::ob_cantidad(guardado.mochila, 0), 7);
  EXPECT_EQ(guardado.refugio.slot[0].comida, 0);
  EXPECT_EQ(guardado.refugio.slot[0].hambre, 93);
  EXPECT_EQ(guardado.tutorial.new_tutorial_morvel, 2);

  // The refuge shows it eating.
  t->advance(60);
  ASSERT_NE(figura(0), nullptr);
  EXPECT_EQ(figura(0)->sprite, figura(0)->sp_comer);
}

TEST_F(FirstFeed, TheBackKeyClosesTheListWithoutSaving) {
  tap_bar(inventario, 2);
  ASSERT_NE(t->find<qm::Inventario>(), nullptr);
  t->game().save.remove(qm::kDatosFile);
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(t->find<qm::Inventario>(), nullptr);
  EXPECT_EQ(p().vista, 0);
  EXPECT_FALSE(t->game().save.exists(qm::kDatosFile));
}

TEST_F(FirstFeed, TheNameCardHandsOverToTheRenamePad) {
  qm::ob_anadirM(t->game(), 87, 1);
  tap_bar(inventario, 2);
  tap_area(k().cell(1));
  EXPECT_EQ(t->find<qm::Inventario>()->elegida().nombre, "Name Card");
  tap_area(k().panel_right_button(), 2);
  tap_area(k().right_button(), 2);
  EXPECT_EQ(t->find<qm::Inventario>(), nullptr);
  EXPECT_NE(t->find<qm::CambiarNombre>(), nullptr);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 87), 0);
  EXPECT_EQ(p().importante, 1);
}

TEST_F(FirstFeed, AfterThePassTookTheOnlyCreatureNothingActsOnSlotMinusOne) {
  slot(0).muerto = 1;
  qm::ob_anadirM(t->game(), 4, 1);
  tap_bar(inventario, 2);
  tap_area(k().cell(1));
  tap_area(k().panel_right_button(), 2);
  tap_area(k().right_button(), 2);
  EXPECT_EQ(t->find<qm::Inventario>()->uso.usa_cab, "Bon Voyage!");
  tap_area(k().right_button(), 3);
  EXPECT_EQ(g().refugio.mascotas, 0);
  EXPECT_EQ(p().avista, -1);
  // Opened again, the feed has no creature to go to.
  tap_bar(inventario, 2);
  auto* panel = t->find<qm::Inventario>();
  ASSERT_NE(panel, nullptr);
  tap_area(k().cell(1));
  EXPECT_EQ(panel->elegida().nombre, "Feed S");
  tap_area(k().panel_right_button(), 2);
  EXPECT_EQ(panel->paso, qm::Inventario::kLista);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 8);
}

}  // namespace
