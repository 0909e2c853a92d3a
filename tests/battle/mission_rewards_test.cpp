// A mission's end: the score from its two requirements, the tier granted (item, coins or egg, with the page of
// no room), the completion recorded with the notices of a first one, the hand-over home, and the next mission
// the hub then offers.
#include <gtest/gtest.h>

#include "battle/mission_rewards.hpp"
#include "battle/run_dialogs_fixture.hpp"
#include "data/mission_table.hpp"
#include "dungeon/mission_controller.hpp"
#include "hub/hub_fixture.hpp"
#include "hub/hub_rules.hpp"
#include "items/inventory.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace {

// Fills three fields and leaves the rest at what DatosPuntuacion starts with, so a case that
// depends on level, minutes or slots has to set them itself through con.
qm::DatosPuntuacion datos(const char* sala, const char* elemento, double p_usadas = 0) {
  qm::DatosPuntuacion d;
  d.sala = sala;
  d.elemento = elemento;
  d.p_usadas = p_usadas;
  return d;
}

TEST(MissionScore, EachFinalRoomWeighsItsTwoRequirements) {
  struct Caso {
    const char* nombre;
    qm::DatosPuntuacion d;
    int bonif;
  };
  // Takes the data by value, changes that copy and returns it, which lets a table row be written
  // as a single expression.
  auto con = [](qm::DatosPuntuacion d, auto cambio) {
    cambio(d);
    return d;
  };
  // The rows show how the two requirements add up. In mission 19 the slots alone give 2, the forms
  // alone give 1, and both give 3. Neighbouring rows pin the limits: level 15 passes and 16 does
  // not, 19 minutes pass and 20 do not, 176 forms pass and 175 do not. Moving a limit by one
  // breaks a row here.
  const Caso casos[] = {
      {"mission 4, an earth creature", datos("Mision4", "TIE"), 3},
      {"mission 4, neither fire nor earth", datos("Mision4", "LUZ"), 2},
      {"mission 4, a fire creature", datos("Mision4", "FUE"), 0},
      {"mission 1, no potion and wind", datos("Mision1", "VIE"), 3},
      {"mission 1, a potion: Gold alone", datos("Mision1", "VIE", 1), 1},
      {"mission 2, kind 4 at level 15", con(datos("Mision2", "OSC"), [](auto& d) { d.tipo = 4, d.nv = 15; }), 3},
      {"mission 2, kind 4 at level 16", con(datos("Mision2", "OSC"), [](auto& d) { d.tipo = 4, d.nv = 16; }), 2},
      {"mission 9 in 19 minutes", con(datos("Mision9", "AGU"), [](auto& d) { d.minutos = 19; }), 2},
      {"mission 9 in 20 minutes", con(datos("Mision9", "AGU"), [](auto& d) { d.minutos = 20; }), 0},
      {"mission 6 with a vitamin", con(datos("Mision6", "AGU"), [](auto& d) { d.b_usados = 1; }), 0},
      {"mission 10 with 6 potions, no vitamin", datos("Mision10", "AGU", 6), 3},
      {"mission 18, soul", datos("Mision18", "ALM"), 2},
      {"mission 18, water", datos("Mision18", "AGU"), 3},
      {"the Final Rescue before its egg", datos("Rescate3", "AGU"), 3},
      {"the Final Rescue after its egg", con(datos("Rescate3", "AGU"), [](auto& d) { d.final_mision_egg_got = 1; }), 0},
      {"mission 19, every slot and 176 forms",
       con(datos("Mision19", "AGU"), [](auto& d) { d.maxMascotas = 12, d.totalFormas = 176; }), 3},
      {"mission 19 once its egg was received",
       con(datos("Mision19", "AGU"),
           [](auto& d) { d.maxMascotas = 12, d.totalFormas = 200, d.final_mision_egg_got_ultimate = 1; }),
       2},
      {"mission 19, 175 forms", con(datos("Mision19", "AGU"), [](auto& d) { d.maxMascotas = 12, d.totalFormas = 175; }),
       2},
      {"mission 19 without every slot", con(datos("Mision19", "AGU"), [](auto& d) { d.totalFormas = 200; }), 1},
      {"a room that ends no mission", datos("Mision3_2", "AGU"), 0},
  };
  // The row's name goes into the message because all rows share this line, and a failure would
  // otherwise not tell which one broke.
  for (const Caso& c : casos) EXPECT_EQ(qm::puntuar_mision(c.d), c.bonif) << c.nombre;
  // Scores 0 and 1 share the lowest tier, so meeting the lighter requirement alone wins no more
  // than meeting none.
  for (auto [bonif, tier] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}}) EXPECT_EQ(qm::tier_ganado(bonif), tier);
}

