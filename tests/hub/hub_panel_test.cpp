// The hub panel through the bar's Game button: what opening resets, the main page's cells, arrows and disabled
// entries, the four ways of closing, and the two hand-off notices.
#include "hub/hub_fixture.hpp"

#include "engine/engine.hpp"
#include "hub/code_screens.hpp"
#include "hub/hub_rules.hpp"
#include "items/inventory_panel.hpp"
#include "online/online_game.hpp"
#include "shell/first_run.hpp"
#include "shell/sound.hpp"

namespace {

using qm::hub::Game;

// Opens the hub from the bar and works its pages by taps. The fixture has the second creature on
// view, so vista is 1 before opening, -1 while a panel covers it and 1 again after closing, with
// avista keeping it meanwhile. p().ok is the gate: a closing tap sets it to 0 and it returns to 1
// when the panel goes. The reference from open_hub() is good only while the hub lives, so the
// tests ask hub() whether it is still there.
struct HubPanel : test::HubTest {};

TEST_F(HubPanel, OpeningResetsTheLastRunsFindsAndStartsOnTheFirstEntry) {
  auto& a = g().aventura;
  // Values other than 0, as a finished run leaves them, so that the reset can be seen.
  a.mon_ac = 900;
  a.hue_ac = 3;
  a.regalos = 4;
  a.tarjSenUsos = 2;
  a.pisoS = 0.4;
  // Set before opening, because the element of the day is worked out when the hub opens.
  g().mundo.semilla = 17;
  Game& h = open_hub();
  EXPECT_EQ(a.mon_ac, 0);
  EXPECT_EQ(a.hue_ac, 0);
  EXPECT_EQ(a.regalos, 0);
  EXPECT_EQ(a.tarjSenUsos, 0);
  EXPECT_EQ(a.pisoS, 0);
  EXPECT_EQ(h.paso, Game::kPrincipal);
  EXPECT_EQ(h.sel2, 0);
  EXPECT_EQ(h.pagina3, 0);
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().ok, 1);
  // 17 + 5 + 3 + 2024 = 2049, and 2049 mod 6 = 3: earth.
  EXPECT_EQ(g().jornada.dun_tipo, "TIE");
  EXPECT_EQ(h.elemento_hoy, 3);
  hub_shot("hub_main_page1");
}

TEST_F(HubPanel, TheAdventureEntryBlinksOnlyAtHintStep2) {
  for (int paso : {0, 1, 2, 3}) {
    g().tutorial.new_tutorial_morvel = paso;
    Game& h = open_hub();
    EXPECT_EQ(h.avisando_, paso == 2 ? 1 : 0) << paso;
    // The button also closes the hub. Without this tap the next open_hub() would close it instead
    // of opening a new one.
    tap_bar(hub_button, 2);
  }
}

TEST_F(HubPanel, CellsSelectAndTheArrowsTurnToTheFirstOrLastEntryOfTheOtherPage) {
  Game& h = open_hub();
  clear_sounds();
  tap_cell(2);
  EXPECT_EQ(h.sel2, 2);
  EXPECT_TRUE(heard(qm::sfx::kSelect));
  tap_previous();
  EXPECT_EQ(h.pagina3, 0) << "no page before the first";
  // Forgets the earlier sounds, so the page sound must come from this arrow.
  clear_sounds();
  tap_next();
  EXPECT_EQ(h.pagina3, 1);
  EXPECT_EQ(h.sel2, 4);
  EXPECT_TRUE(heard(qm::sfx::kPage));
  hub_shot("hub_main_page2");
  tap_next();
  EXPECT_EQ(h.pagina3, 1) << "no page after the second";
  tap_cell(3);
  // Cells count within the page: cell 3 of the second page is entry 4 + 3 = 7.
  EXPECT_EQ(h.sel2, 7);
  tap_previous();
  EXPECT_EQ(h.pagina3, 0);
  EXPECT_EQ(h.sel2, 3);
  EXPECT_EQ(h.paso, Game::kPrincipal);
}

TEST_F(HubPanel, ADisabledEntrysAcceptDoesNothingAndPlaysNothing) {
  // The egg takes slot 1, the one on view, so it is the acting creature when the hub opens.
  put(1, test::huevo(1, 40));
  Game& h = open_hub();
  struct Caso {
    const char* why;
    int entrada;
  };
  for (const Caso& c : {Caso{"the contest", qm::hub::kEntCompeticion}, Caso{"adventure with an egg", qm::hub::kEntAventura},
                        Caso{"giving an egg", qm::hub::kEntDarUSM}}) {
    clear_sounds();
    choose_entry(c.entrada);
    // A disabled entry can still be selected; only its accept is dead. Stopping here otherwise
    // makes sure that the accept was aimed at the right entry.
    ASSERT_EQ(h.sel2, c.entrada) << c.why;
    EXPECT_EQ(h.paso, Game::kPrincipal) << c.why;
    EXPECT_EQ(p().ok, 1) << c.why;
    EXPECT_FALSE(heard(qm::sfx::kOpen)) << c.why;
  }
  tap_previous();
  tap_cell(0);
  hub_shot("hub_main_egg");
}

