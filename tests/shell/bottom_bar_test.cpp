// The bottom bar: the refuge buttons toggle one panel at a time, keep the acting creature, close through the back
// key, and stay still while frozen, under a notice, behind a closed gate or a naming pad; the run button's menu.
#include "shell/bar_fixture.hpp"

#include "battle/run_buttons.hpp"
#include "battle/run_dialogs.hpp"
#include "battle/run_menus.hpp"
#include "data/room_names.hpp"
#include "hub/hub_panel.hpp"
#include "hub/profile_panel.hpp"
#include "items/inventory_panel.hpp"
#include "items/shop_panel.hpp"
#include "online/inbox_panel.hpp"
#include "shell/backgrounds.hpp"
#include "shell/naming_pads.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"
#include "shell/themes.hpp"

namespace {

// Three creatures with the middle one on show. Index 1 differs from both the first slot and the -1
// used under a panel, so a wrongly restored value is noticed.
struct Bar : test::BarTest {
  void SetUp() override {
    BarTest::SetUp();
    put(0, test::criatura(0, 1, "ALBA"));
    put(1, test::criatura(1, 1, "BRUNO"));
    put(2, test::criatura(2, 1, "CIRO"));
    p().vista = 1;
    enter();
  }
};

TEST_F(Bar, APressWhileFrozenUnderANoticeOrWithTheGateClosedOpensAndPlaysNothing) {
  struct Caso {
    const char* why;
    int bloqueo_t, importante, ok;
  };
  // Each case differs in one value from 0, 0, 1, the state in which a press would open the panel.
  for (const Caso& c : {Caso{"frozen", 1, 0, 1}, Caso{"a notice is up", 0, 1, 1}, Caso{"the gate is closed", 0, 0, 0}}) {
    p().bloqueo_t = c.bloqueo_t;
    p().importante = c.importante;
    p().ok = c.ok;
    clear_sounds();
    tap_bar(inventario);
    EXPECT_EQ(t->find<qm::Inventario>(), nullptr) << c.why;
    EXPECT_FALSE(anything_heard()) << c.why;
    EXPECT_EQ(p().vista, 1) << c.why;
    EXPECT_EQ(p().sel, engine::noone) << c.why;
  }
}

TEST_F(Bar, TheNamingPadBlocksOpeningButNotClosing) {
  tap_bar(inventario, 2);
  ASSERT_NE(t->find<qm::Inventario>(), nullptr);
  // The pad appears while the inventory is already open. Another button then neither opens its
  // panel nor closes the inventory, but the inventory's own button still closes it.
  t->engine().create<qm::PonerNombre>(0, 0);
  t->advance(2);
  clear_sounds();
  tap_bar(tienda);
  EXPECT_EQ(t->find<qm::Tienda>(), nullptr);
  EXPECT_NE(t->find<qm::Inventario>(), nullptr);
  EXPECT_FALSE(anything_heard());
  tap_bar(inventario);
  EXPECT_EQ(t->find<qm::Inventario>(), nullptr);
  EXPECT_TRUE(heard(qm::sfx::kClose));
}

TEST_F(Bar, SwitchingPanelsKeepsTheActingCreatureAndClosingRestoresIt) {
  tap_bar(inventario);
  ASSERT_NE(t->find<qm::Inventario>(), nullptr);
  // While a panel is open, vista is -1 and avista remembers the creature that was on show; sel
  // holds the id of the button whose panel is open.
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().sel, t->find<qm::Bot_Inventario>()->id());
  t->advance(1);
  shot("panel_inventory");
  p().avista = 1;
  tap_bar(hub);
  EXPECT_EQ(t->find<qm::Inventario>(), nullptr);
  ASSERT_NE(t->find<qm::hub::Game>(), nullptr);
  // Switching must not save vista again: it is -1 by now and would overwrite the remembered
  // creature.
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().sel, t->find<qm::Bot_Game>()->id());
  t->advance(1);
  clear_sounds();
  tap_bar(hub);
  EXPECT_EQ(t->find<qm::hub::Game>(), nullptr);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
  EXPECT_TRUE(heard(qm::sfx::kClose));
  // The carousel shows the same creature again.
  EXPECT_EQ(figura(1)->x, 144);
}

TEST_F(Bar, OneBackKeyClosesThePanelASecondAsksToQuit) {
  tap_bar(perfil, 2);
  ASSERT_NE(t->find<qm::Perfil>(), nullptr);
  // The first press is used up by the open panel, so the quit notice must not appear in the same
  // frame.
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(t->find<qm::Perfil>(), nullptr);
  EXPECT_EQ(t->find<qm::AvisoCerrar>(), nullptr);
  EXPECT_EQ(p().vista, 1);
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_NE(t->find<qm::AvisoCerrar>(), nullptr);
}