struct Rewards : test::DialogTest {
  qm::CTRL_Misiones& ctrl() { return *t->find<qm::CTRL_Misiones>(); }
  /// The last enemy of the mission's last room beaten: the end notice, then its View.
  qm::Recompensas& terminar(const std::string& sala) {
    // The mission has to be set with mision() before this call, as the tests do: entering the room
    // leaves the reward tiers to that step.
    enter(sala, 3);
    t->engine().destroy_all<qm::Enemigo>();
    g().encuentro.porderrotar = -1;
    qm::FinMision& fin = abrir<qm::FinMision>();
    shot("mission_end");
    // The notice is gone after this press, so its reference must not be used again; the next line
    // looks it up by type instead.
    aceptar(fin, 2);
    EXPECT_EQ(t->find<qm::FinMision>(), nullptr);
    return dialogo<qm::Recompensas>();
  }
  /// The rescue-centre notices of the inbox, newest first.
  std::vector<double> avisos() {
    // Follows the inbox order and turns a message id into its notice number. An id with no entry
    // comes out as -1, so a lost record fails the comparison instead of being skipped.
    std::vector<double> out;
    const qm::BuzonMensajes& b = g().buzon;
    for (double id : b.vpt_messages) out.push_back(b.messages_map.value(qm::qx_key("message_localid_", id), -1.0));
    return out;
  }
  /// Fills the inventory with 48 kinds, none of them item 13.
  void mochila_llena() {
    g().mochila.n_objetos = 48;
    // Slots 0 to 12 hold kinds 0 to 12, and slot 13 onwards hold the kind one higher: slot 13 has
    // kind 14 and slot 47 has kind 48. Leaving 13 out matters because that is mission 1's Silver
    // reward, which could otherwise join a stack already there.
    for (int i = 0; i < 48; ++i) g().mochila.ranura[static_cast<std::size_t>(i)] = {i < 13 ? i : i + 1.0, 1};
  }
};

TEST_F(Rewards, MissionOneWithoutPotionsWinsSilverAndIsRecorded) {
  mision(1);
  ya_conseguidos({4});
  qm::Recompensas& r = terminar("Mision1");
  EXPECT_EQ(r.bonif, 2) << "an earth creature: no potion but not wind";
  // A score of 2 gives tier 1, the middle one, whose row holds item 13.
  EXPECT_EQ(r.opcion, 1);
  EXPECT_EQ(r.tipo_re, 0);
  EXPECT_EQ(r.recompensa, 13);
  EXPECT_EQ(r.reward_success_state, 1);
  // Checked before the OK is pressed, which shows that the grant belongs to the page's opening and
  // not to its button.
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 13), 2) << "granted before anything shows";
  EXPECT_EQ(p().importante, 1);
  shot("mission_reward");
  callar();
  aceptar(r, 1);
  EXPECT_TRUE(oido(qm::sfx::kOpen));
  // One frame after the press the completion and its notice are in place; the room changes in the
  // two frames that follow.
  t->advance(1);
  EXPECT_EQ(g().progreso.misiones_c, 1);
  EXPECT_EQ(g().progreso.segunda[0], 1);
  EXPECT_EQ(avisos(), std::vector<double>{15}) << "a new mission is ready";
  EXPECT_EQ(g().ficha.avisos, 1);
  t->advance(2);
  EXPECT_TRUE(t->engine().room_is("room0"));
  EXPECT_EQ(p().importante, 0);
  // Starts a second game on the same folder, so these values can come from nothing but the files
  // written.
  const auto otro = reiniciar();
  EXPECT_EQ(otro->globals().progreso.misiones_c, 1);
  EXPECT_EQ(otro->globals().progreso.segunda[0], 1);
  EXPECT_EQ(qm::ob_cantidad(otro->globals().mochila, 13), 2);
}

TEST_F(Rewards, AnItemWithNoRoomShowsTheSorryPageAndTheCompletionStillCounts) {
  // The bag is filled before the mission ends, because the reward is tried as soon as its page
  // opens.
  mochila_llena();
  mision(1);
  qm::Recompensas& r = terminar("Mision1");
  EXPECT_EQ(r.reward_success_state, 0);
  callar();
  // With no room the first OK turns to the sorry page instead of leaving, so a second OK is needed
  // to go home.
  aceptar(r, 1);
  EXPECT_TRUE(oido(qm::sfx::kRefuse));
  EXPECT_EQ(r.paso, qm::Recompensas::kSinSitio);
  EXPECT_EQ(p().ok, 1) << "the gate stays open";
  shot("mission_reward_no_room");
  aceptar(r, 2);
  EXPECT_EQ(g().progreso.misiones_c, 1);
  EXPECT_EQ(g().progreso.segunda[0], 1);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 13), 0);
}