TEST_F(HubPanel, TheExitButtonClosesOnTheNextFrameAndRestoresTheView) {
  open_hub();
  clear_sounds();
  // A single frame, to catch the state in between: the gate is shut and the panel is removed one
  // frame later.
  tap_back(1);
  EXPECT_EQ(p().ok, 0);
  EXPECT_TRUE(heard(qm::sfx::kClose));
  t->advance(1);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
}

TEST_F(HubPanel, TheBackKeyClosesTheWholeHubFromAnInnerPage) {
  Game& h = open_hub();
  choose_entry(qm::hub::kEntAventura);
  ASSERT_EQ(h.paso, Game::kAventuras);
  // The key does not step back to the main page as an inner page's own button might suggest; the
  // whole hub goes.
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
}

TEST_F(HubPanel, TheArrowKeysDoNothing) {
  Game& h = open_hub();
  t->key(engine::Key::Right);
  t->advance(1);
  EXPECT_EQ(h.pagina3, 0);
  EXPECT_EQ(h.sel2, 0);
}

TEST_F(HubPanel, TheInventoryReplacesTheHubAndClosingItShowsTheCreatureOnViewBefore) {
  open_hub();
  tap_bar(inventario, 2);
  EXPECT_EQ(hub(), nullptr);
  ASSERT_NE(t->find<qm::Inventario>(), nullptr);
  EXPECT_EQ(p().vista, -1);
  // vista is already -1 when the inventory opens. Storing it again would lose the 1, and closing
  // the inventory could not bring the creature back.
  EXPECT_EQ(p().avista, 1);
  tap_bar(inventario, 2);
  EXPECT_EQ(p().vista, 1);
}

TEST_F(HubPanel, TheTransferNoticeIsReadBeforeItHandsOverAndNothingLeadsBack) {
  Game& h = open_hub();
  clear_sounds();
  choose_entry(qm::hub::kEntTransfer);
  EXPECT_EQ(h.paso, Game::kAvisoTransfer);
  EXPECT_EQ(p().importante, 1);
  EXPECT_FALSE(heard(qm::sfx::kOpen));
  hub_shot("hub_transfer_reading");
  // Pressed too early, the button is ignored; the 30 frames further down let the reading time run
  // out.
  tap_right();
  EXPECT_EQ(h.paso, Game::kAvisoTransfer) << "the reading time";
  t->key(engine::Key::Back);
  t->advance(1);
  ASSERT_EQ(hub(), &h) << "the back key does nothing here";
  t->advance(30);
  hub_shot("hub_transfer_warning");
  tap_right(1);
  EXPECT_EQ(h.paso, Game::kEspera);
  EXPECT_EQ(p().ok, 0);
  hub_shot("hub_wait_page");
  t->key(engine::Key::Back);
  t->advance(1);
  // The back key is ignored on the wait page too, so a hand-over once begun can't be broken off.
  EXPECT_EQ(hub(), &h);
  t->advance(3);
  EXPECT_EQ(hub(), nullptr);
  // The online screen takes over, the creature still hidden, and hands the screen back when it closes.
  ASSERT_NE(t->find<qm::OnlineGame>(), nullptr);
  // importante stays 1 and the view hidden across the change of screens; both are restored only
  // when the online screen closes.
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(p().vista, -1);
  t->advance(1);
  EXPECT_EQ(p().ok, 1);
  // Its Exit, in the panels' top left place.
  tap_back();
  EXPECT_EQ(t->find<qm::OnlineGame>(), nullptr);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().vista, 1);
}

TEST_F(HubPanel, WithoutANetworkTheTransferEntryRefuses) {
  t->game().device.network = false;
  Game& h = open_hub();
  choose_entry(qm::hub::kEntTransfer);
  // Without a network the accept leaves the hub on its main page, and the notice never shows.
  EXPECT_EQ(h.paso, Game::kPrincipal);
  hub_shot("hub_transfer_offline");
}

TEST_F(HubPanel, TheCodesNoticeHandsOverToTheCodeScreen) {
  g().config.qlang = 0;
  Game& h = open_hub();
  // The 32 frames after the accept include the reading time, so the next tap acts at once.
  choose_entry(qm::hub::kEntCodigos, 32);
  EXPECT_EQ(h.paso, Game::kAvisoCodigos);
  hub_shot("hub_codes_notice_es");
  tap_right(1);
  EXPECT_EQ(h.paso, Game::kEspera);
  t->advance(4);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_NE(t->find<qm::GlimmetCode>(), nullptr);
  EXPECT_EQ(p().vista, -1) << "the code screen keeps the acting creature";
  // avista still holds 1, so the creature can be shown again after the code screen.
  EXPECT_EQ(p().avista, 1);
}

}  // namespace
