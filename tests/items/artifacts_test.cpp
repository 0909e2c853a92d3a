// The artifact switches: finders and capes replace each other, switching off, the texts, and the state kept in
// the game data across a restart.
#include <gtest/gtest.h>

#include "items/artifacts.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/item_table.hpp"
#include "support/game_harness.hpp"

namespace {

class Artifacts : public ::testing::Test {
 protected:
  Artifacts() {
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  /// Switches the artifact of item `item` on (1) or off (0) through its row's action.
  qm::UsoObjeto poner(int item, int on) {
    game().audio().clear_log();
    qm::UsoObjeto uso;
    EXPECT_TRUE(qm::ejecutar_accion(game(), qm::ob_info(g().objetos, item).accion, on, uso)) << item;
    EXPECT_TRUE(game().audio().log().empty()) << item;
    return uso;
  }

  std::unique_ptr<test::TestGame> t = test::start_game();
};

TEST_F(Artifacts, EachSetsItsField) {
  struct Caso {
    int item;
    double qm::Equipamiento::*campo;
    double valor;
  };
  const Caso casos[] = {
      {26, &qm::Equipamiento::repartir, 1}, {27, &qm::Equipamiento::trimo, 1}, {28, &qm::Equipamiento::trimo, 2},
      {29, &qm::Equipamiento::trimo, 3},    {30, &qm::Equipamiento::aura, 1},  {31, &qm::Equipamiento::capa, 1},
      {32, &qm::Equipamiento::capa, 2},
  };
  for (const Caso& c : casos) {
    g().equipo = {};
    const auto uso = poner(c.item, 1);
    EXPECT_EQ(g().equipo.*c.campo, c.valor) << c.item;
    EXPECT_EQ(uso.usa_cab, "Enabled");
    poner(c.item, 0);
    EXPECT_EQ(g().equipo, qm::Equipamiento{}) << c.item;
  }
}

TEST_F(Artifacts, OneFinderAtATime) {
  poner(27, 1);
  poner(28, 1);
  EXPECT_EQ(g().equipo.trimo, 2);
  // Switching off the detector, which is no longer on, leaves the amulet on and still says it is off.
  const auto uso = poner(27, 0);
  EXPECT_EQ(g().equipo.trimo, 2);
  EXPECT_EQ(uso.usa_cab, "Disabled");
  EXPECT_EQ(uso.usa_txt, "The value of the coins is back to normal.");
}

TEST_F(Artifacts, EitherCapeTakesOffTheWornOne) {
  poner(31, 1);
  poner(32, 0);
  EXPECT_EQ(g().equipo.capa, 0);
  poner(32, 1);
  poner(31, 1);
  EXPECT_EQ(g().equipo.capa, 1);
  poner(31, 0);
  EXPECT_EQ(g().equipo.capa, 0);
}

TEST_F(Artifacts, SwitchingOnAgainChangesNothingButSaysSoAgain) {
  poner(30, 1);
  g().config.qlang = 0;
  const auto uso = poner(30, 1);
  EXPECT_EQ(g().equipo.aura, 1);
  EXPECT_EQ(uso.usa_cab, "Activado");
  EXPECT_EQ(uso.usa_txt, "La felicidad ahora sube más rápido (y baja también).");
}

TEST_F(Artifacts, WhatIsOnSurvivesARestart) {
  poner(26, 1);
  poner(29, 1);
  poner(32, 1);
  qm::guardar_datos(game());
  test::Options o;
  o.save_dir = t->save_dir();
  auto otra = test::start_game(o);
  qm::Album album;
  ASSERT_EQ(qm::cargar_datos(otra->game(), album), 1);
  const qm::Equipamiento e = otra->globals().equipo;
  EXPECT_EQ(e.repartir, 1);
  EXPECT_EQ(e.trimo, 3);
  EXPECT_EQ(e.capa, 2);
  EXPECT_EQ(e.aura, 0);
}

}  // namespace
