// The items that change the refuge's slots ask the refuge to rebuild its carousel.
#include <gtest/gtest.h>

#include "items/care_items.hpp"
#include "shell/item_table.hpp"
#include "shell/refuge_fixture.hpp"

namespace {

using CareItemsInTheRefuge = test::RefugeTest;

TEST_F(CareItemsInTheRefuge, ThePassAndTheSalvationCardRebuildTheCarousel) {
  put(0, test::criatura(0, 1, "ANA"));
  put(1, test::criatura(1, 1, "BO"));
  slot(1).muerto = 1;
  put(2, test::criatura(2, 1, "CY"));
  slot(2).muerto = 1;
  enter();
  qm::ob_start(g().objetos, 1, 0);
  g().mochila = {};
  g().mochila.n_objetos = 2;
  g().mochila.ranura[0] = {4, 1};
  g().mochila.ranura[1] = {64, 1};
  // Slot 1 acts for both items: the pass takes BO out of it, and CY, also dead, moves in and is
  // the one the card revives.
  p().avista = 1;
  qm::UsoObjeto uso;
  qm::ob_pase(t->game(), 0, uso);
  // The item only sets the timer to 1; the carousel is rebuilt in the following step, which is why
  // the figures are looked up after advance(1).
  EXPECT_EQ(ctrl().timer(qm::CTRL_Mascotas::kTimerCarrusel), 1);
  t->advance(1);
  EXPECT_EQ(g().refugio.mascotas, 2);
  ASSERT_NE(figura(1), nullptr);
  EXPECT_EQ(figura(2), nullptr);

  // CY moved down into slot 1.
  qm::ob_salvacion(t->game(), 0, uso);
  EXPECT_EQ(slot(1).mas_nombre, "CY");
  EXPECT_EQ(slot(1).muerto, 0);
  EXPECT_EQ(ctrl().timer(qm::CTRL_Mascotas::kTimerCarrusel), 1);
}

}  // namespace