TEST_F(Rewards, CoinsAreAddedUnderTheCap) {
  mision(1);
  g().refugio.slot[0].tipo = 2;  // wind: Gold is the sunset theme; a potion makes it Normal, 10000 coins
  // Ten below the cap, so the 10000 coins overflow it. The purse stops at 999999999, while the
  // lifetime total still takes the full sum: 50 + 10000 = 10050.
  g().ficha.monedero = 999999999 - 10;
  g().ficha.total_obtained_coins = 50;
  // Set after mision(), which puts the potion count back to 0.
  g().mision.p_usadas = 1;
  qm::Recompensas& r = terminar("Mision1");
  EXPECT_EQ(r.opcion, 0);
  EXPECT_EQ(g().ficha.monedero, 999999999);
  EXPECT_EQ(g().ficha.total_obtained_coins, 10050);
  // The leaderboard receives the lifetime total, not the capped purse.
  EXPECT_EQ(marcador(qm::data::kMarcadorMonedas), 10050);
  shot("mission_reward_coins");
}

TEST_F(Rewards, TheFinalRescuesEggNeedsRoomAndIsGivenOnce) {
  // Ten missions done makes mission 11 a first completion, which is what queues the notices.
  g().progreso.misiones_c = 10;
  refugio_lleno();
  // Both places an egg could go are full: three slots in the refuge and 48 eggs in the incubator.
  incubadora(48);
  mision(11);
  // Overwrites the top tier's id that mision() copied from the table, so the egg can be recognised
  // later by its kind, 61.
  g().mision.reco[2] = 61;
  qm::Recompensas& r = terminar("Rescate3");
  EXPECT_EQ(r.opcion, 2);
  EXPECT_EQ(r.tipo_re, 2);
  EXPECT_EQ(r.reward_success_state, 0);
  aceptar(r, 1);
  shot("mission_reward_egg_no_room");
  aceptar(r, 2);
  EXPECT_EQ(g().progreso.final_mision_egg_got, 0) << "offered again next time";
  EXPECT_EQ(g().progreso.misiones_c, 11);
  EXPECT_EQ(avisos(), (std::vector<double>{7, 8, 9})) << "queued 9, 8, 7: the last is the newest";

  // Again with a free slot: the egg, and no notice for a replay.
  otra_vez();
  // The restart dropped the earlier game and its reward page. With 11 missions already done,
  // mission 11 now counts as a replay.
  g().progreso.misiones_c = 11;
  mision(11);
  g().mision.reco[2] = 61;
  const double rescates = g().ficha.rescates;
  qm::Recompensas& r2 = terminar("Rescate3");
  EXPECT_EQ(r2.reward_success_state, 1);
  shot("mission_reward_egg");
  EXPECT_EQ(g().refugio.slot[1].tipo, 61);
  EXPECT_EQ(g().refugio.slot[1].nivel, -1);
  EXPECT_EQ(g().progreso.final_mision_egg_got, 1);
  EXPECT_EQ(g().ficha.rescates, rescates + 1);
  // Read from disk before the OK is pressed, so closing the game on this page does not lose the
  // egg.
  EXPECT_EQ(reiniciar()->globals().refugio.slot[1].tipo, 61) << "saved with the grant";
  aceptar(r2, 3);
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(g().progreso.misiones_c, 11);
  EXPECT_EQ(g().progreso.segunda[10], 1);
}

TEST_F(Rewards, AReplayGrantsAgainButQueuesNothing) {
  // Mission 1 lies below the three already done, so the count must stay at 3 while the item is
  // still granted.
  g().progreso.misiones_c = 3;
  mision(1);
  qm::Recompensas& r = terminar("Mision1");
  aceptar(r, 3);
  EXPECT_EQ(g().progreso.misiones_c, 3);
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(g().progreso.segunda[0], 1);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 13), 2);
}

TEST_F(Rewards, TheLastDragonsFirstCompletionQueuesNoticeSeventeenAlone) {
  // Nineteen done and mission 20 played: the count moves to 20, but the usual notice 15 of a new
  // mission is not sent.
  g().progreso.misiones_c = 19;
  mision(20);
  aceptar(terminar("Mision20"), 3);
  EXPECT_EQ(avisos(), std::vector<double>{17});
  EXPECT_EQ(g().progreso.misiones_c, 20);
}

