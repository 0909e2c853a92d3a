// The run pause menus played through the real rooms and the run button: the State page, the run items list and
// its use, the two ways out of the daily dungeon with their payments, the missions' and tower's leave question,
// and a kill at any write of a two-file exit followed by a restart.
#include "battle/run_menus.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "creature/levels.hpp"
#include "creature/species.hpp"
#include "data/leaderboards.hpp"
#include "dungeon/map_pieces.hpp"
#include "dungeon/run_fixture.hpp"
#include "dungeon/tower_controller.hpp"
#include "items/inventory.hpp"
#include "save/floor_file_names.hpp"
#include "save/gamedata_file.hpp"
#include "save/save_state.hpp"
#include "shell/achievements.hpp"
#include "shell/creature_figures.hpp"
#include "shell/item_table.hpp"
#include "shell/sound.hpp"

namespace {

using Paso = qm::MenuRun::Paso;

// Opens the pause menu in a real room, presses its cells and buttons, and reads the outcome from
// the globals, the sound log and the save folder. Language 1 is set before every test here. A test
// that calls start() again works on a new game, so it has to call idioma() anew and drop its
// references into the old menu.
struct PauseMenu : test::RunTest {
  void SetUp() override {
    RunTest::SetUp();
    idioma(1);
  }
  // The config picks the wording of the menus, while the item names come from the table that
  // ob_start fills for q. Both have to change together, or a question such as the one before using
  // an item would mix two languages.
  void idioma(int q) {
    g().config.qlang = q;
    qm::ob_start(g().objetos, q, 0);
  }
  /// The inventory, slot by slot.
  void poner(const std::vector<qm::RanuraMochila>& slots) {
    // Starts from an empty bag, so nothing left from an earlier call survives. The position in the
    // vector becomes the slot number, which matters because the run items list shows the later
    // slots first.
    qm::Mochila m;
    m.n_objetos = static_cast<int>(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) m.ranura[i] = slots[i];
    g().mochila = m;
  }
  /// The run button's back key, and the frame that reopens the gate.
  qm::MenuRun& abrir() {
    t->key(engine::Key::Back);
    t->advance(2);
    qm::MenuRun* m = menu();
    EXPECT_NE(m, nullptr);
    // The reference points at the engine's own instance, so it holds only until the menu closes or
    // the game in t is replaced.
    return *m;
  }
  qm::MenuRun* menu() { return t->find<qm::MenuRun>(); }
  // Looks the menu up anew on each call, so it follows the current game, but it can be called only
  // while a menu is open.
  qm::Controles k() { return menu()->k(); }
  // Works from the main page: the icon merely chooses Inventory, and the panel's right button then
  // opens what is chosen.
  void ir_a_lista() {
    pulsar(k().cell(qm::MenuRun::kInventario));
    pulsar(k().panel_right_button());
  }
  // Searches the whole log since it was last cleared, not just the latest sound. A test that ties
  // a sound to one press therefore clears the log right before that press.
  bool sono(int fx) {
    const auto& log = t->game().audio().log();
    return std::find(log.begin(), log.end(), "play " + std::to_string(fx)) != log.end();
  }
  /// Signed in to the game service, so the boards take posts.
  void con_servicio() {
    qm::hvn_social_achievements_init(t->game());
    t->game().social.sign_in();
    t->advance(1);
  }
  double marcador(int b) {
    return t->game().social.score(g().logros.qx_leaderboard_ID[static_cast<std::size_t>(b)]);
  }
  /// A new game on the same folder, as after a restart, with the game data read back.
  std::unique_ptr<test::TestGame> reinicio() {
    // The game in t stays alive beside the new one and shares only the folder with it. What the
    // caller reads from the result is thus what had reached the disk, not what t still holds in
    // memory.
    test::Options o;
    o.save_dir = t->save_dir();
    auto otra = test::start_game(o);
    qm::Album album;
    EXPECT_EQ(qm::cargar_datos(otra->game(), album), 1);
    return otra;
  }
};

// ---- The main page and the State figures

TEST_F(PauseMenu, OpensOnTheStatePageOverTheHiddenMapAndItsCancelHandsTheGateBack) {
  enter("Dungeon");
  qm::MenuRun& m = abrir();
  auto* run = t->find<qm::RunController>();
  EXPECT_EQ(m.paso, Paso::kPrincipal);
  EXPECT_EQ(m.sel2, qm::MenuRun::kEstado);
  EXPECT_EQ(m.opciones(), 4);
  EXPECT_EQ(m.raza, qm::datos_especie(12).nombre_r);
  // The creature has 375 - 15 = 360 of the points it needs, and 360 / 375 * 28 = 26.88, which the
  // bar shows as 26 whole ticks.
  EXPECT_EQ(m.expebasica, qm::exp_necesaria(5));
  // Level 5 needs 375 in all; 15 still needed fills 26 of the 28 ticks.
  EXPECT_EQ(m.marcas_exp(), 26);
  EXPECT_EQ(run->mostfl, 0);
  EXPECT_EQ(g().vista_mapa.dun_visu, 0);
  EXPECT_EQ(p().ok, 1);

  // Icons choose without closing the gate; on State the right button does nothing.
  t->game().audio().clear_log();
  pulsar(k().cell(qm::MenuRun::kRefugio), 1);
  EXPECT_EQ(m.sel2, qm::MenuRun::kRefugio);
  EXPECT_TRUE(sono(qm::sfx::kSelect));
  EXPECT_EQ(p().ok, 1);
  pulsar(k().cell(qm::MenuRun::kEstado), 1);
  pulsar(k().panel_right_button(), 1);
  EXPECT_EQ(m.paso, Paso::kPrincipal);
  EXPECT_EQ(p().ok, 1);
  // A secondary press counts as a tap.
  t->secondary(k().cell(qm::MenuRun::kInventario).left + 10, k().cell(qm::MenuRun::kInventario).top + 10);
  t->advance(1);
  EXPECT_EQ(m.sel2, qm::MenuRun::kInventario);

  t->game().audio().clear_log();
  pulsar(k().panel_left_button(), 1);
  EXPECT_TRUE(sono(qm::sfx::kClose));
  // The gate stays shut throughout the close: ok is 0 on the press, still 0 a frame later when the
  // menu is gone and the map is back, and 1 only after the resume timer's two frames. Whatever
  // waits for ok cannot react to the press that closed the menu.
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(p().sel, engine::noone);
  EXPECT_EQ(g().vista_mapa.dun_visu, 1);
  EXPECT_EQ(run->timer(qm::RunController::kTimerReanudar), 2);
  EXPECT_EQ(p().ok, 0);
  t->advance(2);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(run->mostfl, 1);
}

TEST_F(PauseMenu, BoostMarksShowTheStrongVitaminsAsDoublePlus) {
  struct Caso {
    const char* why;
    qm::BonoVitamina b;
    std::array<std::string, 3> marcas;
  };
  // Each pair is the rounds left and the multiplier. Zero rounds give no mark, whatever the
  // multiplier. The double mark needs more than 1.5 in the first two pairs but less in the third,
  // where 1.5 already gives "++" and 1.4 still gives "+".
  const Caso casos[] = {
      {"no boost", {}, {"", "", ""}},
      {"the vitamins", {3, 1.25, 3, 1.25, 3, 1.25}, {"+", "+", "+"}},
      {"the super vitamins", {5, 1.52, 5, 1.55, 5, 1.5}, {"++", "++", "++"}},
      {"no rounds left, the multiplier kept", {0, 1.52, 0, 1.55, 0, 1.5}, {"", "", ""}},
      {"exactly at the threshold", {1, 1.5, 1, 1.5, 1, 1.4}, {"+", "+", "+"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(qm::marcas_bono(c.b), c.marcas) << c.why;
}

TEST_F(PauseMenu, AtLevelOneHundredTheStatePageShowsNoExpBar) {
  g().refugio.slot[0].nv = 100;
  enter("Dungeon");
  // -1 stands for no bar at all, which differs from 0, a bar with no tick filled.
  EXPECT_EQ(abrir().marcas_exp(), -1);
  shot("menu_state_level100");
}

// ---- The two ways out of the daily dungeon

TEST_F(PauseMenu, FloorOnePaysTheRunsCoinsOnceAndTheRefugeLaterPaysOnlyWhatCameAfter) {
  con_servicio();
  g().jornada.piso = 3;
  g().ficha.monedero = 1000;
  g().ficha.total_obtained_coins = 5000;
  enter("Dungeon");
  // Kept so that the check after the exit can tell a newly made floor from the old one with only
  // its number changed.
  const std::string piso_tres = g().estado_piso.dungeonCode;
  g().aventura.mon_ac = 300;
  g().aventura.hue_ac = 2;
  g().aventura.regalos = 1;
  qm::MenuRun& m = abrir();
  pulsar(k().cell(qm::MenuRun::kPisoUno));
  pulsar(k().panel_right_button());
  ASSERT_EQ(m.paso, Paso::kPreguntaPisoUno);
  // Its Cancel goes back to the main page with nothing paid.
  pulsar(k().left_button());
  EXPECT_EQ(m.paso, Paso::kPrincipal);
  // No icon is pressed again here: Cancel left the floor 1 option chosen, so the panel's right
  // button asks the same question once more.
  pulsar(k().panel_right_button());
  pulsar(k().right_button(), 1);
  t->advance(5);
  ASSERT_TRUE(t->engine().room_is("Dungeon"));
  EXPECT_EQ(t->find<qm::CTRL_Dungeon>()->listo, 1);
  EXPECT_EQ(g().jornada.piso, 1);
  EXPECT_EQ(g().jornada.FloorRemember, 0);
  EXPECT_NE(g().estado_piso.dungeonCode, piso_tres);
  EXPECT_EQ(g().ficha.monedero, 1300);
  EXPECT_EQ(g().ficha.total_obtained_coins, 5300);
  // Clearing the run's coins is what keeps them from being paid twice. The 120 found later bring
  // the purse to 1300 + 120 = 1420; had the 300 stayed, the refuge would have made it 1720. The
  // egg and item counts stay, and their boards read 2 and 1 after the way home.
  EXPECT_EQ(g().aventura.mon_ac, 0);
  EXPECT_EQ(g().aventura.hue_ac, 2);
  EXPECT_EQ(g().aventura.regalos, 1);
  EXPECT_EQ(marcador(qm::data::kMarcadorMonedas), 5300);
  EXPECT_EQ(marcador(qm::data::kMarcadorPagados), 300);
  shot("menu_after_floor_one");

  // 120 more picked up on floor 1, then home.
  g().aventura.mon_ac = 120;
  abrir();
  pulsar(k().cell(qm::MenuRun::kRefugio));
  pulsar(k().panel_right_button(), 1);
  EXPECT_TRUE(t->engine().room_is("room0"));
  EXPECT_EQ(g().ficha.monedero, 1420);
  EXPECT_EQ(marcador(qm::data::kMarcadorMonedas), 5420);
  EXPECT_EQ(marcador(qm::data::kMarcadorObjetos), 1);
  EXPECT_EQ(marcador(qm::data::kMarcadorHuevos), 2);
  // The floor is kept for the next visit.
  EXPECT_TRUE(t->save().exists(qm::kDungeonMapFile));
  EXPECT_TRUE(t->save().exists(qm::kDungeonDataFile));
  auto otra = reinicio();
  EXPECT_EQ(otra->globals().ficha.monedero, 1420);
  EXPECT_EQ(otra->globals().jornada.piso, 1);
}

TEST_F(PauseMenu, TheRefugePaysPastThePursesUsualCap) {
  g().ficha.monedero = 999999900;
  enter("Dungeon");
  g().aventura.mon_ac = 250;
  abrir();
  pulsar(k().cell(qm::MenuRun::kRefugio));
  pulsar(k().panel_right_button(), 1);
  // 999999900 + 250 is stored whole, so no coin of the run is cut off on this path.
  EXPECT_EQ(g().ficha.monedero, 1000000150);
  EXPECT_EQ(p().vista, p().avista);
  EXPECT_EQ(p().ok, 1);
}

TEST_F(PauseMenu, OnFloorOneTheOptionReadsYoureOnAndDoesNothing) {
  enter("Dungeon");
  ASSERT_EQ(g().jornada.piso, 1);
  qm::MenuRun& m = abrir();
  pulsar(k().cell(qm::MenuRun::kPisoUno));
  // Cleared after the icon was chosen, so the missing open sound below speaks for the right
  // button's press alone.
  t->game().audio().clear_log();
  pulsar(k().panel_right_button(), 1);
  EXPECT_EQ(m.paso, Paso::kPrincipal);
  EXPECT_EQ(p().ok, 1);
  EXPECT_FALSE(sono(qm::sfx::kOpen));
  EXPECT_TRUE(t->engine().room_is("Dungeon"));
}

// A kill at any write of either exit, then a restart: the floor files and the game data belong to one moment.
TEST_F(PauseMenu, AKillAtAnyWriteOfAnExitLeavesTheFloorAndThePurseTogether) {
  // pregunta tells whether a question stands between the option and the exit, and so which press
  // is the one that writes: the question's right button or the panel's.
  struct Salida {
    const char* why;
    int opcion;
    bool pregunta;
  };
  for (const Salida s : {Salida{"back to floor 1", qm::MenuRun::kPisoUno, true},
                         Salida{"back to the refuge", qm::MenuRun::kRefugio, false}}) {
    bool completa = false;
    // Each round allows one more write than the last, from none at all, and the loop ends at the
    // first count where the payment is found after the restart. Twelve is only a ceiling: if no
    // round gets that far, the check after the loop fails.
    for (int kill_at = 0; kill_at < 12 && !completa; ++kill_at) {
      SCOPED_TRACE(std::string(s.why) + ", killed after " + std::to_string(kill_at) + " writes");
      start();
      idioma(1);
      g().jornada.piso = 3;
      g().ficha.monedero = 1000;
      poner({{2, 1}, {40, 2}});
      enter("Dungeon");
      // A coin picked up: gone from the map, counted in the run's coins.
      qm::Moneda* moneda = t->find<qm::Moneda>();
      ASSERT_NE(moneda, nullptr);
      g().aventura.mon_ac = 300;
      t->engine().destroy(moneda->id());
      t->advance(1);
      // The coin has left the map in memory only. The files still date from before that, with the
      // coin on the floor, so they serve as the unpaid state to compare with.
      const std::string mapa = *t->save().read(qm::kDungeonMapFile);
      const std::string datos = *t->save().read(qm::kDungeonDataFile);
      const qm::Mochila mochila = g().mochila;
      const int mascotas = g().refugio.mascotas;

      abrir();
      pulsar(k().cell(s.opcion));
      if (s.pregunta) pulsar(k().panel_right_button());
      // Armed only now, with the menu and any question already open, so the count covers the
      // writes of the exit press and none made while getting there.
      t->save().kill_after_writes(kill_at);
      pulsar(s.pregunta ? k().right_button() : k().panel_right_button(), 1);

      // All that follows is read from the second game after it has loaded its data, so the checks
      // judge what a player finds on coming back, not the bytes at the moment of the kill.
      auto otra = reinicio();
      qm::Globals& r = otra->globals();
      EXPECT_EQ(r.mochila, mochila);
      EXPECT_EQ(r.refugio.mascotas, mascotas);
      // The purse decides which floor must go with it. Only 1300 and 1000 are allowed; 1300 beside
      // an untouched floor would let the same coins be collected again, and 1000 beside a changed
      // one would lose them.
      const bool pagado = r.ficha.monedero == 1300;
      EXPECT_TRUE(pagado || r.ficha.monedero == 1000) << r.ficha.monedero;
      const auto mapa_ahora = otra->save().read(qm::kDungeonMapFile);
      const auto datos_ahora = otra->save().read(qm::kDungeonDataFile);
      if (s.opcion == qm::MenuRun::kPisoUno) {
        EXPECT_EQ(r.jornada.piso, pagado ? 1 : 3);
        // Paid, the run is on floor 1 and both files of floor 3 are gone; unpaid, it is still on
        // floor 3 with both there. One file without the other fails in either case.
        EXPECT_EQ(mapa_ahora.has_value(), !pagado);
        EXPECT_EQ(datos_ahora.has_value(), !pagado);
        if (!pagado) {
          EXPECT_EQ(*datos_ahora, datos);
        }
      } else {
        // Paid, the floor lacks the coin; unpaid, the coin still lies on it.
        ASSERT_TRUE(datos_ahora.has_value());
        // The coin shows in the data file alone: that file changes exactly when the payment
        // landed, while the map file keeps its bytes either way.
        EXPECT_EQ(*datos_ahora != datos, pagado);
        EXPECT_EQ(*mapa_ahora, mapa);
      }
      completa = pagado;
    }
    EXPECT_TRUE(completa) << s.why << ": never landed";
  }
}

// ---- The run items list

TEST_F(PauseMenu, TheListHoldsTheRunItemsTheKindsAcquiredLastFirst) {
  // Slots 0, 1, 3 and 7 hold kinds that the list leaves out. The other six come out from the last
  // slot to the first, so slot 9 with item 68 leads and slot 2 with item 40 closes.
  poner({{90, 1}, {2, 1}, {40, 2}, {0, 8}, {6, 3}, {96, 1}, {41, 1}, {1, 3}, {39, 5}, {68, 1}});
  enter("Dungeon");
  qm::MenuRun& m = abrir();
  // The arrow keys on the main page turn the hidden list.
  t->key(engine::Key::Right);
  t->advance(1);
  // sel counts through the whole list, not within a page. With four entries a page, entry 4 is the
  // first of the second page and entry 3 the last of the first.
  EXPECT_EQ(m.paginas.pagina, 1);
  EXPECT_EQ(m.paginas.sel, 4);
  t->key(engine::Key::Left);
  t->advance(1);
  EXPECT_EQ(m.paginas.pagina, 0);
  EXPECT_EQ(m.paginas.sel, 3);
  pulsar(k().cell(qm::MenuRun::kInventario), 1);
  ir_a_lista();
  ASSERT_EQ(m.paso, Paso::kLista);
  std::vector<int> slots, ids;
  for (const auto& e : m.lista) {
    slots.push_back(e.idarray);
    ids.push_back(static_cast<int>(g().mochila.ranura[static_cast<std::size_t>(e.idarray)].objeto));
    EXPECT_EQ(e.tip, 2);
  }
  EXPECT_EQ(ids, (std::vector<int>{68, 39, 41, 96, 6, 40}));
  EXPECT_EQ(slots, (std::vector<int>{9, 8, 6, 5, 4, 2}));
  EXPECT_EQ(m.lista[1].nomo, "Egg-Seeker");
  EXPECT_EQ(m.paginas.maxP(), 2);
  shot("menu_list_two_pages");

  // Cells select, arrows turn: the next page opens on its first entry, the previous one on its last.
  t->game().audio().clear_log();
  pulsar(k().cell(2), 1);
  EXPECT_EQ(m.paginas.sel, 2);
  EXPECT_TRUE(sono(qm::sfx::kSelect));
  pulsar(k().next_arrow(), 1);
  EXPECT_EQ(m.paginas.pagina, 1);
  EXPECT_EQ(m.paginas.sel, 4);
  EXPECT_TRUE(sono(qm::sfx::kPage));
  pulsar(k().cell(3), 1);  // no entry there
  EXPECT_EQ(m.paginas.sel, 4);
  pulsar(k().previous_arrow(), 1);
  EXPECT_EQ(m.paginas.sel, 3);
  pulsar(k().panel_left_button());
  EXPECT_EQ(m.paso, Paso::kPrincipal);
}

TEST_F(PauseMenu, UsingAnItemRunsItsRoutineOnItsSlotAndPlacesTheSelection) {
  // elegir is a place in the list, not a bag slot. In the second case the list reads 13, 6, 42,
  // 41, 40, so the vitamin is entry 4, alone on the second page. Using it up removes that page,
  // and the selection falls back to entry 3 on page 0. With nothing left at all, sel is -1.
  struct Caso {
    const char* why;
    std::vector<qm::RanuraMochila> inventario;
    int elegir;
    int sel_despues, pagina_despues, entradas_despues;
  };
  const Caso casos[] = {
      {"a unit of several", {{2, 1}, {40, 2}, {6, 1}}, 1, 1, 0, 2},
      {"the last unit of the last entry", {{2, 1}, {40, 1}, {41, 1}, {42, 1}, {6, 1}, {13, 1}}, 4, 3, 0, 4},
      {"the last unit of the only entry", {{2, 1}, {40, 1}}, 0, -1, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.why);
    start();
    idioma(1);
    poner(c.inventario);
    enter("Dungeon");
    qm::MenuRun& m = abrir();
    ir_a_lista();
    while (m.paginas.pagina < c.elegir / 4) pulsar(k().next_arrow(), 1);
    // Entry 4 takes 4 / 4 = 1 turn of the page and then cell 4 % 4 = 0; entry 1 takes no turn and
    // cell 1.
    pulsar(k().cell(c.elegir % 4), 1);
    ASSERT_EQ(m.paginas.sel, c.elegir);
    const int slot = m.elegida()->idarray;
    // Read before the use, because a slot whose last unit is spent no longer holds this item
    // afterwards.
    const double unidades = g().mochila.ranura[static_cast<std::size_t>(slot)].cobjeto;
    pulsar(k().panel_right_button());
    ASSERT_EQ(m.paso, Paso::kPreguntaUso);
    EXPECT_EQ(m.pregunta_uso(), "Give Vitamin A to HERO?");
    ASSERT_NE(t->find<qm::MascotaP>(), nullptr);
    EXPECT_EQ(t->find<qm::MascotaP>()->id_mascota, 0);
    t->game().audio().clear_log();
    pulsar(k().right_button());
    EXPECT_EQ(m.paso, Paso::kResultado);
    EXPECT_EQ(p().importante, 1);
    EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
    EXPECT_TRUE(sono(qm::sfx::kOpen));
    EXPECT_EQ(m.uso.usa_txt, "Attack power of HERO has been increased temporarily!");
    EXPECT_EQ(g().bono.bonus_at, 3);
    EXPECT_EQ(qm::ob_cantidad(g().mochila, 40), unidades - 1);
    // While the result shows, the run button is still.
    t->key(engine::Key::Back);
    t->advance(1);
    ASSERT_NE(menu(), nullptr);
    pulsar(k().right_button());
    EXPECT_EQ(m.paso, Paso::kLista);
    EXPECT_EQ(p().importante, 0);
    EXPECT_EQ(m.maxobjetos(), c.entradas_despues);
    EXPECT_EQ(m.paginas.sel, c.sel_despues);
    EXPECT_EQ(m.paginas.pagina, c.pagina_despues);
    // The spent unit is already missing from the saved data while the run goes on, so quitting
    // here does not bring it back.
    auto otra = reinicio();
    EXPECT_EQ(qm::ob_cantidad(otra->globals().mochila, 40), unidades - 1);
  }
  // The empty list offers only its way back.
  qm::MenuRun& m = *menu();
  // The menu is the one left open by the last case, which used up its only entry, so the right
  // button finds nothing selected to ask about.
  pulsar(k().panel_right_button());
  EXPECT_EQ(m.paso, Paso::kLista);
  pulsar(k().panel_left_button());
  EXPECT_EQ(m.paso, Paso::kPrincipal);
}

TEST_F(PauseMenu, AnEggAsActingCreatureMakesUseDoNothing) {
  poner({{2, 1}, {40, 1}});
  enter("Dungeon");
  // A nivel of -1 marks an egg. The press must then leave everything as it was: the page, the open
  // gate and the unit in the bag.
  g().refugio.slot[0].nivel = -1;
  qm::MenuRun& m = abrir();
  ir_a_lista();
  pulsar(k().panel_right_button());
  EXPECT_EQ(m.paso, Paso::kLista);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 40), 1);
}

TEST_F(PauseMenu, TheFindersAskAboutVeilportWithoutAPortraitAndTheDecoyCardIsGiven) {
  // retrato follows from who receives the item: the finders search the place, so no creature is
  // pictured, while the card is given to the creature and its portrait stands beside the question.
  struct Caso {
    double item;
    int qlang;
    const char* pregunta;
    bool retrato;
  };
  const Caso casos[] = {
      {39, 1, "Do you want to use Egg-Seeker in Veilport?", false},
      {46, 1, "Do you want to use Item-Seeker in Veilport?", false},
      {39, 0, "¿Usar Busca-huevos en Veilport?", false},
      {96, 1, "Give Decoy Card to HERO?", true},
      {96, 0, "¿Dar Tarj. Señuelo a HERO?", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pregunta);
    start();
    idioma(c.qlang);
    poner({{2, 1}, {c.item, 2}});
    enter("Dungeon");
    qm::MenuRun& m = abrir();
    ir_a_lista();
    pulsar(k().panel_right_button());
    ASSERT_EQ(m.paso, Paso::kPreguntaUso);
    EXPECT_EQ(m.pregunta_uso(), c.pregunta);
    EXPECT_EQ(t->find<qm::MascotaP>() != nullptr, c.retrato);
    // Its Cancel goes back to the list with the unit kept.
    pulsar(k().left_button());
    EXPECT_EQ(m.paso, Paso::kLista);
    EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
    EXPECT_EQ(qm::ob_cantidad(g().mochila, c.item), 2);
  }
  // The egg-seeker on a floor it searches: the unit goes whatever it finds.
  start();
  idioma(1);
  poner({{2, 1}, {39, 2}});
  enter("Dungeon");
  qm::MenuRun& m = abrir();
  ir_a_lista();
  pulsar(k().panel_right_button());
  pulsar(k().right_button());
  ASSERT_EQ(m.paso, Paso::kResultado);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 39), 1);
}

