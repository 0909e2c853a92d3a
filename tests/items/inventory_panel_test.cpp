// The inventory panel played through the harness: pages, the sort, giving items, artifacts, themes, the gate and
// the modal flag, and what reaches the game data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "items/inventory_panel.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/creature_figures.hpp"
#include "shell/item_table.hpp"
#include "shell/sound.hpp"
#include "shell/themes.hpp"
#include "support/scene.hpp"

namespace {

using qm::Inventario;
using qm::RanuraMochila;

// Plays the panel by pressing its buttons and stepping the game. The panel removes itself when it
// closes, so it is kept by id and looked up again; a reference from abrir() may only be used while
// abierto() is true.
class InventoryPanel : public test::Escena {
 protected:
  InventoryPanel() : Escena(test::start_game({.lang = "en"}), 1, "inventario_") {
    t->enter_blank_room();
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    test::kira(g());
    g().ficha.monedero = 1234;
  }
  std::vector<double> ids() {
    std::vector<double> out;
    for (int i = 0; i < g().mochila.n_objetos; ++i) out.push_back(g().mochila.ranura[static_cast<std::size_t>(i)].objeto);
    return out;
  }
  /// The item ids the list shows from the top, after the inventory's own cell.
  std::vector<double> lista() {
    // The list runs backwards through the bag: the last slot is shown first, at position 1.
    // slot_de() turns a position into a slot, and position 0 is the inventory's own cell.
    std::vector<double> out;
    for (int pos = 1; pos < static_cast<int>(panel().lista.size()); ++pos)
      out.push_back(g().mochila.ranura[static_cast<std::size_t>(panel().slot_de(pos))].objeto);
    return out;
  }
  Inventario& abrir() {
    auto& i = t->engine().create<Inventario>(0, 0);
    id = i.id();
    // Lets the new panel take a step before anything is pressed.
    t->advance(1);
    return i;
  }
  Inventario& panel() { return *t->engine().find_as<Inventario>(id); }
  bool abierto() { return t->engine().find_as<Inventario>(id) != nullptr; }
  /// Selects position `pos` (turning pages as needed) and presses the top right button.
  void elegir(int pos) {
    while (panel().paginas.pagina < pos / 4) pulsar(k().next_arrow());
    // Four cells to a page: position 5 is cell 1 of page 1.
    pulsar(k().cell(pos % 4));
    ASSERT_EQ(panel().paginas.sel, pos);
  }
  void usar(int pos) {
    elegir(pos);
    // The press is handled in one step and the panel changes state in the next, so two are needed
    // before paso can be checked.
    pulsar(k().panel_right_button(), 2);
  }
  engine::InstanceId id = engine::noone;
};

TEST_F(InventoryPanel, PagesOfFourBehindTheInventorysOwnCell) {
  struct Caso {
    int items, paginas;
  };
  // The inventory's own cell takes a place, so pages are items + 1 over 4, rounded up: 3 items
  // fill one page, 4 need a second, and 8 need a third.
  for (Caso c : {Caso{0, 1}, Caso{3, 1}, Caso{4, 2}, Caso{8, 3}}) {
    std::vector<RanuraMochila> s;
    for (int i = 0; i < c.items; ++i) s.push_back({static_cast<double>(22 + i), 1});
    poner(s);
    auto& i = abrir();
    EXPECT_EQ(i.paginas.maxP(), c.paginas) << c.items;
    EXPECT_EQ(i.paginas.sel, 0);
    EXPECT_EQ(i.lista[0].nombre, "Inventory");
    EXPECT_EQ(i.lista[0].desc, "You currently have got 1234 coins.");
    i.destroy();
    t->advance(1);
  }
}

TEST_F(InventoryPanel, ArrowsSelectTheFirstAndTheLastCellAndEmptyCellsDoNothing) {
  // Four items and the own cell make positions 0 to 4, so page 1 has a single filled cell.
  poner({{22, 1}, {23, 1}, {24, 1}, {25, 1}});
  auto& i = abrir();
  pulsar(k().next_arrow());
  EXPECT_EQ(i.paginas.pagina, 1);
  EXPECT_EQ(i.paginas.sel, 4);
  EXPECT_TRUE(sono(qm::sfx::kPage));
  game().audio().clear_log();
  pulsar(k().cell(1));  // no position 5
  EXPECT_EQ(i.paginas.sel, 4);
  EXPECT_FALSE(sono(qm::sfx::kSelect));
  pulsar(k().previous_arrow());
  EXPECT_EQ(i.paginas.pagina, 0);
  // Going back selects the last cell of the page, position 3, while going forward selected the
  // first.
  EXPECT_EQ(i.paginas.sel, 3);
  pulsar(k().cell(1));
  EXPECT_EQ(i.paginas.sel, 1);
  EXPECT_TRUE(sono(qm::sfx::kSelect));
  // The arrow keys turn without a sound.
  game().audio().clear_log();
  t->key(engine::Key::Right);
  t->advance(1);
  EXPECT_EQ(i.paginas.sel, 4);
  EXPECT_FALSE(sono(qm::sfx::kPage));
}

TEST_F(InventoryPanel, SortingPutsTheItemsInTypeOrder) {
  // A new game's inventory stays as it is.
  poner({{90, 1}, {2, 1}, {1, 3}, {0, 8}});
  auto& i = abrir();
  EXPECT_EQ(lista(), (std::vector<double>{0, 1, 2, 90}));
  pulsar(k().panel_right_button());
  EXPECT_EQ(ids(), (std::vector<double>{90, 2, 1, 0}));
  i.destroy();
  // A treasure and an artifact added after them.
  poner({{90, 1}, {2, 1}, {1, 3}, {0, 8}, {22, 2}, {26, 1}});
  g().tutorial.new_tutorial_morvel = 1;
  auto& j = abrir();
  // Shown from the last slot, the bag reads 26, 22, 0, ..., so the small feed is at position 3.
  // Sorting brings it to position 1, and the hint has to follow it.
  EXPECT_EQ(j.id_aviso, 3);
  pulsar(k().panel_right_button(), 2);
  EXPECT_EQ(ids(), (std::vector<double>{90, 2, 26, 22, 1, 0}));
  EXPECT_EQ(lista(), (std::vector<double>{0, 1, 22, 26, 2, 90}));
  // The selection stays; the hint still blinks on the small feed.
  EXPECT_EQ(j.paginas.sel, 0);
  EXPECT_EQ(j.paginas.maxP(), 2);
  EXPECT_EQ(j.id_aviso, 1);
}

TEST_F(InventoryPanel, GivingTheFeedThenClosingSaves) {
  poner({{90, 1}, {2, 1}, {1, 3}, {0, 8}});
  auto& i = abrir();
  pulsar(k().cell(1));
  pulsar(k().panel_right_button());
  // The bar is locked by the press itself, one step before the confirmation opens, so nothing else
  // can be opened in between.
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(i.paso, Inventario::kConfirma);
  EXPECT_NE(t->find<qm::MascotaP>(), nullptr);
  t->advance(1);
  foto("confirmacion_dar");
  pulsar(k().right_button(), 2);
  EXPECT_EQ(i.paso, Inventario::kResultado);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(p().importante, 1);  // the bar stays shut until the result is closed
  EXPECT_EQ(i.uso.usa_cab, "Yum!");
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 7);
  EXPECT_EQ(g().refugio.slot[0].comida, 0);
  foto("resultado");
  pulsar(k().right_button());
  EXPECT_EQ(p().importante, 0);
  // The press frees the bar at once, but the panel goes one step later.
  t->advance(1);
  EXPECT_FALSE(abierto());
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().ok, 1);

  // A second game on the same folder sees only what was written, so this shows that closing the
  // result saved the bag and the meal.
  test::Options o;
  o.save_dir = t->save_dir();
  auto otra = test::start_game(o);
  qm::Album album;
  ASSERT_EQ(qm::cargar_datos(otra->game(), album), 1);
  EXPECT_EQ(qm::ob_cantidad(otra->globals().mochila, 0), 7);
  EXPECT_EQ(otra->globals().refugio.slot[0].comida, 0);
}