TEST_F(Rewards, AnEggIntoTheIncubatorSurvivesAKillWithItsCount) {
  // Notes whether a kill left the old state or the new one. Both must turn up by the end, or the
  // range of n never crossed the moment of the grant.
  bool vistos[2] = {false, false};
  for (int n = 0; n <= 12; ++n) {
    otra_vez();
    // A full refuge sends the egg to the incubator, where three eggs are waiting, so the new one
    // must land at index 3.
    refugio_lleno();
    incubadora(3);
    g().progreso.misiones_c = 3;
    mision(4);
    // Puts the state before the reward on disk, game data and eggs alike, so that an early kill
    // has something complete to fall back to.
    qm::guardar_datos(t->game());
    qm::Archivos a = qm::archivos(t->game());
    qm::guardar_huevos(a, g().huevera, g().ficha.IDR);
    g().refugio.slot[0].tipo = 1;  // earth: Gold, the egg of kind 14
    enter("Mision4", 3);
    t->engine().destroy_all<qm::Enemigo>();
    t->engine().create<qm::FinMision>(0, 0);
    qm::FinMision& fin = dialogo<qm::FinMision>();
    // Armed just before the press, so n counts the writes of the grant and not those of the
    // preparation.
    t->save().kill_after_writes(n);
    aceptar(fin, 2);
    auto otro = reiniciar();
    const qm::Globals& o = otro->globals();
    const bool huevo = o.huevera.huevera_n == 4 && o.huevera.huevos[3].mtipo == 14;
    EXPECT_TRUE(huevo || o.huevera.huevera_n == 3) << "kill after " << n;
    // The egg and the rescue count must agree after the restart: four eggs with 1 rescue, or three
    // with 0. A mix would mean half a grant was kept.
    EXPECT_EQ(o.ficha.rescates, huevo ? 1 : 0) << "kill after " << n;
    vistos[huevo ? 1 : 0] = true;
  }
  EXPECT_TRUE(vistos[0] && vistos[1]);
}

// ---- From the hub and back

struct MissionFromTheHub : test::HubTest {};

TEST_F(MissionFromTheHub, AfterMissionOneTheHubOffersMissionTwo) {
  g().tutorial.tutorial_misiones = 1;
  p().avista = 0;
  qm::hub::Game& h = open_hub();
  choose_entry(qm::hub::kEntAventura);
  tap_cell(2);
  tap_accept();
  ASSERT_EQ(h.paso, qm::hub::Game::kMisiones);
  tap_cell(1);
  // Tapping a closed mission leaves the selection where it was.
  EXPECT_EQ(h.sel8, 0) << "mission 2 is not open yet";
  tap_cell(0);
  tap_accept(3);
  tap_accept(3);
  ASSERT_EQ(h.paso, qm::hub::Game::kLanzaMision);
  tap_right(4);
  ASSERT_TRUE(t->engine().room_is("Mision1"));
  EXPECT_EQ(g().mision.mision_actual, 1);

  t->engine().destroy_all<qm::Enemigo>();
  // Does by hand what the dialog fixture's abrir() does, as this test stands on the hub's fixture:
  // the gate is closed and the map hidden before the notice is created.
  p().ok = 0;
  g().vista_mapa.dun_visu = 0;
  t->engine().create<qm::FinMision>(0, 0);
  t->advance(1);
  tap_right(2);
  ASSERT_NE(t->find<qm::Recompensas>(), nullptr);
  tap_right(4);
  ASSERT_TRUE(t->engine().room_is("room0"));
  EXPECT_EQ(g().progreso.misiones_c, 1);
  // One mission done lists two: the finished one and the next.
  EXPECT_EQ(qm::hub::misiones_listadas(g().progreso.misiones_c), 2);

  // The hub is opened anew because the trip through the mission room ended the earlier one; its
  // reference is not used past that point.
  qm::hub::Game& h2 = open_hub();
  choose_entry(qm::hub::kEntAventura);
  tap_cell(2);
  tap_accept();
  tap_cell(1);
  EXPECT_EQ(h2.sel8, 1) << "mission 2 is open";
  tap_accept(3);
  tap_accept(3);
  ASSERT_EQ(h2.paso, qm::hub::Game::kLanzaMision);
  EXPECT_EQ(g().mision.mision_actual, 2);
}

}  // namespace