// ---- The missions' and the tower's menus

TEST_F(PauseMenu, TheMissionAndTowerMenusAskBeforeLeavingAndPayNothing) {
  struct Caso {
    const char* sala;
    const char* explicacion;
    const char* pregunta;
  };
  const Caso casos[] = {
      {"Mision1", "If you go back to the refuge, you will lose your mission progress.",
       "Are you sure? You'll have to start the mission from the beginning."},
      {"Torre", "If you go back to the refuge, you will lose your progress on this floor.",
       "Are you sure? You'll have to start this floor from the beginning."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sala);
    start();
    idioma(1);
    g().mision.mision_actual = 1;
    g().progreso.piso_torre = 7;
    g().ficha.monedero = 1000;
    enter(c.sala);
    // Coins gathered in the run, so an exit that paid would show 1500 in the purse instead of
    // 1000.
    g().aventura.mon_ac = 500;
    qm::MenuRun& m = abrir();
    EXPECT_EQ(m.opciones(), 3);
    EXPECT_EQ(std::string(c.sala) == "Torre", dynamic_cast<qm::GoHomeT*>(&m) != nullptr);
    // A fourth cell is no option.
    pulsar(k().cell(3), 1);
    EXPECT_EQ(m.sel2, qm::MenuRun::kEstado);
    pulsar(k().cell(qm::MenuRun::kRefugio), 1);
    pulsar(k().panel_right_button());
    ASSERT_EQ(m.paso, Paso::kPreguntaSalir);
    // Cancel keeps the menu open on its main page.
    pulsar(k().left_button());
    EXPECT_EQ(m.paso, Paso::kPrincipal);
    ASSERT_NE(menu(), nullptr);
    pulsar(k().panel_right_button());
    pulsar(k().right_button(), 1);
    EXPECT_TRUE(t->engine().room_is("room0"));
    EXPECT_EQ(g().ficha.monedero, 1000);
    EXPECT_EQ(g().progreso.piso_torre, 7);
    EXPECT_EQ(p().vista, p().avista);
    auto otra = reinicio();
    EXPECT_EQ(otra->globals().ficha.monedero, 1000);
    EXPECT_EQ(otra->globals().progreso.piso_torre, 7);
  }
}

