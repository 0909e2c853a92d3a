// One press acts once: every run button that pays, grants, spends, takes, writes a file or leaves the room,
// pressed twice in one frame (a tap with a secondary press, and two taps), acts once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "battle/battle_fixture.hpp"
#include "battle/mission_rewards.hpp"
#include "battle/run_dialogs_fixture.hpp"
#include "battle/run_menus.hpp"
#include "shell/bottom_bar.hpp"
#include "data/mission_table.hpp"
#include "dungeon/tower_controller.hpp"
#include "items/inventory.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "shell/sound.hpp"
#include "support/presses.hpp"
#include "support/scene.hpp"

namespace {

using qm::Batalla;
using test::centro;
using test::Punto;

// Gives the cases below their way to the screen and to the saved files. They are plain functions
// outside the class, so what they carry from preparation to check is kept in its fields.
struct OnePress : test::DialogTest {
  // Worked out from the current view height at each call, so the buttons match the screen of the
  // game now running.
  qm::Controles k() { return qm::Controles(qm::anchor_hv(t->engine().view_h()), qm::anchor_hv2(t->engine().view_h())); }
  void tocar(const qm::Area& a, int frames = 2) { test::pulsar(*t, a, frames); }
  /// The pause menu by the run button's back key, on the option given, its gate open.
  qm::MenuRun& menu(int opcion) {
    t->key(engine::Key::Back);
    t->advance(2);
    // A missing menu is reported without stopping here, since a function that returns a reference
    // cannot use the fatal form.
    qm::MenuRun* m = t->find<qm::MenuRun>();
    EXPECT_NE(m, nullptr);
    tocar(k().cell(opcion));
    return *m;
  }
  // Counts a sound in the audio log since it was last cleared. The loop clears it just before the
  // two presses, so a button that acted twice shows as 2.
  int veces(int sonido) {
    const auto& log = t->game().audio().log();
    return static_cast<int>(std::count(log.begin(), log.end(), "play " + std::to_string(sonido)));
  }
  /// Mission 1's last enemy beaten, its end notice read: the rewards.
  qm::Recompensas& recompensas() {
    // The mission is set before its room is entered, so the reward tiers are ready when the end
    // notice is read.
    mision(1);
    enter("Mision1", 3);
    t->engine().destroy_all<qm::Enemigo>();
    g().encuentro.porderrotar = -1;
    aceptar(abrir<qm::FinMision>(), 2);
    return dialogo<qm::Recompensas>();
  }
  double inbox() { return static_cast<double>(g().buzon.vpt_messages.size()); }
  /// What the game data on disk holds, read as the next start would.
  qm::Globals& guardado() {
    // The restarted game is kept in a field so that the reference handed back stays valid. Another
    // call replaces that game, and references from the earlier call die with it.
    reinicio_ = reiniciar();
    return reinicio_->globals();
  }
  std::unique_ptr<test::TestGame> reinicio_;
  /// Figures noted by a case before the presses.
  double antes = 0, unidades = 0;
};

// The loop calls preparar, presses twice at the point it returns, advances despues frames and then
// calls comprobar.
struct Caso {
  const char* nombre;
  /// Brings the button on screen with the gate open; where it is pressed.
  std::function<Punto(OnePress&)> preparar;
  /// Frames after the one that took both presses.
  int despues;
  /// What acting once left.
  std::function<void(OnePress&)> comprobar;
};

// The purse and the lifetime total start from different figures, so a payment that reached one and
// not the other is noticed.
const double kBolsa = 1000, kTotal = 5000;

void bolsa(OnePress& f) {
  f.g().ficha.monedero = kBolsa;
  f.g().ficha.total_obtained_coins = kTotal;
}

// A fatal check inside one of these functions leaves that function alone; the loop has to ask
// afterwards whether one failed.
const Caso kCasos[] = {
    {"the run button",
     [](OnePress& f) {
       f.en_mazmorra();
       // The button sits at the bottom of the screen, so its centre is measured up from the view
       // height.
       return Punto{qm::BotonBarra::kAlto / 2 + 120, f.t->engine().view_h() - qm::BotonBarra::kAlto / 2};
     },
     1,
     [](OnePress& f) {
       // A second press taken would create a second GoHome or play the sound again.
       EXPECT_EQ(f.t->engine().count<qm::GoHome>(), 1);
       EXPECT_EQ(f.g().vista_mapa.dun_visu, 0);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"the dungeon menu's way home",
     [](OnePress& f) {
       bolsa(f);
       f.en_mazmorra();
       // Paid once the purse reads 1354, paid twice it would read 1708.
       f.g().aventura.mon_ac = 354;
       f.menu(qm::MenuRun::kRefugio);
       return centro(f.k().panel_right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       EXPECT_EQ(f.g().ficha.monedero, kBolsa + 354);
       EXPECT_EQ(f.g().ficha.total_obtained_coins, kTotal + 354);
       EXPECT_EQ(f.guardado().ficha.monedero, kBolsa + 354);
       // Reads the restart that the line above already made, instead of starting another game.
       EXPECT_EQ(f.reinicio_->globals().ficha.total_obtained_coins, kTotal + 354);
       EXPECT_EQ(f.marcador(qm::data::kMarcadorPagados), 354);
     }},
    {"the dungeon menu's floor 1, its Yes",
     [](OnePress& f) {
       bolsa(f);
       // The floor is chosen before the dungeon is entered, so the run really stands on floor 3
       // when it goes back to 1.
       f.g().jornada.piso = 3;
       f.en_mazmorra();
       f.g().aventura.mon_ac = 300;
       f.menu(qm::MenuRun::kPisoUno);
       // The first press opens the question; the Yes that is tested lies on another button.
       f.tocar(f.k().panel_right_button());
       return centro(f.k().right_button());
     },
     5,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("Dungeon"));
       EXPECT_EQ(f.g().jornada.piso, 1);
       // The run's coins are moved, not copied: the 300 reach the purse and the run begins again
       // with none.
       EXPECT_EQ(f.g().aventura.mon_ac, 0);
       EXPECT_EQ(f.g().ficha.monedero, kBolsa + 300);
       EXPECT_EQ(f.g().ficha.total_obtained_coins, kTotal + 300);
       EXPECT_EQ(f.guardado().ficha.monedero, kBolsa + 300);
     }},
    {"the dungeon menu's Cancel",
     [](OnePress& f) {
       f.en_mazmorra();
       f.menu(qm::MenuRun::kEstado);
       // Cancel sits on the left of the panel, and one press closes the menu with one closing
       // sound.
       return centro(f.k().panel_left_button());
     },
     1,
     [](OnePress& f) {
       EXPECT_EQ(f.t->find<qm::MenuRun>(), nullptr);
       EXPECT_EQ(f.veces(qm::sfx::kClose), 1);
     }},
    {"the mission menu's leave question, its Yes",
     [](OnePress& f) {
       bolsa(f);
       f.enter("Mision1", 4);
       f.g().aventura.mon_ac = 200;
       f.menu(qm::MenuRun::kRefugio);
       f.tocar(f.k().panel_right_button());
       return centro(f.k().right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       // Leaving a mission does not pay the 200 coins picked up, unlike the way home from the
       // dungeon.
       EXPECT_EQ(f.g().ficha.monedero, kBolsa);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"the tower menu's leave question, its Yes",
     [](OnePress& f) {
       f.en_torre(4);
       f.enter("Torre", 4);
       f.menu(qm::MenuRun::kRefugio);
       f.tocar(f.k().panel_right_button());
       return centro(f.k().right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       // Leaving keeps the tower at floor 4, as the floor was not cleared.
       EXPECT_EQ(f.g().progreso.piso_torre, 4);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"a run item given from the menu",
     [](OnePress& f) {
       f.en_mazmorra();
       // The bag is emptied first so that its two stacks are known: one of kind 2 and three of
       // kind 40, the kind that gets used.
       f.g().mochila = {};
       f.g().mochila.n_objetos = 2;
       f.g().mochila.ranura[0] = {2, 1};
       f.g().mochila.ranura[1] = {40, 3};
       f.menu(qm::MenuRun::kInventario);
       f.tocar(f.k().panel_right_button());
       f.tocar(f.k().panel_right_button(), 3);
       // Confirms that the question is showing, so the two presses fall on its Yes and not on an
       // earlier page.
       EXPECT_EQ(f.t->find<qm::MenuRun>()->paso, qm::MenuRun::kPreguntaUso);
       return centro(f.k().right_button());
     },
     1,
     [](OnePress& f) {
       EXPECT_EQ(qm::ob_cantidad(f.g().mochila, 40), 2);
       // The result page has its OK in the same place as the Yes. A second press let through would
       // dismiss the page before it was read.
       EXPECT_EQ(f.t->find<qm::MenuRun>()->paso, qm::MenuRun::kResultado);
     }},
    {"a run item's result, its OK",
     [](OnePress& f) {
       f.en_mazmorra();
       f.g().mochila = {};
       f.g().mochila.n_objetos = 2;
       f.g().mochila.ranura[0] = {2, 1};
       f.g().mochila.ranura[1] = {40, 3};
       f.menu(qm::MenuRun::kInventario);
       f.tocar(f.k().panel_right_button());
       f.tocar(f.k().panel_right_button(), 3);
       // Uses the item with a single press during preparation, so the double press falls on the
       // result's OK and the count must stay at 2.
       f.tocar(f.k().right_button());
       EXPECT_EQ(f.t->find<qm::MenuRun>()->paso, qm::MenuRun::kResultado);
       return centro(f.k().right_button());
     },
     1,
     [](OnePress& f) {
       EXPECT_EQ(qm::ob_cantidad(f.g().mochila, 40), 2);
       EXPECT_EQ(f.t->find<qm::MenuRun>()->paso, qm::MenuRun::kLista);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"the stairs' Yes",
     [](OnePress& f) {
       // From floor 10 one press leads to 11; a second would lead to 12, and both today's record
       // and the saved floor would show it.
       f.g().jornada.piso = 10;
       f.en_mazmorra();
       f.abrir<qm::SubirPiso>();
       return centro(f.k().right_button());
     },
     5,
     [](OnePress& f) {
       EXPECT_EQ(f.g().jornada.piso, 11);
       EXPECT_EQ(f.g().jornada.record_hoy, 11);
       EXPECT_EQ(f.guardado().jornada.piso, 11);
       EXPECT_EQ(f.veces(qm::sfx::kUp), 1);
     }},
    {"the stairs' Cancel",
     [](OnePress& f) {
       f.en_mazmorra();
       f.abrir<qm::SubirPiso>();
       return centro(f.k().left_button());
     },
     1,
     [](OnePress& f) {
       // The dialog closes and the avatar stays on its floor, with one closing sound.
       EXPECT_EQ(f.t->find<qm::SubirPiso>(), nullptr);
       EXPECT_EQ(f.veces(qm::sfx::kClose), 1);
     }},
    {"an egg found, its OK",
     [](OnePress& f) {
       f.g().ficha.rescates = 5;
       f.en_mazmorra();
       // The egg is laid beside the avatar and stepped onto, so its dialog comes from the map as
       // it does in play.
       f.pisar<qm::HuevoM>(30);
       f.dialogo<qm::NuevoHuevo>();
       return centro(f.k().right_button());
     },
     1,
     [](OnePress& f) {
       // The refuge starts with one creature, so one egg makes two; the same figure must be found
       // on disk.
       EXPECT_EQ(f.g().refugio.mascotas, 2);
       EXPECT_EQ(f.g().ficha.rescates, 6);
       EXPECT_EQ(f.g().aventura.hue_ac, 1);
       EXPECT_EQ(f.guardado().refugio.mascotas, 2);
     }},
    {"the egg that fills the incubator, its OK: the warning follows",
     [](OnePress& f) {
       // No slot is free and the incubator holds 47 of its 48, so this egg goes there and takes
       // the last place.
       f.refugio_lleno();
       f.incubadora(47);
       f.en_mazmorra();
       f.pisar<qm::HuevoM>(30);
       f.dialogo<qm::NuevoHuevo>();
       return centro(f.k().right_button());
     },
     1,
     [](OnePress& f) {
       EXPECT_EQ(f.g().huevera.huevera_n, 48);
       // The warning takes the place of the first page in the same dialog, with its OK under the
       // finger. The second press must not close it unread.
       ASSERT_NE(f.t->find<qm::NuevoHuevo>(), nullptr) << "the warning is read";
       EXPECT_EQ(f.t->find<qm::NuevoHuevo>()->paso, qm::NuevoHuevo::kPaginaLlena);
     }},
    {"an item found, its OK",
     [](OnePress& f) {
       f.g().mochila = {};
       f.g().mochila.n_objetos = 1;
       // Three units of kind 0 are held already, so the item found joins that stack and one press
       // makes it four.
       f.g().mochila.ranura[0] = {0, 3};
       f.en_mazmorra();
       f.pisar<qm::Objeto>(0);
       f.dialogo<qm::NuevoItem>();
       return centro(f.k().right_button());
     },
     1,
     [](OnePress& f) {
       EXPECT_EQ(qm::ob_cantidad(f.g().mochila, 0), 4);
       EXPECT_EQ(f.g().aventura.regalos, 1);
       EXPECT_EQ(qm::ob_cantidad(f.guardado().mochila, 0), 4);
     }},
    {"the unfit notice's OK",
     [](OnePress& f) {
       bolsa(f);
       f.en_mazmorra();
       f.g().aventura.mon_ac = 250;
       // Set by hand because the notice is opened directly here, without the event in the run that
       // would lead to it.
       f.p().importante = 1;
       f.abrir<qm::AvisoVolver>();
       return centro(f.k().right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       // This way home pays nothing: the 250 coins of the run are not added to the purse.
       EXPECT_EQ(f.g().ficha.monedero, kBolsa);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"the dungeon's explanation, a page's OK",
     [](OnePress& f) {
       f.en_mazmorra();
       f.abrir<qm::EXP_D>();
       return centro(f.k().right_button());
     },
     1,
     [](OnePress& f) {
       ASSERT_NE(f.t->find<qm::EXP_D>(), nullptr);
       // Pages count from 0, so one press lands on page 1; two would skip a page.
       EXPECT_EQ(f.t->find<qm::EXP_D>()->paso, 1);
     }},
    {"the way to the boss opened, its OK",
     [](OnePress& f) {
       f.enter("Mision1", 4);
       // The dialog is opened directly, so no enemy has to be beaten for the way to open.
       f.abrir<qm::CaminoLibre>();
       return centro(f.k().right_button());
     },
     1,
     [](OnePress& f) {
       EXPECT_EQ(f.t->find<qm::CaminoLibre>(), nullptr);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"the mission's end, its View",
     [](OnePress& f) {
       // Sets the tiers the reward will be read from; without this the amount compared below would
       // not be mission 1's.
       f.mision(1);
       f.enter("Mision1", 3);
       f.t->engine().destroy_all<qm::Enemigo>();
       f.g().encuentro.porderrotar = -1;
       f.abrir<qm::FinMision>();
       return centro(f.k().right_button());
     },
     2,
     [](OnePress& f) {
       ASSERT_EQ(f.t->engine().count<qm::Recompensas>(), 1);
       // The bag starts without item 13, so its count must equal the amount of one reward. A
       // second page opened by the second press would double it.
       EXPECT_EQ(qm::ob_cantidad(f.g().mochila, 13), f.t->find<qm::Recompensas>()->reco_cantidad)
           << "one reward granted";
     }},
    {"the mission's reward, its OK",
     [](OnePress& f) {
       // The units are noted when the page is already open, and so after the grant. The OK must
       // add none to them.
       f.unidades = f.recompensas().reco_cantidad;
       f.antes = f.inbox();
       return centro(f.k().right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       EXPECT_EQ(f.g().progreso.misiones_c, 1);
       // Compared with the figure noted earlier, so messages already in the inbox do not matter.
       EXPECT_EQ(f.inbox(), f.antes + 1) << "the notice of a new mission, once";
       EXPECT_EQ(qm::ob_cantidad(f.g().mochila, 13), f.unidades);
       EXPECT_EQ(f.guardado().progreso.misiones_c, 1);
     }},
    {"the mission's reward with no room: the sorry page's OK",
     [](OnePress& f) {
       f.g().mochila.n_objetos = 48;
       for (int i = 0; i < 48; ++i) f.g().mochila.ranura[static_cast<std::size_t>(i)] = {i < 13 ? i : i + 1.0, 1};
       qm::Recompensas& r = f.recompensas();
       f.antes = f.inbox();
       // The first OK is spent during preparation to reach the sorry page; the double press is
       // meant for that page's own OK.
       f.aceptar(r, 1);
       EXPECT_EQ(r.paso, qm::Recompensas::kSinSitio);
       return centro(f.k().right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       EXPECT_EQ(f.g().progreso.misiones_c, 1);
       EXPECT_EQ(f.inbox(), f.antes + 1);
     }},
    {"a tower floor cleared, its OK",
     [](OnePress& f) {
       bolsa(f);
       // The purse is set before the tower is entered, and the tower's floor must be set too, as
       // it decides what clearing pays.
       f.en_torre(1);
       f.abrir<qm::TorreOkPiso>();
       return centro(f.k().right_button());
     },
     4,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("Torre"));
       EXPECT_EQ(f.g().progreso.piso_torre, 2);
       // Clearing floor 1 pays 3100, so the purse reads 4100; paid twice it would read 7200.
       EXPECT_EQ(f.g().ficha.monedero, kBolsa + 3100);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"the tower's last floor cleared, its OK",
     [](OnePress& f) {
       f.en_torre(50);
       f.abrir<qm::TorreOkPiso>();
       return centro(f.k().right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       // Clearing floor 50 moves the count to 51 and leads home instead of to another floor. The
       // refuge gains one creature.
       EXPECT_EQ(f.g().progreso.piso_torre, 51);
       EXPECT_EQ(f.g().refugio.mascotas, 2);
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
    {"the tower's time-out, its OK",
     [](OnePress& f) {
       f.enter("FinTiempo", 3);
       // The dialog is waited for and not created: the room itself brings it up on entry.
       f.dialogo<qm::FalloTiempo>();
       return centro(f.k().right_button());
     },
     3,
     [](OnePress& f) {
       EXPECT_TRUE(f.t->engine().room_is("room0"));
       EXPECT_EQ(f.veces(qm::sfx::kOpen), 1);
     }},
};

TEST_F(OnePress, EveryRunButtonPressedTwiceInOneFrameActsOnce) {
  for (const Caso& c : kCasos) {
    for (test::DosPulsaciones d : test::kDosPulsaciones) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + test::nombre(d));
      // Each pairing of case and kind of press gets a new game in a new folder, so a payment or a
      // saved file cannot carry over to the next.
      otra_vez();
      antes = unidades = 0;
      const Punto en = c.preparar(*this);
      // A fatal check in preparar or its helpers returns from that function alone. Without this
      // line the presses would go ahead on a scene that was never set up.
      if (HasFatalFailure()) return;
      // A closed gate would swallow both presses, and the case would say nothing about pressing
      // twice.
      ASSERT_EQ(p().ok, 1) << "the button takes presses";
      // Cleared after the preparation, whose own button presses play sounds as well.
      callar();
      test::dos_en_un_cuadro(*t, en.x, en.y, d);
      t->advance(c.despues);
      c.comprobar(*this);
    }
  }
}

// ---- The battle's buttons

struct OnePressBattle : test::BattleTest {
  void dos(Punto p, test::DosPulsaciones d) { test::dos_en_un_cuadro(*t, p.x, p.y, d); }
  // Repeats the count of the other fixture, because this one descends from the battle's and not
  // from the dialogs'.
  int veces(int sonido) {
    const auto& log = game().audio().log();
    return static_cast<int>(std::count(log.begin(), log.end(), "play " + std::to_string(sonido)));
  }
};

TEST_F(OnePressBattle, TheDefeatsOkPaysHalfTheRunsCoinsOnce) {
  for (test::DosPulsaciones d : test::kDosPulsaciones) {
    SCOPED_TRACE(test::nombre(d));
    t = test::start_game({.lang = "en"});
    // Called by hand for the new game: the test framework runs it once per test, while this loop
    // needs a clean battle for both kinds of press.
    SetUp();
    // Half of 80 is 40, so the purse goes from 1000 to 1040 and the total from 5000 to 5040.
    // Acting twice would add at least one more payment.
    g().aventura.mon_ac = 80;
    g().ficha.monedero = 1000;
    g().ficha.total_obtained_coins = 5000;
    en_batalla();
    ASSERT_NO_FATAL_FAILURE(perder());
    // Gives the closing page time to open its gate; the next line stops the test if it has not.
    t->advance(30);
    ASSERT_EQ(g().pantalla.ok, 1);
    dos(boton_aceptar(), d);
    t->advance(2);
    EXPECT_TRUE(t->engine().room_is("room0"));
    EXPECT_EQ(g().ficha.monedero, 1040);
    EXPECT_EQ(g().ficha.total_obtained_coins, 5040);
    // The defeat is counted with the payment, so a repeated OK would show here even if no coins
    // were left to pay.
    EXPECT_EQ(g().ficha.battle_defeated, 1);
    EXPECT_EQ(criatura().cansancio, 40);
  }
}

TEST_F(OnePressBattle, TheVictorysOkTheFightAndTheBarTakeOnePressAFrame) {
  for (test::DosPulsaciones d : test::kDosPulsaciones) {
    SCOPED_TRACE(test::nombre(d));
    t = test::start_game({.lang = "en"});
    SetUp();
    en_batalla();
    // Fight: the bar starts once.
    game().audio().clear_log();
    dos(boton_luchar(), d);
    EXPECT_EQ(b()->paso, Batalla::kCarga);
    EXPECT_EQ(veces(qm::sfx::kOpen), 1);
    // The bar stopped inside its window: one combo step.
    ASSERT_NO_FATAL_FAILURE(hasta_ventana());
    dos(boton_parar(), d);
    EXPECT_EQ(barra().combo, 2);
    // The victory's OK: its happiness once.
    enemigo().hp = 1;
    // With a single point of health left, one hit is enough to bring the fight to its victory
    // page.
    enemigo().veloc = 0;
    ASSERT_TRUE(hasta_paso(Batalla::kVictoria));
    t->advance(30);
    ASSERT_EQ(g().pantalla.ok, 1);
    dos(boton_aceptar(), d);
    // Happiness is fractional, so it is compared within a tiny margin that is still far too narrow
    // to hide a second award.
    EXPECT_NEAR(criatura().felicidad, 50.42, 1e-9);
  }
}

}  // namespace