TEST_F(InventoryPanel, ARefusalIsShownLikeASuccessAndKeepsTheUnit) {
  // Full enough to be refused. The panel does not test this beforehand: the refusal comes back
  // from the item and is shown in the result.
  g().refugio.slot[0].hambre = 199;
  poner({{0, 8}});
  auto& i = abrir();
  usar(1);
  pulsar(k().right_button());
  EXPECT_EQ(i.paso, Inventario::kResultado);
  EXPECT_EQ(i.uso.usa_txt, "Looks like it's not hungry...");
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 8);
}

TEST_F(InventoryPanel, CancellingAGiftGoesBackToTheList) {
  poner({{0, 8}});
  auto& i = abrir();
  usar(1);
  pulsar(k().left_button(), 2);
  EXPECT_EQ(i.paso, Inventario::kLista);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 8);
}

TEST_F(InventoryPanel, NothingIsGivenToAnEggOrToNoCreature) {
  // Shown in reverse: the artifact at position 1, the treasure at 2 and the feed at 3.
  poner({{0, 8}, {22, 1}, {26, 1}});
  // Turns the creature into an egg.
  g().refugio.slot[0].nivel = -1;
  auto& i = abrir();
  foto("lista");
  usar(3);  // the feed, to an egg
  EXPECT_EQ(i.paso, Inventario::kLista);
  EXPECT_EQ(p().importante, 0);
  usar(2);  // a treasure
  EXPECT_EQ(i.paso, Inventario::kLista);
  usar(1);  // an artifact works without a creature to act on
  EXPECT_EQ(i.paso, Inventario::kConfirma);
  pulsar(k().right_button(), 2);
  pulsar(k().right_button(), 2);
  EXPECT_FALSE(abierto());
  // Once the only creature has gone the acting slot is -1: nothing is given, nothing is read from slot -1.
  g().refugio.mascotas = 0;
  p().avista = -1;
  auto& j = abrir();
  usar(3);
  EXPECT_EQ(j.paso, Inventario::kLista);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 0), 8);
  foto("sin_criatura");
}