TEST_F(PauseMenu, TheTowerCountdownStandsStillWhileItsMenuIsOpen) {
  enter("Torre", 3);
  auto& torre = *t->find<qm::CTRL_Tower>();
  const int antes = torre.t_restante;
  abrir();
  // The game runs 20 frames a second, so this is three minutes with the menu open.
  t->advance(20 * 60 * 3);
  EXPECT_EQ(torre.t_restante, antes);
  pulsar(k().panel_left_button(), 1);
  EXPECT_EQ(p().importante, 0);
  // The count goes on from where it stood: the next tick comes at once, then one a second.
  t->advance(3);
  EXPECT_EQ(torre.t_restante, antes - 1);
  t->advance(20);
  EXPECT_EQ(torre.t_restante, antes - 2);
}

TEST_F(PauseMenu, PotionsAndVitaminsUsedFromTheMissionMenuCountForItsRewards) {
  poner({{2, 1}, {40, 3}, {6, 1}});
  g().mision.mision_actual = 1;
  g().refugio.slot[0].HP = 20;
  enter("Mision1");
  qm::MenuRun& m = abrir();
  ir_a_lista();
  ASSERT_EQ(m.maxobjetos(), 2);
  // The later slot comes first, so the selected entry is item 6, the potion, although the vitamin
  // stands before it in the bag.
  pulsar(k().panel_right_button());
  pulsar(k().right_button());
  EXPECT_EQ(m.uso.usa_cab, "Great!");
  EXPECT_EQ(g().mision.p_usadas, 1);
  pulsar(k().right_button());
  // The potion's slot is gone: the selection stays on the first entry, now the vitamin.
  EXPECT_EQ(m.maxobjetos(), 1);
  EXPECT_EQ(m.paginas.sel, 0);
  pulsar(k().panel_right_button());
  pulsar(k().right_button());
  EXPECT_EQ(g().mision.b_usados, 1);
  EXPECT_EQ(qm::ob_cantidad(g().mochila, 40), 2);
}

