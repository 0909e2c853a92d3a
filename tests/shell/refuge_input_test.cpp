// Touch and keys in the refuge: the info panel tap, rubbing an egg until it hatches, petting, the carousel and
// the quit question.
#include "shell/refuge_fixture.hpp"

#include "shell/templates.hpp"

namespace {

struct RefugeInput : test::RefugeTest {
  double cx = 144, cy = 0;
  void enter_refuge() {
    enter();
    cy = hv() - 120;
  }
  /// Presses on the creature and turns the press into a horizontal drag to the right.
  void start_drag() {
    t->press(cx, cy);
    t->advance(1);
    t->move(cx + 15, cy);
    t->advance(1);
    ASSERT_EQ(ctrl().touch, 0);
  }
  /// One stroke reversal per call, alternating left and right of the press point.
  int lado = 1;
  void reversal() {
    lado = -lado;
    t->move(cx + 15 * lado, cy);
    t->advance(1);
  }
};

TEST_F(RefugeInput, APressMovedTenPixelsIsATapElevenIsADrag) {
  put(0, test::criatura(0, 1));
  enter_refuge();
  struct Caso {
    double movido;
    double abierto;
  };
  for (Caso c : {Caso{10, 72}, Caso{11, 0}}) {
    g().pantalla.desplazamiento = 0;
    t->press(cx, cy);
    t->advance(1);
    t->move(cx + c.movido, cy);
    t->advance(1);
    t->release(cx + c.movido, cy);
    t->advance(1);
    if (c.abierto > 0) {
      EXPECT_EQ(p().ok, 0);
    }
    // Three steps of 24 px, input back on the fourth firing.
    t->advance(8);
    EXPECT_EQ(g().pantalla.desplazamiento, c.abierto) << c.movido << " px";
    EXPECT_EQ(p().ok, 1);
  }
}

TEST_F(RefugeInput, AnEggWithOneRubLeftHatchesOnOneReversal) {
  put(0, test::huevo(0, 1));
  slot(0).hambre = 55;
  enter_refuge();
  start_drag();
  EXPECT_EQ(slot(0).frot, 1);  // the drag's start is no stroke
  reversal();
  EXPECT_EQ(slot(0).frot, 0);
  EXPECT_EQ(p().ok, 0);
  t->release(cx, cy);
  t->advance(2);
  EXPECT_TRUE(figura(0)->rompiendo());
  t->advance(30);  // the breaking picture runs once at 0.2
  EXPECT_EQ(slot(0).nivel, 1);
  EXPECT_EQ(slot(0).hambre, 160);
  EXPECT_EQ(p().ok, 0);
  EXPECT_EQ(t->find<qm::PlantillaAviso>(), nullptr);
  t->advance(2 * t->engine().room_speed());
  EXPECT_NE(t->find<qm::PlantillaAviso>(), nullptr);
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().avista, 0);
}

TEST_F(RefugeInput, ASlowHorizontalRubCountsNoStrokeAndAPixelUpDoes) {
  put(0, test::huevo(0, 50));
  enter_refuge();
  start_drag();
  for (int i = 0; i < 6; ++i) {
    t->move(cx + 15 - 10 * (i % 2 ? 0 : 1), cy);
    t->advance(1);
  }
  EXPECT_EQ(slot(0).frot, 50);
  t->move(cx + 15, cy - 1);
  t->advance(1);
  EXPECT_EQ(slot(0).frot, 49);
}

TEST_F(RefugeInput, EveryFortiethStrokeOnAHealthyCreatureGivesAHeart) {
  struct Caso {
    double salud;
    double aura;
    double gana;
  };
  for (Caso c : {Caso{26, 0, 0.2}, Caso{26, 1, 0.32}, Caso{25, 0, 0}}) {
    start();
    put(0, test::criatura(0, 1));
    slot(0).salud = c.salud;
    slot(0).felicidad = 40;
    g().equipo.aura = c.aura;
    enter_refuge();
    start_drag();
    for (int i = 0; i < 39; ++i) reversal();
    EXPECT_EQ(t->engine().count<qm::Corazon>(), 0);
    reversal();
    EXPECT_EQ(t->engine().count<qm::Corazon>(), c.gana > 0 ? 1 : 0) << "health " << c.salud;
    EXPECT_NEAR(slot(0).felicidad, 40 + c.gana, 1e-9) << "health " << c.salud << " aura " << c.aura;
  }
}

TEST_F(RefugeInput, PettingNeverLiftsHappinessAbove100) {
  put(0, test::criatura(0, 1));
  slot(0).felicidad = 99.9;
  enter_refuge();
  start_drag();
  for (int i = 0; i < 40; ++i) reversal();
  EXPECT_EQ(slot(0).felicidad, 100);
}

TEST_F(RefugeInput, TheRightArrowSlidesTheCarouselInElevenSteps) {
  for (int i = 0; i < 3; ++i) put(i, test::criatura(i, 1));
  enter_refuge();
  g().refugio_estado.rascando = 7;
  tap_next_arrow();
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().ok, 0);
  EXPECT_EQ(g().refugio_estado.rascando, 0);
  t->advance(21);
  EXPECT_EQ(figura(0)->x, 144 - 288);
  EXPECT_EQ(figura(1)->x, 144);
  EXPECT_EQ(p().ok, 0);
  t->advance(2);
  EXPECT_EQ(p().ok, 1);
  // The arrow keys slide too; a dot jumps at once and keeps the petting count.
  t->key(engine::Key::Right);
  t->advance(30);
  EXPECT_EQ(p().vista, 2);
  EXPECT_EQ(figura(2)->x, 144);
  g().refugio_estado.rascando = 5;
  t->tap(253 - 3 * 16 + 6, hv() + 6);  // slot 0's dot
  t->advance(1);
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(figura(0)->x, 144);
  EXPECT_EQ(g().refugio_estado.rascando, 5);
}

TEST_F(RefugeInput, WithTheInfoPanelOutTheArrowsJumpAndKeepInputOpen) {
  for (int i = 0; i < 2; ++i) put(i, test::criatura(i, 1));
  enter_refuge();
  g().pantalla.desplazamiento = 72;
  tap_next_arrow();
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(figura(1)->x, 144);
  EXPECT_EQ(p().ok, 1);
}

TEST_F(RefugeInput, BackAndEscapeAskBeforeQuitting) {
  for (engine::Key k : {engine::Key::Back, engine::Key::Escape}) {
    start();
    put(0, test::criatura(0, 1));
    put(1, test::criatura(1, 1));
    p().vista = 1;
    enter_refuge();
    t->key(k);
    t->advance(1);
    EXPECT_FALSE(t->engine().ended());
    auto* d = t->find<qm::PlantillaAviso>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(p().vista, -1);
    EXPECT_EQ(p().avista, 1);
    EXPECT_EQ(p().importante, 1);
    // The same key says no and shows the same creature again.
    t->advance(1);
    t->key(k);
    t->advance(2);
    EXPECT_EQ(t->find<qm::PlantillaAviso>(), nullptr);
    EXPECT_EQ(p().vista, 1);
    EXPECT_EQ(p().ok, 1);
    EXPECT_FALSE(t->engine().ended());
  }
}

TEST_F(RefugeInput, TheBackKeyDoesNothingWhileAPanelCoversTheRefuge) {
  put(0, test::criatura(0, 1));
  enter_refuge();
  p().avista = 0;
  p().vista = -1;
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(t->find<qm::PlantillaAviso>(), nullptr);
  EXPECT_EQ(p().importante, 0);
}

}  // namespace
