// The run notices read to their end: each page's OK, the explanations' three pages, the hand-back to the run
// controller two frames after closing, and the unfit notice's road home.
#include <gtest/gtest.h>

#include <functional>

#include "battle/run_dialogs_fixture.hpp"
#include "shell/sound.hpp"

namespace {

// Plays each notice page by page with its OK button and then checks that the map, the gate and the
// run controller are back as the walk needs them. The first test creates the notices directly and
// follows the close frame by frame; the second follows the notice that leaves for the refuge.
struct RunNotices : test::DialogTest {};

TEST_F(RunNotices, EachNoticeReadsToItsEndAndHandsTheWalkBack) {
  struct Caso {
    const char* nombre;
    const char* sala;
    std::function<void(engine::Engine&)> abrir;
    int paginas;
  };
  const Caso casos[] = {
      {"explanation_dungeon", "Dungeon", [](engine::Engine& e) { e.create<qm::EXP_D>(0, 0); }, 3},
      {"explanation_missions", "Mision1", [](engine::Engine& e) { e.create<qm::EXP_M>(0, 0); }, 3},
      {"path_to_boss", "Mision1", [](engine::Engine& e) { e.create<qm::CaminoLibre>(0, 0); }, 1},
      {"path_to_next_floor", "Mision2", [](engine::Engine& e) { e.create<qm::CaminoLibre2>(0, 0); }, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    otra_vez();
    enter(c.sala, 4);
    auto* run = t->find<qm::RunController>();
    ASSERT_NE(run, nullptr);
    // The notice is created directly, so the closed gate and the hidden map are set by hand. That
    // way the 1s at the end can only come from the notice closing and the controller resuming.
    p().ok = 0;
    g().vista_mapa.dun_visu = 0;
    c.abrir(t->engine());
    auto* d = t->find<qm::AvisoRun>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(run->mostfl, 0);
    EXPECT_EQ(p().importante, 1);
    // Starts empty, so the first page's text must not be empty either, and each later page must
    // differ from the one before.
    std::string antes;
    for (int pagina = 0; pagina < c.paginas; ++pagina) {
      dialogo<qm::AvisoRun>();
      EXPECT_EQ(d->paso, pagina);
      EXPECT_FALSE(d->titulo().empty());
      EXPECT_NE(d->cuerpo(), antes) << "page " << pagina;
      antes = d->cuerpo();
      shot(std::string("notice_") + c.nombre + "_" + std::to_string(pagina));
      callar();
      aceptar(*d, 1);
      EXPECT_TRUE(oido(qm::sfx::kOpen));
      EXPECT_EQ(p().ok, 0);
    }
    t->advance(1);
    EXPECT_EQ(t->find<qm::AvisoRun>(), nullptr);
    EXPECT_EQ(g().vista_mapa.dun_visu, 1);
    EXPECT_EQ(p().importante, 0);
    EXPECT_EQ(run->timer(qm::RunController::kTimerReanudar), 2);
    t->advance(2);
    EXPECT_EQ(p().ok, 1);
    EXPECT_EQ(run->mostfl, 1);
  }
}

TEST_F(RunNotices, TheUnfitNoticeKeepsTheFloorAndGoesHomeUnpaid) {
  en_mazmorra();
  g().refugio.slot[0].cansancio = 90;
  g().aventura.mon_ac = 250;
  const double bolsa = g().ficha.monedero;
  p().ok = 0;
  p().importante = 1;
  g().vista_mapa.dun_visu = 0;
  t->engine().create<qm::AvisoVolver>(0, 0);
  auto& d = dialogo<qm::AvisoVolver>();
  EXPECT_EQ(static_cast<qm::AvisoRun&>(d).cuerpo(), "HERO is unable to continue. Take care of it and return later.");
  shot("notice_unfit");
  // Entering the floor had already left this file, so it is removed first; finding it again
  // afterwards proves that the exit itself wrote the floor.
  t->save().remove(qm::kDungeonDataFile);
  aceptar(d, 3);
  EXPECT_TRUE(t->engine().room_is("room0"));
  EXPECT_EQ(g().ficha.monedero, bolsa);
  EXPECT_TRUE(t->save().exists(qm::kDungeonDataFile)) << "the floor kept";
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().importante, 0);
}

}  // namespace
