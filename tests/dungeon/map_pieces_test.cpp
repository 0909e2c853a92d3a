// The map pieces: the map window, the stairs' blink after midnight, and what the map hides while it is covered.
#include "dungeon/map_pieces.hpp"

#include <gtest/gtest.h>

#include "dungeon/run_fixture.hpp"
#include "save/day_number.hpp"

namespace {

struct Pieces : test::RunTest {
  void SetUp() override {
    RunTest::SetUp();
    t->engine().add_room({"Dungeon", 20, {}});
    enter("Dungeon", 1);
    auto& v = g().vista_mapa;
    v.desX = 0;
    v.desY = 0;
    v.inicio_d = 100;
    v.dun_visu = 1;
  }
};

TEST_F(Pieces, ThePiecesShowOnlyStrictlyInsideTheWindow) {
  auto& m = t->engine().create<qm::Moneda>(0, 200);
  struct Caso {
    double x, y;
    bool dentro;
  };
  for (const Caso& c : {Caso{0, 200, false}, Caso{1, 200, true}, Caso{294, 200, false}, Caso{293, 200, true},
                        Caso{100, 100, false}, Caso{100, 101, true}, Caso{100, 394, false}}) {
    m.x = c.x;
    m.y = c.y;
    EXPECT_EQ(m.en_ventana(), c.dentro) << c.x << "," << c.y;
  }
  // Scrolling moves the window over the map.
  m.x = 0;
  m.y = 200;
  g().vista_mapa.desX = 10;
  EXPECT_TRUE(m.en_ventana());
}

TEST_F(Pieces, TheDailyStairsBlinkOnceTheDayIsOverAndOtherStairsNever) {
  g().jornada.lastf = qm::fecha_hoy(t->clock());
  auto& s = t->engine().create<qm::Puerta>(48, 48);
  t->advance(25);
  EXPECT_EQ(s.ver, 1);
  t->clock().set_local({2024, 3, 6, 0, 0, 1});
  t->advance(21 + 10);
  EXPECT_EQ(s.ver, 0);
  t->advance(10);
  EXPECT_EQ(s.ver, 1);
  // In the tower (and a mission room) the day is not watched.
  t->engine().add_room({"Torre", 20, {}});
  enter("Torre", 1);
  auto& tt = t->engine().create<qm::PuertaT>(48, 48);
  t->advance(60);
  EXPECT_EQ(tt.ver, 1);
  EXPECT_EQ(tt.timer(qm::Puerta::kTimerDia), -1);
}

TEST_F(Pieces, WallsAndBarriersStopWhatTheyShouldStop) {
  auto& b = t->engine().create<qm::Bloque>(24, 24);
  b.xscale = 3;
  b.yscale = 2;
  t->engine().create<qm::BloqueoE>(240, 24);
  t->engine().create<qm::Puerta>(480, 24);
  EXPECT_TRUE(qm::bloquea_avatar(t->engine(), 24 * 3 + 23, 24 * 2 + 23));
  EXPECT_FALSE(qm::bloquea_avatar(t->engine(), 24 * 4, 24));
  EXPECT_FALSE(qm::bloquea_avatar(t->engine(), 250, 30));  // the avatar passes a monsters' barrier
  EXPECT_TRUE(qm::bloquea_paso(t->engine(), 250, 30));
  EXPECT_FALSE(qm::bloquea_avatar(t->engine(), 490, 30));  // and walks onto stairs
  EXPECT_TRUE(qm::bloquea_paso(t->engine(), 490, 30));
  // A battle hides them all.
  qm::activar_piezas(t->game(), false);
  EXPECT_FALSE(b.active());
  EXPECT_EQ(qm::contar_piezas(t->game(), qm::ClasePieza::Bloque), 1);
  qm::activar_piezas(t->game(), true);
  EXPECT_TRUE(b.active());
}

}  // namespace
