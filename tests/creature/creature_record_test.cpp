// Refuge slots: the stored field order and the removal of the acting slot.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/globals.hpp"
#include "creature/creature_record.hpp"

namespace {

// A creature whose every field tells which one it is.
qm::FichaMascota marcada(int id) {
  // Each field gets a value made from the creature's id and the field's position: for creature 2,
  // hambre is 201 and mas_nombre is "C2_10". With 26 fields the position stays below 100, so
  // numbers of different creatures never overlap. The if constexpr drops the string branch for
  // numeric fields, where it would not compile.
  qm::FichaMascota m;
  int n = 0;
  qm::FichaMascota::visitar(m, [&](const char*, auto& campo) {
    if constexpr (std::is_same_v<std::decay_t<decltype(campo)>, std::string>)
      campo = "C" + std::to_string(id) + "_" + std::to_string(n);
    else
      campo = id * 100 + n;
    ++n;
  });
  return m;
}

TEST(CreatureRecord, HoldsTwentySixFieldsInStoredOrder) {
  std::vector<std::string> nombres;
  qm::FichaMascota m;
  // The visitor collects names in visiting order, so moving, renaming or adding a field in the
  // record breaks this comparison.
  qm::FichaMascota::visitar(m, [&](const char* nombre, auto&) { nombres.push_back(nombre); });
  const std::vector<std::string> orden = {
      "felicidad", "hambre",    "sucio",       "cansancio", "salud",  "nivel",           "tipo",
      "maxHP",     "HP",        "nv",          "mas_nombre", "expe",  "ataque",          "defensa",
      "velocidad", "hora_evo",  "comida",      "comida_hora", "frot", "muerto",          "hora_conseguido",
      "mas_idr",   "mas_idrn",  "pastis",      "mas_star",  "maxFrot"};
  EXPECT_EQ(nombres, orden);
  EXPECT_EQ(static_cast<int>(nombres.size()), qm::FichaMascota::campos);
}

TEST(CreatureRecord, ANewRefugeIsEmptyWithThreeSlots) {
  qm::Globals g;
  EXPECT_EQ(g.refugio.mascotas, 0);
  EXPECT_EQ(g.refugio.maxMascotas, 3);
  EXPECT_EQ(g.pantalla.avista, -1);
}

struct RemovalCase {
  const char* name;
  int mascotas;
  int avista;
  int mascotas_after;
  int avista_after;
  std::vector<int> slots_after;  // which creature each live slot holds afterwards
};

// GoogleTest finds this overload by argument type and prints the case name on failure instead of
// the raw bytes of the struct.
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class Removal : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, ShiftsTheSlotsAboveDown) {
  const RemovalCase& c = GetParam();
  qm::Globals g;
  // All slots are filled, not just the live ones, so a shift that reaches past the live range
  // shows up in the last loop.
  for (int k = 0; k < qm::Refugio::max_slots; ++k) g.refugio.slot[static_cast<std::size_t>(k)] = marcada(k);
  g.refugio.mascotas = c.mascotas;
  g.pantalla.avista = c.avista;
  g.pantalla.vista = 2;

  qm::eliminar_mascota(g);

  EXPECT_EQ(g.refugio.mascotas, c.mascotas_after);
  EXPECT_EQ(g.pantalla.avista, c.avista_after);
  EXPECT_EQ(g.pantalla.vista, 2) << "removal leaves the viewed slot to its caller";
  // Must be fatal: the loop below indexes slots_after up to mascotas_after, and a shorter list
  // would be read out of bounds.
  ASSERT_EQ(static_cast<int>(c.slots_after.size()), c.mascotas_after);
  for (int k = 0; k < c.mascotas_after; ++k)
    EXPECT_EQ(g.refugio.slot[static_cast<std::size_t>(k)], marcada(c.slots_after[static_cast<std::size_t>(k)]))
        << "slot " << k;
  // Slots that were not live before are left as they were.
  for (int k = c.mascotas; k < qm::Refugio::max_slots; ++k)
    EXPECT_EQ(g.refugio.slot[static_cast<std::size_t>(k)], marcada(k)) << "slot " << k;
}

// The acting index stays put when a creature follows it: removing 1 of three moves creature 2 into
// slot 1. Removing the last one steps it back, 2 to 1, and removing the only creature gives -1.
INSTANTIATE_TEST_SUITE_P(
    Slots, Removal,
    ::testing::Values(RemovalCase{"first_of_three", 3, 0, 2, 0, {1, 2}},
                      RemovalCase{"middle_of_three", 3, 1, 2, 1, {0, 2}},
                      RemovalCase{"last_of_three", 3, 2, 2, 1, {0, 1}},
                      RemovalCase{"only_creature", 1, 0, 0, -1, {}},
                      RemovalCase{"first_of_twelve", 12, 0, 11, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                      RemovalCase{"last_of_twelve", 12, 11, 11, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      // No live acting creature: nothing moves and nobody is lost.
                      RemovalCase{"none_acting", 3, -1, 3, -1, {0, 1, 2}},
                      RemovalCase{"acting_past_the_last", 3, 3, 3, 3, {0, 1, 2}},
                      RemovalCase{"empty_refuge", 0, 0, 0, 0, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// Removal copies the slots above down and lowers the count without clearing the freed slot. After
// removing creature 0 of three, slots 1 and 2 both hold creature 2, and slot 2 is no longer live.
TEST(Removal, TheOldLastSlotStillHoldsTheRemovedValues) {
  qm::Globals g;
  for (int k = 0; k < 3; ++k) g.refugio.slot[static_cast<std::size_t>(k)] = marcada(k);
  g.refugio.mascotas = 3;
  g.pantalla.avista = 0;
  qm::eliminar_mascota(g);
  EXPECT_EQ(g.refugio.slot[1], marcada(2));
  EXPECT_EQ(g.refugio.slot[2], marcada(2));
}

}  // namespace