TEST_F(Bar, APanelsExitButtonClosesItThroughItsTimer) {
  tap_bar(tienda, 2);
  auto* shop = t->find<qm::Tienda>();
  ASSERT_NE(shop, nullptr);
  test::tocar(*t, shop->k().panel_left_button());
  t->advance(1);
  // The exit button does not remove the panel at once. For one frame the panel waits on its timer
  // with the gate closed, then it goes, the gate opens and the creature is back on show.
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(t->find<qm::Tienda>(), nullptr);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
}

TEST_F(Bar, TheInventoryButtonClearsTheFeedingHintAndBlinksWhileItHolds) {
  p().parp_c = 1;
  tap_bar(inventario);
  EXPECT_EQ(p().parp_c, 0);
  // The hint step is read again on its user event.
  g().tutorial.new_tutorial_morvel = 2;
  auto* hub_button = t->find<qm::Bot_Game>();
  // Changing the tutorial step is not enough: the button keeps its old hint until the event makes
  // it read the step again.
  EXPECT_EQ(hub_button->hint, 0);
  t->engine().user_event(hub_button->id(), qm::Bot_Game::kEventoPista);
  EXPECT_EQ(hub_button->hint, 1);
}

// ---- An egg ready to hatch under a panel

struct HatchUnderPanel : test::BarTest, ::testing::WithParamInterface<int> {
  // The four bar buttons, then the header's inbox.
  static constexpr int kBuzon = 4;
  // Slot 2 holds an egg while creature 1 is on show, so a hatch that takes over the screen would
  // change the remembered index from 1 to 2.
  void SetUp() override {
    BarTest::SetUp();
    put(0, test::criatura(0, 1, "ALBA"));
    put(1, test::criatura(1, 1, "BRUNO"));
    put(2, test::huevo(4, 5));
    p().vista = 1;
    enter();
  }
  // The same call opens and closes the panel. Parameters 0 to 3 are cast to a bar button; kBuzon
  // goes to the header instead.
  void toggle() {
    if (GetParam() == kBuzon) tap_header(2);
    else tap_bar(static_cast<Boton>(GetParam()), 2);
  }
};

TEST_P(HatchUnderPanel, WaitsUntilThePanelClosesSoThePanelKeepsItsActingCreature) {
  toggle();
  ASSERT_EQ(p().vista, -1);
  ASSERT_EQ(p().avista, 1);
  // Ends the egg's waiting time while the panel covers the refuge. The twelve seconds of frames
  // that follow give a hatch ample time to start if it were not held back.
  slot(2).frot = 0;
  t->advance(12 * t->engine().room_speed());
  EXPECT_EQ(t->find<qm::PonerNombre>(), nullptr);
  // A level of -1 marks an egg still closed; after hatching it is 1.
  EXPECT_EQ(slot(2).nivel, -1);
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(p().vista, -1);
  EXPECT_NE(p().sel, engine::noone);
  shot("hatch_waits_under_panel_" + std::to_string(GetParam()));
  toggle();
  ASSERT_EQ(p().vista, 1);
  // The same span as before, now without a panel: the egg hatches, the naming pad opens and slot 2
  // becomes the remembered creature.
  t->advance(12 * t->engine().room_speed());
  shot("hatch_after_panel_" + std::to_string(GetParam()));
  EXPECT_NE(t->find<qm::PonerNombre>(), nullptr);
  EXPECT_EQ(slot(2).nivel, 1);
  EXPECT_EQ(p().avista, 2);
}

// The numbers follow the order of Boton, so a change to that enum has to be carried over here.
INSTANTIATE_TEST_SUITE_P(Panels, HatchUnderPanel, ::testing::Values(0, 1, 2, 3, HatchUnderPanel::kBuzon));

// ---- How the buttons look

struct BarLook : Bar {
  /// The darkest pixel of a refuge button's picture in the last frame, as the mean of its channels (0-255).
  int darkest(Boton b) {
    auto& c = t->engine().canvas();
    const int x0 = static_cast<int>(qm::x_boton_refugio(b));
    const int y0 = static_cast<int>(t->engine().view_h() - qm::BotonBarra::kAlto);
    int least = 255;
    for (int y = y0; y < y0 + 40; ++y)
      for (int x = x0; x < x0 + 48; ++x) {
        // The top byte is left out. A grey of 0x303030 gives (48 + 48 + 48) / 3 = 48, which lies
        // between the two limits and passes as neither solid nor faint.
        const std::uint32_t px = c.pixel(x, y);
        least = std::min(least, static_cast<int>(((px >> 16) & 0xff) + ((px >> 8) & 0xff) + (px & 0xff)) / 3);
      }
    return least;
  }
  static constexpr int kSolid = 30;   // a silhouette at full strength
  // Black at a third leaves two thirds of the floor's brightness: a floor pixel of 150 becomes
  // 100. The picture area must therefore have no floor pixel darker than about 120.
  static constexpr int kFaint = 80;   // black at a third over the floor
};

