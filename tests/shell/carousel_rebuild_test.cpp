// The refuge's carousel follows its slots by itself: whatever takes a creature out of a slot or adds one, with no
// word to the refuge, the next frame's figures are the slots' own creatures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "creature/elements.hpp"
#include "creature/species.hpp"
#include "online/creature_transfer.hpp"
#include "refuge_fixture.hpp"
#include "shell/new_egg.hpp"

namespace {

using Carrusel = test::RefugeTest;

// Each case starts from the same three creatures, changes the slots with no call to the carousel,
// and after two frames compares each figure with its slot.
TEST_F(Carrusel, EveryWayASlotChangesRebuildsTheFiguresByTheNextFrame) {
  struct Caso {
    const char* que;
    std::function<void(qm::Game&)> cambio;
  };
  const auto lejana = test::criatura(30, 2, "LEJANA");
  const Caso casos[] = {
      {"the acting creature leaves (a send, an exchange, the keepers, the rescue centre, a pass)",
       [](qm::Game& game) { qm::eliminar_mascota(game.g); }},
      {"a creature given back as the last slot", [&](qm::Game& game) { qm::devolver_criatura(game, lejana); }},
      {"a creature leaves and another comes in its count's place",
       [&](qm::Game& game) {
         // The count goes 3, 2 and back to 3 before a frame passes, so watching the count alone
         // would miss this change.
         qm::eliminar_mascota(game.g);
         qm::devolver_criatura(game, lejana);
       }},
      {"a new egg as the last slot",
       [](qm::Game& game) {
         qm::ParametrosHuevo h;
         h.tipo = 12;
         qm::anadir_huevo(game, h);
       }},
      {"a new egg alone, the rest dropped",
       [](qm::Game& game) {
         qm::ParametrosHuevo h;
         h.tipo = 12;
         h.solo = true;
         qm::anadir_huevo(game, h);
       }},
      {"a creature written as the last slot (the keepers, the incubator)",
       [&](qm::Game& game) {
         auto& r = game.g.refugio;
         // The index is the old count, 3 here, so the slot is written before the count rises;
         // maxMascotas of 6 leaves room.
         r.slot[static_cast<std::size_t>(r.mascotas)] = lejana;
         r.mascotas += 1;
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The refuge is emptied for each case, or the creatures left by the case before would carry
    // over.
    g().refugio = {};
    g().refugio.maxMascotas = 6;
    put(0, test::criatura(5, 2, "PLUMA"));
    put(1, test::criatura(7, 1, "NUBE"));
    put(2, test::criatura(11, 1, "ROCA"));
    p().vista = p().avista = 0;
    enter();
    ASSERT_EQ(figura(0)->sprite, qm::imagenes_figura(slot(0)).at(0));

    c.cambio(t->game());
    t->advance(2);
    // The count is read after the change, so a case need not state how many slots it leaves.
    const int n = g().refugio.mascotas;
    // The loop below looks only at figures 0 to n - 1; this total catches one left over from a
    // creature that is gone.
    EXPECT_EQ(static_cast<int>(t->engine().all<qm::Mascota>().size()), n);
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE("slot " + std::to_string(i));
      const qm::Mascota* f = figura(i);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->id_mascota, i);
      EXPECT_EQ(f->sprite, qm::imagenes_figura(slot(i)).at(0));
      const qm::FichaEspecie& e = qm::datos_especie(static_cast<int>(slot(i).tipo));
      EXPECT_EQ(ctrl().nom[static_cast<std::size_t>(i)], e.nombre_r);
      EXPECT_EQ(ctrl().tip_m[static_cast<std::size_t>(i)], qm::get_type(e.tipo_r, ctrl().nqlang_));
    }
  }
}

TEST_F(Carrusel, AFigureIsNotBuiltAgainWhileTheSlotsStandStill) {
  put(0, test::criatura(5, 2, "PLUMA"));
  put(1, test::criatura(7, 1, "NUBE"));
  p().vista = p().avista = 0;
  enter();
  // A copy taken before the changes; if figures were built again, the list would no longer match
  // it.
  const auto antes = ctrl().masc;
  // A walk, the care tick and a change of the creature's own figures keep the figures.
  slot(0).felicidad = 10;
  slot(1).nv += 1;
  // 360 frames, six seconds at 60 a second, give a late rebuild time to show.
  t->advance(6 * 60);
  EXPECT_EQ(ctrl().masc, antes);
}

}  // namespace
