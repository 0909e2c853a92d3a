// The inventory routines: caps, the 48 kinds, removal, the default theme, diamonds, sales and purchases.
#include <gtest/gtest.h>

#include <vector>

#include "items/inventory.hpp"
#include "shell/achievements.hpp"
#include "shell/item_table.hpp"
#include "support/game_harness.hpp"

namespace {

using qm::Mochila;
using qm::RanuraMochila;

// Checks the bag routines directly, with no panel: a test lays out the slots with poner(), calls a
// qm:: function on the game and compares the slots, the wallet or the counters afterwards. The bag
// lives in the game's globals, so later calls in a test start from what earlier ones left until
// poner() or llenar() replaces it. The constructor loads the item table first, since caps and
// kinds are looked up by item id.
class Inventario : public ::testing::Test {
 protected:
  Inventario() : t(test::start_game()) { qm::ob_start(g().objetos, 1, 0); }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  void poner(std::vector<RanuraMochila> slots) {
    g().mochila = Mochila{};
    // n_objetos has to match the slots filled here, because slots() reads back exactly that many.
    g().mochila.n_objetos = static_cast<int>(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) g().mochila.ranura[i] = slots[i];
  }
  std::vector<RanuraMochila> slots() {
    std::vector<RanuraMochila> out;
    for (int i = 0; i < g().mochila.n_objetos; ++i) out.push_back(g().mochila.ranura[static_cast<std::size_t>(i)]);
    return out;
  }
  // 48 kinds: the items 53 down to 5, all but 22.
  void llenar() {
    std::vector<RanuraMochila> v;
    // The id falls on each pass, but 22 adds no entry: 53 down to 5 is 49 ids, less one gives 48.
    // Items 0 and 22 stay out, which leaves them free to be the new kind that finds no room.
    for (int id = 53; v.size() < 48; --id)
      if (id != 22) v.push_back({static_cast<double>(id), 1});
    poner(v);
  }
  std::unique_ptr<test::TestGame> t;
};

TEST_F(Inventario, StacksStopAtTheirCap) {
  poner({{0, 97}});
  // 97 + 5 would be 102; the stack stops at 99 and the call still returns 1 because something was
  // added. At 99 the next call returns 0.
  EXPECT_EQ(qm::ob_anadirM(game(), 0, 5), 1);
  EXPECT_EQ(qm::ob_cantidad(game(), 0), 99);
  EXPECT_EQ(qm::ob_anadirM(game(), 0, 1), 0);
  EXPECT_EQ(qm::ob_cantidad(game(), 0), 99);

  poner({{94, 8}});  // the protection star holds at most 10
  EXPECT_EQ(qm::ob_anadirM(game(), 94, 5), 1);
  EXPECT_EQ(qm::ob_cantidad(game(), 94), 10);

  poner({{11, 1}, {26, 1}});  // a theme and an artifact already held
  EXPECT_EQ(qm::ob_anadirM(game(), 11, 1), 0);
  EXPECT_EQ(qm::ob_anadirM(game(), 26, 1), 0);
  EXPECT_EQ(slots(), (std::vector<RanuraMochila>{{11, 1}, {26, 1}}));
}

TEST_F(Inventario, NewKindsGoLastAndStopAtFortyEight) {
  poner({{2, 1}, {1, 3}});
  EXPECT_EQ(qm::ob_anadirM(game(), 33, 2), 1);
  EXPECT_EQ(slots(), (std::vector<RanuraMochila>{{2, 1}, {1, 3}, {33, 2}}));

  llenar();
  EXPECT_EQ(qm::ob_anadirM(game(), 0, 1), 0);
  EXPECT_EQ(g().mochila.n_objetos, 48);
  EXPECT_EQ(qm::ob_cantidad(game(), 0), 0);
  EXPECT_EQ(qm::ob_anadirM(game(), 6, 4), 1);  // item 6 is held: it still grows
  EXPECT_EQ(qm::ob_cantidad(game(), 6), 5);

  // Ids and amounts from outside that are not items.
  poner({});
  // The ids fail in different ways: below the table, past its end, and between two items.
  for (double id : {-1.0, 97.0, 3.5}) EXPECT_EQ(qm::ob_anadirM(game(), id, 1), 0) << id;
  EXPECT_EQ(qm::ob_anadirM(game(), 0, 0), 0);
  EXPECT_EQ(g().mochila.n_objetos, 0);
}

TEST_F(Inventario, RemovalShiftsAndSparesTheDefaultTheme) {
  poner({{2, 1}, {1, 1}, {0, 8}});
  qm::restar_objeto(g().mochila, 1);
  EXPECT_EQ(slots(), (std::vector<RanuraMochila>{{2, 1}, {0, 8}}));
  // Slot 0 holds item 2, the default theme, so both removal routines leave it in place, even when
  // asked for 5 units.
  qm::restar_objeto(g().mochila, 0);
  qm::restar_objeto_ext(g().mochila, 0, 5);
  EXPECT_EQ(slots(), (std::vector<RanuraMochila>{{2, 1}, {0, 8}}));

  poner({{5, 2}, {0, 8}});
  // Asking for 3 of a stack of 2 empties the slot and closes the gap, with no negative count left
  // behind.
  qm::restar_objeto_ext(g().mochila, 0, 3);
  EXPECT_EQ(slots(), (std::vector<RanuraMochila>{{0, 8}}));
  qm::restar_objeto(g().mochila, 4);  // no such slot
  EXPECT_EQ(slots(), (std::vector<RanuraMochila>{{0, 8}}));
}

TEST_F(Inventario, DiamondsAreCountedAsAsked) {
  poner({{22, 98}});
  g().ficha.totalDiamonds = 100;
  EXPECT_EQ(qm::ob_anadirM(game(), 22, 5), 1);
  EXPECT_EQ(qm::ob_cantidad(game(), 22), 99);
  // The total grows by the 5 asked for although one diamond fitted, 98 to 99. The refused call
  // after it adds nothing.
  EXPECT_EQ(g().ficha.totalDiamonds, 105);
  EXPECT_EQ(qm::ob_anadirM(game(), 22, 1), 0);
  EXPECT_EQ(g().ficha.totalDiamonds, 105);
}

TEST_F(Inventario, DiamondAchievementsAndBoard) {
  qm::hvn_social_achievements_init(game());
  game().social.sign_in();
  t->advance(1);
  poner({});
  ASSERT_EQ(qm::ob_anadirM(game(), 22, 1), 1);
  EXPECT_EQ(g().logros.qx_achievements_got[58], 1);
  EXPECT_EQ(g().logros.qx_achievements_got[59], 0);
  EXPECT_EQ(game().social.score(g().logros.qx_leaderboard_ID[15]), 1);
  t->clock().advance_seconds(5);
  ASSERT_EQ(qm::ob_anadirM(game(), 22, 4), 1);
  EXPECT_EQ(g().logros.qx_achievements_got[59], 1);
}

TEST_F(Inventario, SaleAndPurchase) {
  poner({{23, 3}, {2, 1}});
  g().ficha.monedero = 999999990;
  g().ficha.total_obtained_coins = 1000;
  qm::ob_vender(game(), 0, 2, 1000000);
  // 2 units at 1000000 each would pass the wallet's limit, so it stops at 999999999, while the
  // lifetime total takes the full 2000000.
  EXPECT_EQ(g().ficha.monedero, 999999999);
  EXPECT_EQ(g().ficha.total_obtained_coins, 2001000);
  EXPECT_EQ(qm::ob_cantidad(game(), 23), 1);

  // The default theme is never sold, so nothing is paid for it.
  qm::ob_vender(game(), 1, 1, 500);
  EXPECT_EQ(qm::ob_cantidad(game(), 2), 1);
  EXPECT_EQ(g().ficha.total_obtained_coins, 2001000);

  g().ficha.monedero = 100;
  qm::ob_anadir(game(), 0, 2, 80);
  // The price is per unit: 2 x 80 = 160 against 100 coins, and the wallet stops at 0 instead of
  // going negative.
  EXPECT_EQ(g().ficha.monedero, 0);
  EXPECT_EQ(qm::ob_cantidad(game(), 0), 2);
  qm::ob_anadir(game(), 0, 98, 0);
  EXPECT_EQ(qm::ob_cantidad(game(), 0), 99);

  // A purchase never makes a 49th slot.
  llenar();
  g().ficha.monedero = 5000;
  // Item 0 is not among the 48 kinds held, so there is no stack to grow; the refused purchase must
  // leave the coins alone as well.
  qm::ob_anadir(game(), 0, 1, 80);
  EXPECT_EQ(g().mochila.n_objetos, 48);
  EXPECT_EQ(g().ficha.monedero, 5000);
}

}  // namespace
