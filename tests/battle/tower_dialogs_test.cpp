// The tower's floor cleared and its time-out: the floor's coins under the wallet's cap, the next floor, the 50th
// floor's egg wherever there is room (or the floor kept for another try), the achievements of the OK, the kill in
// the middle of the prize's save, and the time-out room with the system's pause.
#include <gtest/gtest.h>

#include "battle/run_dialogs_fixture.hpp"
#include "data/run_dialog_texts.hpp"
#include "dungeon/tower_controller.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace {

// Drives the dialogs for a cleared tower floor and for running out of time inside a running game,
// then compares globals, saved data, scoreboards, sounds and rooms with expected values. TowerEnd
// enters the tower on a chosen floor and opens the floor-cleared dialog; prize and raised floor
// are checked while that dialog is still up, so they must not depend on OK. Pressing OK and
// advancing the engine then shows which room follows. A second game from reiniciar() shows what
// reached the save. TimeOut does the same for the room entered when time runs out.
TEST(TowerCoins, GrowWithTheFloor) {
  EXPECT_EQ(qm::monedas_torre(1), 3100);
  // The prize is floor^1.65 * 3100 rounded up: for floor 2 that is about 3.138 * 3100 = 9728.8, so
  // 9729 coins.
  EXPECT_EQ(qm::monedas_torre(2), std::ceil(std::pow(2, 1.65) * 3100));
  EXPECT_EQ(qm::monedas_torre(49), 1906274);
}

struct TowerEnd : test::DialogTest {
  /// The tower on the given floor, saved as the hub leaves it, its controller up.
  void en_torre(double piso) {
    // The qualified name is needed because this method hides the base one; a plain en_torre(piso)
    // would call itself without end.
    DialogTest::en_torre(piso);
    // A fatal assertion only returns from this helper, so the calling test still runs on after a
    // failure here.
    ASSERT_NE(t->find<qm::CTRL_Tower>(), nullptr);
  }
  /// The enabled stairs reached.
  qm::TorreOkPiso& escalera() { return abrir<qm::TorreOkPiso>(); }
  /// The body as the dialog shows it.
  std::string cuerpo() { return static_cast<const qm::AvisoRun&>(*t->find<qm::TorreOkPiso>()).cuerpo(); }
};

TEST_F(TowerEnd, AClearedFloorPaysAtOnceAndOkLeadsToTheNextFloor) {
  g().ficha.monedero = 500;
  g().ficha.total_obtained_coins = 1000;
  en_torre(1);
  callar();
  qm::TorreOkPiso& d = escalera();
  EXPECT_TRUE(oido(qm::sfx::kNotice));
  EXPECT_EQ(d.gana, 3100);
  EXPECT_EQ(d.done_, 0);
  // Wallet and lifetime total both take the 3100 at once: 500 becomes 3600 and 1000 becomes 4100,
  // with OK not yet pressed.
  EXPECT_EQ(g().ficha.monedero, 3600);
  EXPECT_EQ(g().ficha.total_obtained_coins, 4100);
  EXPECT_EQ(marcador(qm::data::kMarcadorMonedas), 4100);
  EXPECT_EQ(g().progreso.piso_torre, 2);
  EXPECT_EQ(reiniciar()->globals().progreso.piso_torre, 2) << "saved when it opens";
  EXPECT_EQ(cuerpo(), "Congratulations! You got 3100 coins for overcoming this floor.##Let's continue!");
  shot("tower_floor_cleared");
  // The countdown stopped for good.
  const int quedan = t->find<qm::CTRL_Tower>()->t_restante;
  t->advance(60);
  EXPECT_EQ(t->find<qm::CTRL_Tower>()->t_restante, quedan);
  ya_conseguidos({1});
  aceptar(d, 1);
  EXPECT_TRUE(oido(qm::sfx::kOpen));
  t->advance(4);
  EXPECT_TRUE(t->engine().room_is("Torre"));
  EXPECT_EQ(t->find<qm::TorreOkPiso>(), nullptr);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(t->find<qm::CTRL_Tower>()->listo, 1) << "the next floor is built";
}

