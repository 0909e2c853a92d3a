// The run items: the vitamins' boosts and their refusals, the seekers on the daily floor, the decoy card and its
// silent refusals; every refusal keeps the unit, the boosts, the card and the vitamin count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/map_hooks.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "items/run_items.hpp"
#include "shell/item_table.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"
#include "support/scene.hpp"

namespace {

// Uses run items in rooms built by the test and checks the outcome through the returned heading
// and text, the units left, the sounds and the globals. Pieza stands in for a map piece: the
// seekers and the decoy card see its class and decoy flag, and it records being unmasked. The
// usual order is sala() to enter a room with its pieces, then usar(), then the checks. Boosts,
// counters and card floors persist in the globals between uses, so the table tests reset them for
// each case.
class Pieza final : public qm::PiezaMapa {
 public:
  qm::ClasePieza tipo = qm::ClasePieza::Bloque;
  // The first flag is set by a test to make the piece a decoy; the second is raised by
  // desenmascarar(), so a test can tell which pieces the card reached.
  bool es_senuelo = false, desenmascarado = false;
  qm::ClasePieza clase() const override { return tipo; }
  bool senuelo() const override { return es_senuelo; }
  void desenmascarar() override { desenmascarado = true; }
};

class RunItems : public ::testing::Test {
 protected:
  RunItems() : t(test::start_game({.lang = "en"})) {
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    auto& m = test::kira(g());
    m.nv = 5;
    m.salud = 80;
  }
  qm::Globals& g() { return t->globals(); }
  qm::Game& game() { return t->game(); }

  /// A run room of the test's own (or the refuge), in place of the game's room of that name, with the given map
  /// pieces.
  void sala(const std::string& room, std::vector<qm::ClasePieza> piezas = {}) {
    t->engine().add_room({room, 20, [](engine::Engine& e) { e.create<qm::RunController>(0, 0); }});
    t->engine().goto_room(room);
    // The frame lets the room change happen before the pieces are created, so that they belong to
    // the new room.
    t->advance(1);
    for (auto p : piezas) t->engine().create<Pieza>(0, 0).tipo = p;
  }

  /// Holds three units of the item in slot 0 and uses one.
  qm::UsoObjeto usar(int item) { return test::usar_objeto(game(), {{static_cast<double>(item), 3}}); }
  // usar() refills the slot to three each time, so 2 means the last use spent a unit and 3 means
  // it was refused, however many uses came before.
  int quedan(int item) { return qm::ob_cantidad(g().mochila, item); }
  bool rechazo() { return test::sono(game(), qm::sfx::kRefuse); }
  // Stricter than !rechazo(): no sound of any kind may have been played.
  bool silencio() { return game().audio().log().empty(); }

