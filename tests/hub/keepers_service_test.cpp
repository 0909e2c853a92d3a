// The keepers service in the hub: the list loaded once an opening, boarding the acting creature with its dialogs and
// files, the fee as time passes, picking up with the coins, and the refusals.
#include "hub/hub_fixture.hpp"

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "hub/hub_rules.hpp"
#include "hub/keepers.hpp"
#include "save/gamedata_file.hpp"
#include "save/keepers_file.hpp"
#include "shell/creature_figures.hpp"
#include "shell/naming_pads.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace {

using qm::hub::Game;

struct KeepersService : test::HubTest {
  // Loads the boarded list from disk. The loader also fills an album, which these tests have no
  // use for.
  qm::ListaCrias saved() {
    qm::ListaCrias l;
    qm::Album al;
    qm::Archivos a = qm::archivos(t->game());
    qm::cargar_crias(a, l, al, g().ficha.IDR);
    return l;
  }
  /// Boards a creature in the file, `minutos` ago.
  void board(const std::string& nombre, double minutos) {
    // Call this before opening the keepers page, since the page loads the file once and would miss
    // a later change. The entry is added to whatever is already saved, so several calls build up a
    // list.
    qm::ListaCrias l = saved();
    qm::FichaMascota m = test::criatura(3, 1, nombre);
    // Setting the boarding time back from the current clock is what produces the fee: 1440 minutes
    // ago gives 9800 coins.
    l.cria[static_cast<std::size_t>(l.crias)] = qm::hub::custodiar(m, qm::ahora_minutos(t->clock()) - minutos);
    l.crias += 1;
    qm::Archivos a = qm::archivos(t->game());
    qm::guardar_crias(a, l, g().ficha.IDR);
  }
  // Takes the hub through the loading step to the list. While the file loads, importante is 1;
  // once the list is up it is 0 again and the gate is open.
  Game& open_keepers() {
    Game& h = open_hub();
    choose_entry(qm::hub::kEntCuidadores, 1);
    EXPECT_EQ(h.paso, Game::kCargaCuidadores);
    EXPECT_EQ(p().importante, 1);
    hub_shot("keepers_loading");
    t->advance(3);
    EXPECT_EQ(h.paso, Game::kCuidadores);
    EXPECT_EQ(p().importante, 0);
    EXPECT_EQ(p().ok, 1);
    return h;
  }
};

// The acting creature is BRUNO in slot 1. Once he has left, CIRO moves down into that slot, so
// avista stays 1 but now means another creature.
TEST_F(KeepersService, BoardingTakesTheActingCreatureOutOfTheRefugeAndSavesBothFiles) {
  Game& h = open_keepers();
  EXPECT_EQ(h.maxP6, 1);
  EXPECT_EQ(h.lista.crias, 0);
  EXPECT_TRUE(reloj().modo_monedero());
  hub_shot("keepers_empty");
  tap_accept();
  ASSERT_EQ(h.paso, Game::kExplicaCuidadores);
  hub_shot("keepers_explanation");
  tap_right();
  ASSERT_EQ(h.paso, Game::kConfirmaCuidadores);
  EXPECT_EQ(p().importante, 1);
  ASSERT_NE(t->find<qm::MascotaP>(), nullptr);
  hub_shot("keepers_confirm");
  // Delete the game data file just before the confirmation, so finding it afterwards proves that
  // the boarding wrote it.
  t->save().remove(qm::kDatosFile);
  tap_right();
  ASSERT_EQ(h.paso, Game::kCustodiado);
  EXPECT_EQ(h.kien, "BRUNO");
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(g().refugio.mascotas, 2);
  EXPECT_EQ(g().refugio.slot[1].mas_nombre, "CIRO");
  EXPECT_EQ(p().avista, 1);
  EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  const qm::ListaCrias l = saved();
  ASSERT_EQ(l.crias, 1);
  EXPECT_EQ(l.cria[0].cmas_nombre, "BRUNO");
  EXPECT_EQ(l.cria[0].cfelicidad, 20);
  EXPECT_EQ(l.cria[0].ctime, qm::ahora_minutos(t->clock()));
  hub_shot("keepers_boarded");
  tap_right();
  EXPECT_EQ(h.paso, Game::kCuidadores);
  EXPECT_EQ(p().importante, 0);
  // Cell 0 belongs to the acting creature, so the boarded ones start at cell 1 while their fees
  // start at coste[0]. No time has passed, so the fee is the base of 5000.
  tap_cell(1);
  EXPECT_EQ(h.sel6, 1);
  EXPECT_EQ(h.coste[0], 5000);
  hub_shot("keepers_list_one");

  // The next boarding offers the creature now acting; the last one cannot board.
  tap_cell(0);
  tap_accept();
  tap_right();
  tap_right();
  EXPECT_EQ(h.kien, "CIRO");
  tap_right();
  EXPECT_EQ(g().refugio.mascotas, 1);
  // Forget the sounds of the earlier dialogs, or the check that no page opened would hear one of
  // those.
  clear_sounds();
  tap_cell(0);
  hub_shot("keepers_last_creature");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kCuidadores);
  EXPECT_FALSE(heard(qm::sfx::kOpen));
  // CIRO left from slot 1, the last one in use, so the acting slot had to fall back to the
  // creature that remains.
  EXPECT_EQ(p().avista, 0);
  EXPECT_EQ(g().refugio.slot[0].mas_nombre, "ALBA");
}