TEST_F(TowerEnd, TheWalletStopsAtItsCapWhileTheTotalTakesItAll) {
  // Leaves room for 1000 of the 3100 coins: the wallet stops at 999999999 and drops the other
  // 2100, while the total goes from 5 to 3105.
  g().ficha.monedero = 999999999 - 1000;
  g().ficha.total_obtained_coins = 5;
  en_torre(1);
  escalera();
  EXPECT_EQ(g().ficha.monedero, 999999999);
  EXPECT_EQ(g().ficha.total_obtained_coins, 3105);
}

TEST_F(TowerEnd, TheFiftiethFloorGivesItsEggWhereThereIsRoom) {
  // The last three fields are the state expected after the dialog opens, not the starting state.
  // piso_torre also tells whether the egg was given: 51 means yes, 50 means the floor must be
  // played again.
  struct Caso {
    const char* nombre;
    bool refugio_lleno;
    int en_incubadora;
    double piso_torre;
    int mascotas, huevera_n;
  };
  // The refuge is tried before the incubator: with a free slot the egg goes there and the 48
  // incubator eggs stay 48. Only with the refuge full does the incubator take it, up to a 48th
  // egg.
  const Caso casos[] = {
      {"a free refuge slot, even with the incubator full", false, 48, 51, 2, 48},
      {"a full refuge and 47 eggs: the 48th", true, 47, 51, 3, 48},
      {"no room: floor 50 again", true, 48, 50, 3, 48},
  };
  for (const Caso& c : casos) {
    otra_vez();
    if (c.refugio_lleno) refugio_lleno();
    incubadora(c.en_incubadora);
    g().ficha.rescates = 3;
    g().ficha.monedero = 700;
    en_torre(50);
    ya_conseguidos({1, 60, 61, 62});
    qm::TorreOkPiso& d = escalera();
    shot(c.piso_torre == 51 ? "tower_completed" : "tower_no_room");
    // Floor 50 pays no coins in any of the cases, so the wallet stays at 700 even when the egg
    // finds no room.
    EXPECT_EQ(d.gana, 0) << c.nombre;
    EXPECT_EQ(g().ficha.monedero, 700) << c.nombre;
    EXPECT_EQ(d.done_, 1) << c.nombre;
    EXPECT_EQ(g().progreso.piso_torre, c.piso_torre) << c.nombre;
    EXPECT_EQ(g().refugio.mascotas, c.mascotas) << c.nombre;
    EXPECT_EQ(g().huevera.huevera_n, c.huevera_n) << c.nombre;
    const bool dado = c.piso_torre == 51;
    EXPECT_EQ(d.conti, dado ? 0 : 1) << c.nombre;
    EXPECT_EQ(g().ficha.rescates, dado ? 4 : 3) << c.nombre;
    EXPECT_EQ(cuerpo(), dado ? qm::data::run_dialog_texts().torre_completada.en
                             : qm::data::run_dialog_texts().torre_sin_sitio.en)
        << c.nombre;
    if (dado && !c.refugio_lleno) {
      // The refuge ends with two creatures, so the new one is in slot 1, as an egg (nivel -1) of
      // kind 69.
      const qm::FichaMascota& m = g().refugio.slot[1];
      EXPECT_EQ(m.tipo, 69);
      EXPECT_EQ(m.nivel, -1);
      EXPECT_EQ(m.felicidad, 20);
    }
    if (dado && c.refugio_lleno) {
      // With 47 eggs before, the new one takes index 47, the last of the 48 places.
      const qm::FichaHuevo& h = g().huevera.huevos[47];
      EXPECT_EQ(h.mtipo, 69);
      EXPECT_EQ(h.maz_el, "MIS");
      EXPECT_EQ(h.maz_piso, 0);
      EXPECT_EQ(h.mfelicidad, 55);
      EXPECT_EQ(reiniciar()->globals().huevera.huevera_n, 48) << "the incubator saved with the game";
    }
    if (dado) {
      EXPECT_EQ(marcador(qm::data::kMarcadorRescates), 4);
    }
    aceptar(d, 1);
    EXPECT_EQ(logro(63), dado ? 1 : 0) << "the tower's last achievement only with the prize: " << c.nombre;
    t->advance(3);
    // Floor 50 leads to room0 with or without the prize, unlike floor 1, whose OK returns to the
    // tower.
    EXPECT_TRUE(t->engine().room_is("room0")) << c.nombre;
    EXPECT_EQ(p().vista, p().avista);
  }
}