  std::unique_ptr<test::TestGame> t;
};

// ---- Vitamins

TEST_F(RunItems, EachVitaminBoostsItsStatForItsRounds) {
  // The member pointers name the pair of fields a vitamin should change, so one loop can check
  // attack, defense and velocity.
  struct Caso {
    int item;
    double qm::BonoVitamina::*rondas;
    double qm::BonoVitamina::*mult;
    double R, M;
    const char* texto;
  };
  using B = qm::BonoVitamina;
  const Caso casos[] = {
      {40, &B::bonus_at, &B::bonus_atc, 3, 1.25, "Attack power of KIRA has been increased temporarily!"},
      {68, &B::bonus_at, &B::bonus_atc, 5, 1.52, "Attack power of KIRA has been increased temporarily a lot!"},
      {41, &B::bonus_def, &B::bonus_defc, 3, 1.25, "Defense of KIRA has been increased temporarily!"},
      {69, &B::bonus_def, &B::bonus_defc, 5, 1.55, "Defense of KIRA has been increased temporarily a lot!"},
      {42, &B::bonus_vel, &B::bonus_velc, 3, 1.25, "Velocity of KIRA has been increased temporarily!"},
      {70, &B::bonus_vel, &B::bonus_velc, 5, 1.5, "Velocity of KIRA has been increased temporarily a lot!"},
  };
  sala("Dungeon");
  for (const Caso& c : casos) {
    // Each stat appears twice in the table, so a boost left from the previous case would mix with
    // the next, and the count of used vitamins would go past the expected 1.
    g().bono = {};
    g().mision.b_usados = 0;
    const auto uso = usar(c.item);
    EXPECT_EQ(g().bono.*c.rondas, c.R) << c.item;
    EXPECT_EQ(g().bono.*c.mult, c.M) << c.item;
    EXPECT_EQ(g().mision.b_usados, 1) << c.item;
    EXPECT_EQ(quedan(c.item), 2) << c.item;
    EXPECT_EQ(uso.usa_cab, "Uh-oh");
    EXPECT_EQ(uso.usa_txt, c.texto);
    EXPECT_FALSE(rechazo());
  }
}

TEST_F(RunItems, AVitaminTopsUpAWeakerBoostAndIsRefusedAtFullEffect) {
  sala("Dungeon");
  g().bono.bonus_at = 2;
  usar(40);
  // The rounds are set to 3, not added: 2 left plus a vitamin's 3 does not make 5.
  EXPECT_EQ(g().bono.bonus_at, 3);
  EXPECT_EQ(g().bono.bonus_atc, 1.25);
  const auto uso = usar(40);
  EXPECT_EQ(uso.usa_txt, "The effect is at 100%. Not required.");
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(quedan(40), 3);
  // The first use counted, the refused one did not.
  EXPECT_EQ(g().mision.b_usados, 1);
  // A super vitamin replaces a running vitamin.
  usar(68);
  EXPECT_EQ(g().bono.bonus_at, 5);
  EXPECT_EQ(g().bono.bonus_atc, 1.52);
  // A vitamin under a super vitamin: refused while 4 rounds are left, accepted at 2 (and the multiplier falls).
  g().bono.bonus_at = 4;
  usar(40);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(g().bono.bonus_atc, 1.52);
  g().bono.bonus_at = 2;
  usar(40);
  // What decides is the rounds left against the 3 a vitamin gives: 3 and 4 were refused, 2 is
  // accepted. The multiplier is not weighed, which is why it can drop from 1.52 to 1.25.
  EXPECT_EQ(g().bono.bonus_at, 3);
  EXPECT_EQ(g().bono.bonus_atc, 1.25);
}

TEST_F(RunItems, VitaminsWorkInTheTowerAndMissionsAndAreRefusedInTheRefuge) {
  for (const char* room : {"Torre", "M_Cueva1"}) {
    sala(room);
    g().bono = {};
    g().mision.b_usados = 0;
    usar(41);
    EXPECT_EQ(g().bono.bonus_def, 3) << room;
    EXPECT_EQ(g().mision.b_usados, 1) << room;
  }
  sala("room0");
  // The refusal depends on the room, so the test stops here if the change did not happen.
  ASSERT_TRUE(t->engine().room_is("room0"));
  g().bono = {};
  g().mision.b_usados = 0;
  const auto uso = usar(40);
  EXPECT_EQ(uso.usa_cab, "Oops...");
  EXPECT_EQ(uso.usa_txt, "This item can't be used at the refuge.");
  EXPECT_TRUE(rechazo());
  // Compares the whole struct, so a change to any stat's rounds or multiplier would show.
  EXPECT_EQ(g().bono, qm::BonoVitamina{});
  EXPECT_EQ(quedan(40), 3);
  EXPECT_EQ(g().mision.b_usados, 0);
}

// ---- Seekers

TEST_F(RunItems, SeekersSpendTheirUnitWhateverTheyFind) {
  struct Caso {
    int item;
    std::vector<qm::ClasePieza> piezas;
    const char* cab;
    const char* txt;
  };
  using P = qm::ClasePieza;
  // Each seeker gets a floor with its target and one holding other pieces, so a seeker that
  // reacted to just any piece would fail.
  const Caso casos[] = {
      {39, {P::HuevoM, P::Objeto}, "Great!", "It seems like there is an egg to pick up on this floor!"},
      // Decoy eggs are enemies, not eggs.
      {39, {P::Enemigo, P::Objeto}, "So bad...", "No eggs found on this floor. Better search on another floor."},
      {46, {P::Objeto}, "Great!", "It seems like there is an item to pick up on this floor!"},
      {46, {P::HuevoM}, "So bad...", "No items found on this floor. Better search on another floor."},
  };
  for (const Caso& c : casos) {
    // Entering the room again for each case starts from an empty map; pieces from the previous
    // case would otherwise be found.
    sala("Dungeon", c.piezas);
    const auto uso = usar(c.item);
    EXPECT_EQ(uso.usa_cab, c.cab) << c.txt;
    EXPECT_EQ(uso.usa_txt, c.txt);
    // A search that finds nothing costs a unit too, and it is not a refusal, so no sound is played
    // either.
    EXPECT_EQ(quedan(c.item), 2);
    EXPECT_TRUE(silencio());
  }
}

TEST_F(RunItems, SeekersAreRefusedOutsideTheDailyDungeon) {
  // An item is on the floor, so the refusal can't come from a lack of things to find; the room
  // alone causes it.
  sala("Torre", {qm::ClasePieza::Objeto});
  auto uso = usar(46);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(quedan(46), 3);
  EXPECT_EQ(uso.usa_txt, "This item should be only used in dungeons.");
  // The text follows the language at the time of use: 0 gives Spanish, 1 English.
  g().config.qlang = 0;
  uso = usar(46);
  EXPECT_EQ(uso.usa_txt, "Este objeto debe usarse cuando exploras mazmorras.");
  uso = usar(39);
  EXPECT_EQ(uso.usa_cab, "Ups...");
  EXPECT_EQ(uso.usa_txt, "Este objeto debe usarse cuando exploras mazmorras.");
}

// ---- Decoy card

TEST_F(RunItems, TheDecoyCardUnmasksTheDecoyEggsForThreeFloors) {
  sala("Dungeon", {qm::ClasePieza::Enemigo, qm::ClasePieza::Enemigo});
  auto piezas = t->engine().all<Pieza>();
  // Both pieces are enemies and differ just in this flag, so the checks below show that the card
  // goes by the flag and not by the class.
  piezas[0]->es_senuelo = true;
  const auto uso = usar(96);
  EXPECT_EQ(uso.usa_cab, "Card activated");
  EXPECT_EQ(uso.usa_txt, "No more decoy eggs for 3 floors. Don't leave the dungeon!");
  EXPECT_EQ(g().aventura.tarjSenUsos, 3);
  EXPECT_TRUE(piezas[0]->desenmascarado);
  EXPECT_FALSE(piezas[1]->desenmascarado);
  EXPECT_EQ(quedan(96), 2);
  EXPECT_TRUE(silencio());
  // A second card while the first still covers floors: kept, in silence.
  const auto otra = usar(96);
  EXPECT_EQ(otra.usa_txt, "This item is still activated...");
  EXPECT_EQ(quedan(96), 3);
  EXPECT_TRUE(silencio());
}

TEST_F(RunItems, TheDecoyCardOnALegendaryFloor) {
  struct Caso {
    double piso, misiones;
    double legend0;
    bool aceptada;
  };
  // A refusal needs three things together: a legendary floor, enough missions and the floor's egg
  // not yet taken. Floor 15 with 5 missions is refused while entry 0 is 0, accepted once it is 1,
  // and accepted with 4 missions. Floor 14 is accepted even with 20.
  const Caso casos[] = {
      {15, 5, 0, false},  // the egg still to be taken: refused in silence
      {15, 5, 1, true},   // once it is taken
      {15, 4, 0, true},   // not a legendary floor yet
      {45, 18, 1, false},  // floor 45 has its own flag, entry 5, still 0
      {14, 20, 0, true},
  };
  sala("Dungeon");
  for (const Caso& c : casos) {
    // Without this, a card accepted in one case would still be active in the next and be refused
    // for that reason instead.
    g().aventura.tarjSenUsos = 0;
    g().jornada.piso = c.piso;
    g().progreso.misiones_c = c.misiones;
    // Clears the other flags before entry 0 is set. In the floor 45 case entry 0 is 1 and entry 5
    // stays 0, so reading the wrong entry would let the card through.
    g().progreso.legend = {};
    g().progreso.legend[0] = c.legend0;
    const auto uso = usar(96);
    const bool aceptada = c.aceptada;
    EXPECT_EQ(g().aventura.tarjSenUsos == 3, aceptada) << c.piso << " " << c.misiones;
    EXPECT_EQ(quedan(96), aceptada ? 2 : 3);
    if (!aceptada) {
      EXPECT_EQ(uso.usa_cab, "Oh no...");
      EXPECT_EQ(uso.usa_txt, "A strange energy doesn't let you use this item.");
      // This refusal is silent, unlike the one outside the dungeon, which plays the refusal sound.
      EXPECT_TRUE(silencio());
    }
  }
}

TEST_F(RunItems, TheDecoyCardOutsideTheDungeonIsRefusedWithTheSound) {
  sala("M_Cueva1");
  const auto uso = usar(96);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(uso.usa_cab, "Oops...");
  // Still 0, so the refused card leaves no floors covered for a later visit to the dungeon.
  EXPECT_EQ(g().aventura.tarjSenUsos, 0);
  EXPECT_EQ(quedan(96), 3);
}

}  // namespace
