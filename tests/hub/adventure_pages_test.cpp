// The adventure page and the launch: what the missions completed open, the finished tower, the day watch, and the
// launch that saves the game and asks for the run's room.
#include "hub/hub_fixture.hpp"

#include "creature/care.hpp"
#include "engine/engine.hpp"
#include "hub/hub_rules.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "shell/creature_figures.hpp"
#include "shell/first_run.hpp"
#include "shell/sound.hpp"

namespace {

using qm::hub::Game;

// Drives the hub's adventure page by taps, from choosing an adventure to asking for its room. Each
// test sets the progress, the creature or the clock in the game's data, opens the page, taps cells
// and buttons, and reads the hub's step and selection back. Accepting leads first to a launch
// page, and only the right button there saves and changes room. A test that goes that far must
// make sure the target room exists beforehand.
struct AdventurePages : test::HubTest {
  /// Rooms the game lacks in this build get an empty stand-in, so the launch is seen by the room it asks for.
  void room(const std::string& name) {
    // A room that is already registered is kept, and the empty one fills in only when the name is
    // unknown.
    if (!t->engine().has_room(name)) t->engine().add_room({name, 60, {}});
  }
  Game& open_adventures() {
    Game& h = open_hub();
    choose_entry(qm::hub::kEntAventura);
    EXPECT_EQ(h.paso, Game::kAventuras);
    return h;
  }
};

TEST_F(AdventurePages, TheFinalRescueAndTheDragonfallOpenWithTheMissionsCompleted) {
  struct Caso {
    double misiones_c;
    bool final_visible;
    int paginas;
  };
  // Ten missions show the final rescue in cell 3 of the first page; eleven also add a second page.
  // With nine, tapping cell 3 leaves the selection at 0.
  for (const Caso& c : {Caso{9, false, 1}, Caso{10, true, 1}, Caso{11, true, 2}}) {
    g().progreso.misiones_c = c.misiones_c;
    Game& h = open_adventures();
    EXPECT_EQ(h.maxPAA, c.paginas) << c.misiones_c;
    tap_cell(3);
    EXPECT_EQ(h.sel7, c.final_visible ? 3 : 0) << c.misiones_c;
    tap_next();
    // With a single page the next button changes nothing, so the page index stays 0.
    EXPECT_EQ(h.paginaAA, c.paginas - 1) << c.misiones_c;
    EXPECT_EQ(h.sel7, c.paginas == 2 ? 4 : h.sel7) << c.misiones_c;
    if (c.paginas == 2) {
      hub_shot("adventure_dragonfall");
      tap_previous();
      EXPECT_EQ(h.sel7, 0);
    }
    tap_bar(hub_button, 2);
  }
}

TEST_F(AdventurePages, AnUnfitCreatureAndTheFinishedTowerAreRefused) {
  Game& h = open_adventures();
  // A health of 30 is refused and 31 is enough.
  slot(1).salud = 30;
  hub_shot("adventure_unfit");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kAventuras);
  // Health is restored before the tower is tried, so the next refusal can come only from the floor
  // number: 51 is past the end, while 50 can still be played.
  slot(1).salud = 31;
  g().progreso.piso_torre = 51;
  tap_cell(1);
  hub_shot("adventure_tower_done");
  tap_accept();
  EXPECT_EQ(h.paso, Game::kAventuras);
  g().progreso.piso_torre = 50;
  tap_accept();
  EXPECT_EQ(h.paso, Game::kLanzaTorre);
}

TEST_F(AdventurePages, BackReturnsToTheMainPageAsItWasLeft) {
  Game& h = open_adventures();
  tap_back();
  EXPECT_EQ(h.paso, Game::kPrincipal);
  // The main page still has the adventure entry selected.
  EXPECT_EQ(h.sel2, qm::hub::kEntAventura);
}

TEST_F(AdventurePages, AfterMidnightTheExplorerStandsAtTheEntranceOfTheNewDaysElement) {
  g().mundo.semilla = 17;
  // Today's date is stored so that opening the page does not count as a new day and the floor and
  // record below survive until the clock moves.
  g().jornada.lastf = qm::fecha_hoy(t->clock());
  g().jornada.piso = 3;
  g().jornada.record_hoy = 5;
  Game& h = open_adventures();
  hub_shot("adventure_explorer");
  t->advance(2);
  EXPECT_EQ(g().jornada.piso, 3);
  t->clock().advance_minutes(24 * 60);
  // One frame with the page open is enough: the day's change is noticed without leaving and
  // entering it again.
  t->advance(1);
  EXPECT_EQ(g().jornada.piso, 0);
  EXPECT_EQ(g().jornada.record_hoy, 0);
  // 2024-03-06: 17 + 6 + 3 + 2024 = 2050, mod 6 = 4: light.
  EXPECT_EQ(g().jornada.dun_tipo, "LUZ");
  EXPECT_EQ(h.elemento_hoy, 4);
  hub_shot("adventure_explorer_new_day");
}

TEST_F(AdventurePages, TheLaunchSavesTheGameAndMovesToTheDungeon) {
  room("Dungeon");
  g().aventura.tarjSenUsos = 2;
  Game& h = open_adventures();
  // Earlier taps may have made sounds, so the list is emptied for the check to concern this accept
  // alone.
  clear_sounds();
  tap_accept();
  ASSERT_EQ(h.paso, Game::kLanzaMazmorra);
  auto* retrato = t->find<qm::MascotaP>();
  ASSERT_NE(retrato, nullptr);
  EXPECT_EQ(retrato->id_mascota, 1);
  EXPECT_TRUE(heard(qm::sfx::kOpen));
  hub_shot("launch_dungeon");

  // Leaving through the left button saves nothing.
  t->save().remove(qm::kDatosFile);
  tap_left();
  EXPECT_EQ(h.paso, Game::kAventuras);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_FALSE(t->save().exists(qm::kDatosFile));

  tap_accept();
  // Moves the clock on so that the session time stored by the launch differs from the time when
  // the page was opened.
  t->clock().advance_minutes(3);
  tap_right(1);
  EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  // The two uses set at the start are cleared by the launch.
  EXPECT_EQ(g().aventura.tarjSenUsos, 0);
  EXPECT_EQ(g().ficha.ultima_sesion, qm::ahora_minutos(t->clock()));
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(t->engine().room(), "Dungeon");
}

TEST_F(AdventurePages, TheTowerLaunchMovesToTheTower) {
  room("Torre");
  Game& h = open_adventures();
  tap_cell(1);
  tap_accept();
  ASSERT_EQ(h.paso, Game::kLanzaTorre);
  // The same right button serves both launches; the step reached by the accept decides which room
  // is asked for.
  tap_right(1);
  EXPECT_EQ(t->engine().room(), "Torre");
}

TEST_F(AdventurePages, TheLaunchPageWarnsOfHungerIllnessTirednessAndAFullIncubator) {
  slot(1).hambre = 0.3 * 200;
  // Low enough for a warning but above the 30 that is refused, so the accept still reaches the
  // launch page. Hunger is set to 60, which is 0.3 of 200.
  slot(1).salud = 40;
  slot(1).HP = 10;
  g().huevera.huevera_n = 48;
  open_adventures();
  tap_accept();
  hub_shot("launch_warnings");
  EXPECT_EQ(hub()->paso, Game::kLanzaMazmorra);
}

}  // namespace