TEST_F(TowerEnd, TheFloorsAchievementsFollowTheNewFloor) {
  // Clearing floor 6 raises the stored floor to 7, which is enough for achievement 60 but not for
  // 61.
  en_torre(6);
  ya_conseguidos({1});
  aceptar(escalera(), 1);
  EXPECT_EQ(logro(60), 1) << "above 5";
  EXPECT_EQ(logro(61), 0);
}

// A kill at any point of the prize's save: the egg and the floor raised come back together or not at all.
TEST_F(TowerEnd, AKillDuringThePrizesSaveLeavesTheEggAndTheFloorTogether) {
  bool vistos[2] = {false, false};
  for (int n = 0; n <= 12; ++n) {
    otra_vez();
    refugio_lleno();
    incubadora(10);
    en_torre(50);
    // Set after entering the tower, so the count of allowed writes starts with the dialog's own
    // save rather than with the setup.
    t->save().kill_after_writes(n);
    escalera();
    auto otro = reiniciar();
    const qm::Globals& o = otro->globals();
    // A count of 11 alone is not enough: the eleventh record must really hold kind 69, so a raised
    // count over an unwritten egg fails the next check.
    const bool huevo = o.huevera.huevera_n == 11 && o.huevera.huevos[10].mtipo == 69;
    EXPECT_EQ(o.huevera.huevera_n == 10 || huevo, true) << "kill after " << n;
    EXPECT_EQ(o.progreso.piso_torre, huevo ? 51 : 50) << "kill after " << n;
    EXPECT_EQ(o.ficha.rescates, huevo ? 1 : 0) << "kill after " << n;
    vistos[huevo ? 1 : 0] = true;
  }
  // Both outcomes have to turn up over the 13 kill points; otherwise the loop would pass even if
  // every kill came too early, or none came in time.
  EXPECT_TRUE(vistos[0] && vistos[1]);
}

// ---- The time-out

struct TimeOut : test::DialogTest {
  qm::FalloTiempo& fin() {
    enter("FinTiempo", 1);
    return dialogo<qm::FalloTiempo>();
  }
};

TEST_F(TimeOut, TheTimeOutStopsTheSoundsAndOkGoesHomeWithTheFloorUnchanged) {
  g().progreso.piso_torre = 12;
  // Slot 0 is the acting creature and nothing is viewed, so the later check that vista is 0 shows
  // that OK brought the acting creature back into view.
  p().avista = 0;
  p().vista = -1;
  t->engine().goto_room("FinTiempo");
  t->advance(1);
  const auto& log = t->game().audio().log();
  EXPECT_NE(std::find(log.begin(), log.end(), "stop all"), log.end());
  EXPECT_TRUE(oido(qm::sfx::kNotice));
  qm::FalloTiempo& d = dialogo<qm::FalloTiempo>();
  EXPECT_EQ(p().importante, 1);
  shot("tower_time_out");
  aceptar(d, 1);
  EXPECT_TRUE(oido(qm::sfx::kOpen));
  t->advance(2);
  EXPECT_TRUE(t->engine().room_is("room0"));
  EXPECT_EQ(g().progreso.piso_torre, 12);
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().importante, 0);
}

TEST_F(TimeOut, ThePauseOfTheSystemSavesAndSchedulesTheReminder) {
  g().config.avisosEnabled = 1;
  fin();
  // The file is removed first so that finding it again later can only mean that a save took place
  // after this point.
  t->save().remove(qm::kDatosFile);
  t->pause();
  t->advance(1);
  t->resume();
  t->advance(2);
  EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  EXPECT_FALSE(t->game().notifications.pending().empty());
}

}  // namespace