// A day's keep costs 5000 + 4800 = 9800. The purse starts one coin short, and the refused tap must
// not take anything from it.
TEST_F(KeepersService, TheFeeFollowsTheTimeKeptAndCoinsEqualToItPayForThePickup) {
  board("DORA", 1440);
  g().ficha.monedero = 9799;
  Game& h = open_keepers();
  ASSERT_EQ(h.lista.crias, 1);
  tap_cell(1);
  EXPECT_EQ(h.coste[0], 9800);
  hub_shot("keepers_coins_short");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kCuidadores) << "the coins are short";
  EXPECT_EQ(g().ficha.monedero, 9799);

  // Coins equal to the fee are accepted and the purse ends at exactly 0.
  g().ficha.monedero = 9800;
  clear_sounds();
  tap_accept();
  ASSERT_EQ(h.paso, Game::kRecogido);
  EXPECT_TRUE(heard(qm::sfx::kCoins));
  EXPECT_EQ(g().ficha.monedero, 0);
  EXPECT_EQ(g().refugio.mascotas, 4);
  const qm::FichaMascota& m = g().refugio.slot[3];
  EXPECT_EQ(m.mas_nombre, "DORA");
  EXPECT_EQ(m.HP, m.maxHP);
  EXPECT_EQ(m.cansancio, 10);
  EXPECT_EQ(m.salud, 75);
  EXPECT_EQ(p().avista, 3);
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(saved().crias, 0);
  hub_shot("keepers_fetched");
  // The Back key must not close this page. Its button is the way out, and it also releases
  // importante and lets the hub close.
  t->key(engine::Key::Back);
  t->advance(1);
  ASSERT_EQ(hub(), &h) << "nothing closes the fetched page but its button";
  tap_right(1);
  EXPECT_EQ(p().importante, 0);
  t->advance(1);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_EQ(p().vista, 3);
}

// The fee is the base of 5000 and the purse holds 100000, so the lack of room is the one reason
// left to refuse.
TEST_F(KeepersService, AFullRefugeRefusesThePickup) {
  board("DORA", 0);
  g().refugio.maxMascotas = 3;
  g().ficha.monedero = 100000;
  Game& h = open_keepers();
  tap_cell(1);
  hub_shot("keepers_refuge_full");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kCuidadores);
  EXPECT_EQ(h.lista.crias, 1);
}

// The acting creature's cell and 70 boarded ones make 71 cells, which at four a page need 18
// pages. The refusal shows as the page staying on the list instead of going to the explanation.
TEST_F(KeepersService, SeventyBoardedFillEighteenPagesAndRefuseAnother) {
  qm::ListaCrias l;
  for (int i = 0; i < qm::kMaxCrias; ++i)
    l.cria[static_cast<std::size_t>(i)] = qm::hub::custodiar(test::criatura(i % 70, 1, "K" + std::to_string(i)), 0);
  l.crias = qm::kMaxCrias;
  qm::Archivos a = qm::archivos(t->game());
  qm::guardar_crias(a, l, g().ficha.IDR);
  Game& h = open_keepers();
  EXPECT_EQ(h.maxP6, 18);
  hub_shot("keepers_seventy");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kCuidadores);
}