// ---- Every page, for the eye (QM_RUN_SHOTS=folder writes them)

TEST_F(PauseMenu, EveryPageOfTheMenusInBothLanguages) {
  for (int q : {0, 1}) {
    const std::string l = q == 0 ? "_es" : "_en";
    start();
    idioma(q);
    poner({{2, 1}, {39, 1}, {40, 2}, {96, 1}});
    g().jornada.piso = 2;
    // Gives the State page one of each mark: "+" for 1.25, "++" for 1.55 and none for the pair
    // with no rounds left.
    g().bono = {3, 1.25, 5, 1.55, 0, 1};
    enter("Dungeon");
    qm::MenuRun& m = abrir();
    for (int op = 0; op < 4; ++op) {
      pulsar(k().cell(op), 1);
      shot("menu_dungeon_option" + std::to_string(op) + l);
    }
    // The loop ended on the last icon, the floor 1 option, so this press asks its question. It
    // needs a floor other than 1, which is why the run was put on floor 2 above.
    pulsar(k().panel_right_button());
    EXPECT_EQ(m.paso, Paso::kPreguntaPisoUno);
    shot("menu_dungeon_floor_one_question" + l);
    pulsar(k().left_button());
    g().jornada.piso = 1;
    shot("menu_dungeon_on_floor_one" + l);
    ir_a_lista();
    shot("menu_dungeon_list" + l);
    pulsar(k().panel_right_button());
    EXPECT_EQ(m.paso, Paso::kPreguntaUso);
    t->advance(2);  // the portrait takes its picture
    shot("menu_dungeon_give_question" + l);
    pulsar(k().left_button());
    // The list reads 96, 40, 39, so the first question was about the card and cell 2 is the
    // finder.
    pulsar(k().cell(2), 1);
    pulsar(k().panel_right_button());
    shot("menu_dungeon_finder_question" + l);
    pulsar(k().right_button());
    EXPECT_EQ(m.paso, Paso::kResultado);
    shot("menu_dungeon_result" + l);
    pulsar(k().right_button());
    EXPECT_EQ(m.maxobjetos(), 2);

    for (const char* sala : {"Mision1", "Torre"}) {
      start();
      idioma(q);
      poner({{2, 1}, {40, 3}});
      g().mision.mision_actual = 1;
      enter(sala);
      qm::MenuRun& mm = abrir();
      const std::string n = std::string("menu_") + sala;
      for (int op = 0; op < 3; ++op) {
        pulsar(k().cell(op), 1);
        shot(n + "_option" + std::to_string(op) + l);
      }
      pulsar(k().panel_right_button());
      EXPECT_EQ(mm.paso, Paso::kPreguntaSalir);
      shot(n + "_leave_question" + l);
      pulsar(k().left_button());
      ir_a_lista();
      shot(n + "_list" + l);
      pulsar(k().panel_right_button());
      pulsar(k().right_button());
      shot(n + "_result" + l);
      pulsar(k().right_button());
    }
    start();
    idioma(q);
    poner({{2, 1}});
    g().progreso.piso_torre = 3;
    enter("Torre");
    abrir();
    ir_a_lista();
    shot("menu_Torre_empty_list" + l);
  }
}

}  // namespace
