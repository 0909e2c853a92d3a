// The incubator page: newest egg first, pages of four, the full refuge, and the move of an egg into the refuge that
// saves both files, rebuilds the carousel and closes the hub on the moved egg.
#include "hub/hub_fixture.hpp"

#include "engine/engine.hpp"
#include "hub/hub_rules.hpp"
#include "save/incubator_file.hpp"
#include "shell/signals.hpp"

namespace {

using qm::hub::Game;

struct IncubatorPage : test::HubTest {
  // Fills the incubator in memory from the oldest egg to the newest. Since mfrot is 20 plus the
  // slot, it tells the eggs apart after a move, while the type wraps at 70 to stay within 0 to 69.
  void eggs(int n) {
    for (int i = 0; i < n; ++i) {
      qm::FichaHuevo& h = g().huevera.huevos[static_cast<std::size_t>(i)];
      h = {};
      h.mtipo = i % 70;
      h.mhambre = 60;
      h.msalud = 100;
      h.mmaxHP = h.mHP = 30;
      h.mfrot = 20 + i;
      h.maz_el = i % 2 ? "MIS" : "AGU";
      h.maz_piso = i;
    }
    g().huevera.huevera_n = n;
  }
  // The check is an EXPECT because an ASSERT returns without a value and cannot be used in a
  // function that returns a reference.
  Game& open_incubator() {
    Game& h = open_hub();
    choose_entry(qm::hub::kEntIncubadora);
    EXPECT_EQ(h.paso, Game::kIncubadora);
    return h;
  }
  // Reads the incubator back from its file into a fresh record, so a test can tell a saved change
  // from one made only in memory.
  qm::Huevera saved() {
    qm::Huevera h;
    qm::Archivos a = qm::archivos(t->game());
    qm::cargar_huevos(a, h, g().ficha.IDR);
    return h;
  }
};

// Going forward selects the first egg of the new page, index 4, and going back selects the last
// egg of the page before, index 3. The eleven taps lead from page 0 to page 11, where a further
// tap has no effect.
TEST_F(IncubatorPage, FortyEightEggsMakeTwelvePagesWithTheNewestFirst) {
  eggs(48);
  Game& h = open_incubator();
  EXPECT_EQ(h.maxP4, 12);
  EXPECT_EQ(h.sel4, 0);
  hub_shot("incubator_full");
  tap_next();
  EXPECT_EQ(h.sel4, 4);
  tap_previous();
  EXPECT_EQ(h.sel4, 3);
  for (int i = 0; i < 11; ++i) tap_next();
  EXPECT_EQ(h.pagina4, 11);
  tap_next();
  EXPECT_EQ(h.pagina4, 11);
  hub_shot("incubator_last_page");
}

// The second page holds indexes 4 and 5. Cell 1 selects 5, while cell 2 would be index 6 and
// leaves the selection where it was.
TEST_F(IncubatorPage, ACellPastTheLastEggChangesNothing) {
  eggs(6);
  Game& h = open_incubator();
  tap_next();
  tap_cell(1);
  EXPECT_EQ(h.sel4, 5);
  tap_cell(2);
  EXPECT_EQ(h.sel4, 5);
}

TEST_F(IncubatorPage, AFullRefugeKeepsTheEgg) {
  eggs(2);
  // The fixture's refuge holds three creatures, so a limit of three makes it full.
  g().refugio.maxMascotas = 3;
  Game& h = open_incubator();
  hub_shot("incubator_refuge_full");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kIncubadora);
  EXPECT_EQ(g().huevera.huevera_n, 2);
  EXPECT_EQ(g().refugio.mascotas, 3);
}

TEST_F(IncubatorPage, MovingTheOnlyEggEmptiesTheIncubatorAndShowsTheEggInTheRefuge) {
  eggs(1);
  open_incubator();
  hub_shot("incubator_one_egg");
  tap_accept(1);
  // The gate closes as soon as the move is made and opens again once the hub has gone, which the
  // checks after the two steps confirm.
  EXPECT_EQ(p().ok, 0);
  EXPECT_EQ(g().refugio.mascotas, 4);
  EXPECT_EQ(g().refugio.slot[3].nivel, -1);
  EXPECT_EQ(g().refugio.slot[3].frot, 20);
  EXPECT_EQ(g().huevera.huevera_n, 0);
  EXPECT_EQ(saved().huevera_n, 0);
  hub_shot("incubator_after_move");
  t->advance(2);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_EQ(p().vista, 3);
  EXPECT_EQ(p().avista, 3);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().sel, engine::noone);
  ASSERT_NE(figura(3), nullptr);
  EXPECT_EQ(figura(3)->x, 144) << "the carousel shows the moved egg";
}

TEST_F(IncubatorPage, MovingEggKRenumbersOnlyTheNewerOnes) {
  eggs(5);
  // Room for six keeps the full refuge from refusing the move.
  g().refugio.maxMascotas = 6;
  Game& h = open_incubator();
  // Egg number 3 is list index 2, slot 2.
  tap_cell(2);
  tap_accept(1);
  EXPECT_EQ(g().refugio.slot[3].frot, 22);
  const qm::Huevera s = saved();
  ASSERT_EQ(s.huevera_n, 4);
  // The slot that held 22 is closed up: the eggs with 20 and 21 stay in place, and those with 23
  // and 24 each come down by one.
  EXPECT_EQ(s.huevos[0].mfrot, 20);
  EXPECT_EQ(s.huevos[1].mfrot, 21);
  EXPECT_EQ(s.huevos[2].mfrot, 23);
  EXPECT_EQ(s.huevos[3].mfrot, 24);
  EXPECT_EQ(h.sel4, 2);
}

TEST_F(IncubatorPage, AnEmptyIncubatorOffersOnlyTheWayBack) {
  Game& h = open_incubator();
  hub_shot("incubator_empty");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kIncubadora);
  tap_back();
  EXPECT_EQ(h.paso, Game::kPrincipal);
}

}  // namespace