// The second visit skips the loading step and keeps the fee worked out at the first. By then 120
// minutes have passed, which would cost 5400 if it were worked out again, but the page still shows
// 5200. The selection does go back to cell 0.
TEST_F(KeepersService, ComingBackInTheSameOpeningKeepsTheListAndItsFees) {
  board("DORA", 60);
  Game& h = open_keepers();
  tap_cell(1);
  EXPECT_EQ(h.coste[0], 5200);
  tap_back();
  EXPECT_EQ(h.paso, Game::kPrincipal);
  t->clock().advance_minutes(60);
  choose_entry(qm::hub::kEntCuidadores);
  EXPECT_EQ(h.paso, Game::kCuidadores);
  EXPECT_EQ(h.sel6, 0);
  EXPECT_EQ(h.coste[0], 5200);
}

TEST_F(KeepersService, ADamagedKeepersFileGivesAnEmptyList) {
  // The main file and its backup are both damaged, so there is nothing to recover from and the
  // page has to open with an empty list.
  t->save().write("user/keepers", "garbage");
  t->save().write("user/keepers_bk", "garbage");
  Game& h = open_keepers();
  EXPECT_EQ(h.lista.crias, 0);
  EXPECT_EQ(h.maxP6, 1);
}

// The launch page has to read the acting slot afresh after a boarding. The slot number is still 1,
// so a name or figure kept from before would show BRUNO instead of CIRO.
TEST_F(KeepersService, AfterABoardingTheLaunchPageTakesTheCreatureNowActing) {
  Game& h = open_keepers();
  tap_accept();
  tap_right();
  tap_right();
  tap_right();
  tap_back();
  ASSERT_EQ(h.paso, Game::kPrincipal);
  choose_entry(qm::hub::kEntAventura);
  tap_accept();
  ASSERT_EQ(h.paso, Game::kLanzaMazmorra);
  t->advance(1);
  EXPECT_EQ(h.nomi, "Go with CIRO?");
  ASSERT_NE(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(t->find<qm::MascotaP>()->id_mascota, 1);
  EXPECT_EQ(g().refugio.slot[1].mas_nombre, "CIRO");
}

// Declining also has to remove the creature's figure and release importante, since both were set
// up for the question.
TEST_F(KeepersService, CancellingTheConfirmationChangesNothing) {
  Game& h = open_keepers();
  tap_accept();
  tap_right();
  ASSERT_EQ(h.paso, Game::kConfirmaCuidadores);
  tap_left();
  EXPECT_EQ(h.paso, Game::kCuidadores);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(g().refugio.mascotas, 3);
}

// A hatching egg becomes the acting creature, as the end of this test shows. If that happened
// while the question was open, the confirmation would take the slot of the egg and not BRUNO, so
// hatching has to wait.
TEST_F(KeepersService, AnEggReadyUnderTheConfirmationWaitsSoHireBoardsTheCreaturePicked) {
  put(3, test::huevo(4, 5));
  Game& h = open_keepers();
  tap_accept();
  tap_right();
  ASSERT_EQ(h.paso, Game::kConfirmaCuidadores);
  // The egg runs out of rubs while the question is up; care ticks pass, time enough to hatch and name.
  slot(3).frot = 0;
  // Twelve seconds of steps, counted through the room speed.
  t->advance(12 * t->engine().room_speed());
  EXPECT_EQ(t->find<qm::PonerNombre>(), nullptr);
  EXPECT_EQ(slot(3).nivel, -1);
  EXPECT_EQ(p().avista, 1);
  ASSERT_EQ(h.paso, Game::kConfirmaCuidadores);
  tap_right();
  EXPECT_EQ(h.kien, "BRUNO");
  ASSERT_EQ(g().refugio.mascotas, 3);
  EXPECT_EQ(saved().cria[0].cmas_nombre, "BRUNO");
  EXPECT_EQ(slot(2).nivel, -1) << "the egg moved down a slot";
  // Back on the refuge the egg hatches and its pad names it.
  tap_right();
  // The hub has to be closed before the egg may hatch. It is now in slot 2, since BRUNO's slot was
  // closed up.
  tap_bar(hub_button, 2);
  ASSERT_EQ(hub(), nullptr);
  t->advance(12 * t->engine().room_speed());
  EXPECT_NE(t->find<qm::PonerNombre>(), nullptr);
  EXPECT_EQ(p().avista, 2);
  EXPECT_EQ(slot(2).nivel, 1);
}

}  // namespace