TEST_F(BarLook, ClosedPanelsButtonsAreFaintSilhouettesAndTheOpenOnesIsSolid) {
  for (Boton b : {inventario, hub, tienda, perfil}) EXPECT_GT(darkest(b), kFaint) << "button " << b;
  tap_bar(tienda, 2);
  ASSERT_NE(t->find<qm::Tienda>(), nullptr);
  shot("bar_shop_open");
  EXPECT_LT(darkest(tienda), kSolid);
  for (Boton b : {inventario, hub, perfil}) EXPECT_GT(darkest(b), kFaint) << "button " << b;
}

TEST_F(BarLook, AHintingButtonBlinksWithTheHeadersPhaseUnlessTheGateIsClosed) {
  g().tutorial.new_tutorial_morvel = 1;
  // The button is told to read its hint again, as setting the tutorial step alone does not change
  // it.
  t->engine().user_event(t->find<qm::Bot_Inventario>()->id(), qm::Bot_Inventario::kEventoPista);
  int faint = 0, solid = 0;
  // Over two whole periods, frame by frame: solid exactly while the phase is 1.
  for (int f = 0; f < 2 * t->engine().room_speed(); ++f) {
    t->advance(1);
    // Read after the frame has been drawn, so the phase and the pixels belong to the same frame.
    const bool on = g().cabecera.hqver == 1;
    (on ? solid : faint) += 1;
    if (on) EXPECT_LT(darkest(inventario), kSolid) << "frame " << f;
    else EXPECT_GT(darkest(inventario), kFaint) << "frame " << f;
    EXPECT_GT(darkest(hub), kFaint) << "frame " << f;
  }
  // Without these two checks a phase stuck at one value would pass the loop above.
  EXPECT_GT(faint, 0);
  EXPECT_GT(solid, 0);
  p().ok = 0;
  // One whole period with the gate closed, so a solid phase would have been met if the hint still
  // showed.
  for (int f = 0; f < t->engine().room_speed(); ++f) {
    t->advance(1);
    EXPECT_GT(darkest(inventario), kFaint) << "gate closed, frame " << f;
  }
}

// ---- The run button, in a run room of the test's own

struct RunBar : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game();
  // Belongs to the engine and is null until enter() has run.
  qm::RunController* run = nullptr;
  qm::EstadoPantalla& p() { return t->globals().pantalla; }
  // Registers a small room and goes there. The controller is looked up after two frames, once the
  // room's objects exist.
  void enter(const std::string& room, bool mission = false) {
    t->engine().add_room({room, 60, [mission](engine::Engine& e) {
                            e.create<qm::BG>(0, 0);
                            // listo is set by hand because no floor is loaded here; with it at 0
                            // the menu refuses to open.
                            e.create<qm::RunController>(0, 0).listo = 1;
                            if (mission) e.create<qm::Bot_HomeM>(12, 0);
                            else e.create<qm::Bot_Home>(12, 0);
                            e.create<qm::Reloj>(0, 0);
                          }});
    qm::ob_fondo_burbujas(t->globals().capas);
    // A theme and a dungeon background are both set, so a test can tell which one is drawn as the
    // menu opens and closes.
    qm::carga_fondos_maz(t->globals().capas, "AGU");
    t->engine().goto_room(room);
    t->advance(2);
    run = t->find<qm::RunController>();
  }
  void back() {
    t->key(engine::Key::Back);
    t->advance(1);
  }
};

TEST_F(RunBar, TheBackKeyOpensThePauseMenuAndASecondClosesIt) {
  enter(qm::sala::kMazmorra);
  back();
  ASSERT_NE(t->find<qm::GoHome>(), nullptr);
  // Opening the menu hides the map and puts the theme behind it; the second press must undo both
  // and release the selection.
  EXPECT_EQ(t->globals().vista_mapa.dun_visu, 0);
  EXPECT_EQ(run->mostfl, 0);
  EXPECT_EQ(p().sel, t->find<qm::Bot_Home>()->id());
  EXPECT_EQ(qm::fondo_bg(t->engine(), t->globals()), qm::FondoBG::tema);
  t->advance(1);
  if (const char* dir = std::getenv("QM_BAR_SHOTS")) t->screenshot(std::string(dir) + "/run_pause_menu.png");
  back();
  EXPECT_EQ(t->find<qm::GoHome>(), nullptr);
  EXPECT_EQ(t->globals().vista_mapa.dun_visu, 1);
  EXPECT_EQ(run->mostfl, 1);
  EXPECT_EQ(p().sel, engine::noone);
  EXPECT_EQ(qm::fondo_bg(t->engine(), t->globals()), qm::FondoBG::mazmorra);
  t->advance(1);
  if (const char* dir = std::getenv("QM_BAR_SHOTS")) t->screenshot(std::string(dir) + "/run_map.png");
}