TEST_F(InventoryPanel, ArtifactsHaveBothSwitchesAndNoCancel) {
  poner({{31, 1}});
  auto& i = abrir();
  usar(1);
  EXPECT_EQ(i.paso, Inventario::kConfirma);
  foto("confirmacion_artefacto");
  // Right switches on and left, further down, switches off. Both lead to the result, so there is
  // no way back to the list from here.
  pulsar(k().right_button(), 2);
  EXPECT_EQ(i.paso, Inventario::kResultado);
  EXPECT_EQ(g().equipo.capa, 1);
  // Unlike after a feed, the bar is already free while the result is shown.
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(i.uso.usa_cab, "Enabled");
  pulsar(k().right_button(), 2);
  EXPECT_FALSE(abierto());
  auto& j = abrir();
  usar(1);
  pulsar(k().left_button(), 2);
  EXPECT_EQ(j.paso, Inventario::kResultado);
  EXPECT_EQ(g().equipo.capa, 0);
  EXPECT_EQ(j.uso.usa_cab, "Disabled");
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 31), 1);
}

TEST_F(InventoryPanel, ATriedThemeIsUndoneOnCancelAndKeptOnOK) {
  poner({{2, 1}, {3, 1}});
  // Draws the stored theme first, so that burbujas holds the background a cancel has to bring
  // back.
  qm::aplicar_tema(g().capas, g().tema.tema, 0);
  const engine::SpriteId burbujas = g().capas.tema_fondo_b.sp;
  auto& i = abrir();
  usar(1);  // the Hearts theme, id 1
  EXPECT_EQ(i.paso, Inventario::kConfirma);
  // Trying a theme changes only the layers; the stored id stays 0 until OK.
  EXPECT_NE(g().capas.tema_fondo_b.sp, burbujas);
  EXPECT_EQ(g().tema.tema, 0);
  foto("confirmacion_tema");
  pulsar(k().left_button(), 2);
  EXPECT_EQ(i.paso, Inventario::kLista);
  EXPECT_EQ(g().capas.tema_fondo_b.sp, burbujas);
  EXPECT_EQ(p().importante, 0);

  usar(1);
  pulsar(k().right_button(), 2);
  EXPECT_EQ(i.paso, Inventario::kLista);
  EXPECT_TRUE(abierto());
  EXPECT_EQ(g().tema.tema, 1);
  EXPECT_NE(g().capas.tema_fondo_b.sp, burbujas);
  EXPECT_EQ(p().importante, 0);
  // The panel is still open here, so the theme was saved by OK and not by closing.
  test::Options o;
  o.save_dir = t->save_dir();
  auto otra = test::start_game(o);
  qm::Album album;
  ASSERT_EQ(qm::cargar_datos(otra->game(), album), 1);
  EXPECT_EQ(otra->globals().tema.tema, 1);
}

TEST_F(InventoryPanel, TheNameCardClosesThePanelForTheRenamePad) {
  poner({{87, 2}});
  // A marker value, so that the reset to noone can be seen.
  p().sel = 777;
  auto& i = abrir();
  usar(1);
  pulsar(k().right_button());
  EXPECT_EQ(i.paso, Inventario::kCerrando);
  // The card is spent on OK, before a new name has been entered.
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 87), 1);
  t->advance(1);
  EXPECT_FALSE(abierto());
  EXPECT_EQ(p().sel, engine::noone);
  // An ordinary close leaves vista at 0; -1 here tells the two apart.
  EXPECT_EQ(p().vista, -1);
}

TEST_F(InventoryPanel, TheExitButtonClosesWithoutSaving) {
  poner({{0, 8}});
  abrir();
  pulsar(k().panel_left_button());
  EXPECT_TRUE(sono(qm::sfx::kClose));
  t->advance(1);
  EXPECT_FALSE(abierto());
  EXPECT_EQ(p().vista, 0);
  // Nothing in the setup saves, so the file would exist only if closing had written it.
  EXPECT_FALSE(game().save.exists(qm::kDatosFile));
}

}  // namespace
