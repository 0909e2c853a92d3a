// Giving a creature to the rescue centre: two questions, the creature gone and the game saved, nothing else of the
// player changed, and the refusal with one creature left.
#include "hub/hub_fixture.hpp"

#include "engine/engine.hpp"
#include "hub/hub_rules.hpp"
#include "save/gamedata_file.hpp"
#include "shell/creature_figures.hpp"

namespace {

using qm::hub::Game;

// Takes the fixture's three creatures through the gift entry, whose questions and farewell are
// steps of the hub's paso. The right button goes from kDarPregunta to kDarDefinitivo and on to
// kDarDespedida, and the creature leaves only at the second answer. The left button goes back to
// the main page from either question. The next acting creature's index waits in avista and is in
// vista once the hub has closed.
struct RescueGift : test::HubTest {
  Game& open_gift() {
    Game& h = open_hub();
    choose_entry(qm::hub::kEntDarUSM);
    EXPECT_EQ(h.paso, Game::kDarPregunta);
    return h;
  }
};

TEST_F(RescueGift, TheGivenCreatureLeavesTheRefugeAndNothingElseOfThePlayerChanges) {
  g().ficha.rescates = 12;
  g().ficha.muertes = 2;
  g().ficha.monedero = 777;
  g().ficha.visto[1] = 1;
  Game& h = open_gift();
  ASSERT_NE(t->find<qm::MascotaP>(), nullptr);
  hub_shot("gift_question");
  tap_right();
  ASSERT_EQ(h.paso, Game::kDarDefinitivo);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(g().refugio.mascotas, 3) << "nothing has changed before the second answer";
  hub_shot("gift_second_question");
  // Removed so that the file found after the second answer can only come from that answer's save.
  t->save().remove(qm::kDatosFile);
  tap_right();
  ASSERT_EQ(h.paso, Game::kDarDespedida);
  EXPECT_EQ(h.kien, "BRUNO");
  EXPECT_EQ(g().refugio.mascotas, 2);
  EXPECT_EQ(g().refugio.slot[1].mas_nombre, "CIRO");
  EXPECT_EQ(p().avista, 1);
  EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  EXPECT_EQ(g().ficha.rescates, 12);
  EXPECT_EQ(g().ficha.muertes, 2);
  EXPECT_EQ(g().ficha.monedero, 777);
  EXPECT_EQ(g().ficha.visto[1], 1);
  hub_shot("gift_farewell");
  tap_right(1);
  t->advance(1);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_EQ(p().vista, 1);
  ASSERT_NE(figura(1), nullptr);
  EXPECT_EQ(figura(2), nullptr) << "the carousel lost the creature";
}

TEST_F(RescueGift, GivingTheLastSlotMakesTheNewLastOneActing) {
  // The acting creature is in the last slot. With it gone only slots 0 and 1 are filled, so the
  // index has to drop from 2 to 1.
  p().vista = 2;
  open_gift();
  tap_right();
  tap_right();
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(g().refugio.mascotas, 2);
}

TEST_F(RescueGift, EitherQuestionsBackReturnsToTheMainPage) {
  Game& h = open_gift();
  tap_left();
  EXPECT_EQ(h.paso, Game::kPrincipal);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  // Opened again to reach the second question and go back from there too.
  choose_entry(qm::hub::kEntDarUSM);
  tap_right();
  tap_left();
  EXPECT_EQ(h.paso, Game::kPrincipal);
  EXPECT_EQ(g().refugio.mascotas, 3);
}

TEST_F(RescueGift, WithOneCreatureLeftTheGiftIsRefused) {
  g().refugio.mascotas = 1;
  p().vista = 0;
  Game& h = open_hub();
  choose_entry(qm::hub::kEntDarUSM);
  EXPECT_EQ(h.paso, Game::kPrincipal);
  EXPECT_EQ(g().refugio.mascotas, 1);
  hub_shot("gift_alone");
}

}  // namespace