TEST_F(RunBar, OutsideTheDungeonTheMenuIsTheTowersAndItsOwnCloseHandsTheGateBack) {
  enter(qm::sala::kTorre);
  back();
  auto* menu = t->find<qm::GoHomeT>();
  ASSERT_NE(menu, nullptr);
  t->advance(1);
  // Closes through the menu's own button, not the back key, so the gate comes back by way of the
  // run controller.
  test::tocar(*t, menu->k().panel_left_button());
  t->advance(2);
  EXPECT_EQ(t->find<qm::GoHomeT>(), nullptr);
  EXPECT_EQ(t->globals().vista_mapa.dun_visu, 1);
  EXPECT_EQ(p().ok, 0);
  // The controller has 2 frames left on its timer, and the gate stays closed until they have
  // passed.
  EXPECT_EQ(run->timer(qm::RunController::kTimerReanudar), 2);
  t->advance(2);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(run->mostfl, 1);
}

TEST_F(RunBar, NoMenuDuringABattleALoadingFloorOrARunDialog) {
  enter(qm::sala::kMazmorra);
  struct Caso {
    const char* why;
    std::function<void()> set, unset;
  };
  // set and unset come in pairs, so a case leaves behind a state in which the menu could open and
  // the next refusal has its own cause.
  const Caso casos[] = {
      {"a battle", [&] { t->globals().encuentro.batalla = 1; }, [&] { t->globals().encuentro.batalla = 0; }},
      {"the floor is loading", [&] { run->listo = 0; }, [&] { run->listo = 1; }},
      {"an egg dialog", [&] { t->engine().create<qm::NuevoHuevo>(0, 0); },
       [&] { t->engine().destroy_all<qm::NuevoHuevo>(); }},
  };
  for (const Caso& c : casos) {
    c.set();
    t->advance(2);
    // Clears the notice flag, which would refuse the press by itself and hide whether the
    // condition of the case does.
    p().importante = 0;
    back();
    EXPECT_EQ(t->find<qm::GoHome>(), nullptr) << c.why;
    c.unset();
  }
}

TEST_F(RunBar, TheMissionButtonOpensItsOwnMenuButNotOverAnOpenedWay) {
  enter("Mision1", true);
  t->engine().create<qm::CaminoLibre>(0, 0);
  t->advance(2);
  // With the notice flag at 0, the opened way has to be what stops the menu. Once it is destroyed,
  // the same key press opens it.
  p().importante = 0;
  back();
  EXPECT_EQ(t->find<qm::GoHomeM>(), nullptr);
  t->engine().destroy_all<qm::CaminoLibre>();
  back();
  ASSERT_NE(t->find<qm::GoHomeM>(), nullptr);
  EXPECT_EQ(p().sel, t->find<qm::Bot_HomeM>()->id());
  t->advance(1);
  back();
  EXPECT_EQ(t->find<qm::GoHomeM>(), nullptr);
  EXPECT_EQ(run->mostfl, 1);
}

TEST_F(RunBar, TheInboxReplacesThePauseMenuAndClosesToTheMap) {
  enter(qm::sala::kMazmorra);
  back();
  ASSERT_NE(t->find<qm::GoHome>(), nullptr);
  t->advance(1);
  test::tap_header(*t);
  t->advance(1);
  EXPECT_EQ(t->find<qm::GoHome>(), nullptr);
  ASSERT_NE(t->find<qm::SocialMenu>(), nullptr);
  // The inbox takes the place of the menu and also hides the run's picture, which the pause menu
  // test does not check.
  EXPECT_EQ(run->img_show, 0);
  EXPECT_EQ(t->find<qm::Reloj>()->enabledMenu, 1);
  t->advance(1);
  test::tap_header(*t);
  t->advance(1);
  EXPECT_EQ(t->find<qm::SocialMenu>(), nullptr);
  // Closing the inbox returns to the map; the pause menu it replaced must not come back.
  EXPECT_EQ(t->find<qm::GoHome>(), nullptr);
  EXPECT_EQ(t->globals().vista_mapa.dun_visu, 1);
  EXPECT_EQ(run->mostfl, 1);
  EXPECT_EQ(run->img_show, 1);
  EXPECT_EQ(t->find<qm::Reloj>()->enabledMenu, 0);
}

}  // namespace
