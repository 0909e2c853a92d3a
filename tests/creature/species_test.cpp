// The kind table: rows as the player sees them, stage counts learned from the rules, element spread.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "creature/evolution.hpp"
#include "creature/species.hpp"

namespace {

struct KindCase {
  int kind;
  const char* nombre;
  const char* tipo;
  double hp, at, def, vel, raro, suerte;
  int stages;
  const char* rutina;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << "kind " << c.kind; }

class KindRow : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindRow, ReadsAsItsTableRow) {
  const KindCase& c = GetParam();
  // The table is set up before the row is fetched, so the case does not depend on another test
  // having run first.
  qm::zezorav_init_species();
  const qm::FichaEspecie& e = qm::datos_especie(c.kind);
  EXPECT_EQ(e.nombre_r, c.nombre);
  EXPECT_EQ(e.tipo_r, c.tipo);
  // The element is held in two fields, tipo_r and b_tipo, and both must carry the same code.
  EXPECT_EQ(e.b_tipo, c.tipo);
  EXPECT_EQ(e.hp_r, c.hp);
  EXPECT_EQ(e.at_r, c.at);
  EXPECT_EQ(e.def_r, c.def);
  EXPECT_EQ(e.vel_r, c.vel);
  EXPECT_EQ(e.raro_r, c.raro);
  EXPECT_EQ(e.suerte_r, c.suerte);
  EXPECT_EQ(e.stages_r, c.stages);
  // evo_r is the link from a kind to its evolution rule. EXPECT_STREQ compares the characters; a
  // plain equality check on two C strings would compare their addresses.
  EXPECT_STREQ(qm::regla_evolucion(e.evo_r).rutina, c.rutina);
}

// The lambda names cases after their kind, such as kind7. GoogleTest needs these names to be
// unique, so a kind may appear once in this list.
INSTANTIATE_TEST_SUITE_P(Kinds, KindRow,
                         ::testing::Values(KindCase{0, "Glacister", "AGU", 56, 42, 40, 42, 3, 20, 5, "ra_glacanem"},
                                           KindCase{7, "Hipatriis", "AGU", 75, 75, 65, 5, 4, 12, 3, "ra_hipatriis"},
                                           KindCase{14, "Fealex", "VIE", 60, 40, 58, 42, 4, 40, 4, "ra_fealaex"},
                                           KindCase{22, "Letarus", "TIE", 50, 68, 40, 42, 3, 28, 4, "ra_letarus"},
                                           KindCase{41, "Nipard", "OSC", 20, 40, 20, 90, 2, 20, 4, "ra_nipard"},
                                           KindCase{52, "Nonamet", "OSC", 65, 65, 65, 55, 5, 65, 4, "ra_nonamet"},
                                           KindCase{60, "Sanima", "ALM", 70, 60, 60, 60, 5, 50, 5, "ra_sanima"},
                                           KindCase{69, "Ankolos", "COS", 80, 70, 70, 60, 5, 5, 3, "ra_ankolos"}),
                         [](const auto& i) { return "kind" + std::to_string(i.param.kind); });

TEST(KindTable, StageCountsAddUpTo288And218Forms) {
  int stages = 0;
  std::map<int, int> por_stages;
  for (int k = 0; k < qm::monstruos; ++k) {
    const qm::FichaEspecie& e = qm::datos_especie(k);
    stages += e.stages_r;
    ++por_stages[e.stages_r];
    // The stage count exists both in the species row and as evo_max in the rule, and the two must
    // change together.
    EXPECT_EQ(e.stages_r, qm::regla_evolucion(e.evo_r).evo_max) << "kind " << k;
  }
  EXPECT_EQ(stages, 288);
  // A form is a stage after stage 0, so one stage per kind is taken off: 9 * 3 + 44 * 4 + 17 * 5 =
  // 288, less 70 kinds, leaves 218. The sprite map's size rests on the same number.
  EXPECT_EQ(stages - qm::monstruos, 218);
  EXPECT_EQ(por_stages, (std::map<int, int>{{3, 9}, {4, 44}, {5, 17}}));
}

TEST(KindTable, EachKindHasARuleOfItsOwn) {
  std::set<std::string> rutinas;
  // A set drops duplicates, so reaching 70 names proves that no two of the 70 kinds share a
  // routine.
  for (int k = 0; k < qm::monstruos; ++k) rutinas.insert(qm::regla_evolucion(qm::datos_especie(k).evo_r).rutina);
  EXPECT_EQ(rutinas.size(), 70u);
}

TEST(KindTable, ElementsAreSpreadTenPerDungeonElement) {
  std::map<std::string, int> n;
  for (int k = 0; k < qm::monstruos; ++k) ++n[qm::datos_especie(k).tipo_r];
  // Comparing whole maps also catches an element code that is not listed, such as a misspelt one.
  // The counts add up to 70.
  EXPECT_EQ(n, (std::map<std::string, int>{{"AGU", 10}, {"FUE", 10}, {"VIE", 10}, {"TIE", 10}, {"LUZ", 10},
                                           {"OSC", 10}, {"ALM", 3}, {"COS", 4}, {"MAT", 3}}));
}

// The limits are inclusive, and some are reached by rows tested above: kind 41 has HP 20 and speed
// 90, kind 7 has speed 5, and kind 52 has suerte_r 65. A new kind beyond them needs the limit
// moved here.
TEST(KindTable, BaseValuesStayInTheirRanges) {
  for (int k = 0; k < qm::monstruos; ++k) {
    const qm::FichaEspecie& e = qm::datos_especie(k);
    SCOPED_TRACE("kind " + std::to_string(k));
    EXPECT_GE(e.hp_r, 20);
    EXPECT_LE(e.hp_r, 95);
    EXPECT_GE(e.at_r, 25);
    EXPECT_LE(e.at_r, 95);
    EXPECT_GE(e.def_r, 10);
    EXPECT_LE(e.def_r, 95);
    EXPECT_GE(e.vel_r, 5);
    EXPECT_LE(e.vel_r, 90);
    EXPECT_GE(e.raro_r, 1);
    EXPECT_LE(e.raro_r, 5);
    EXPECT_GE(e.suerte_r, 5);
    EXPECT_LE(e.suerte_r, 65);
  }
}

TEST(KindTable, AKindOutsideTheTableGivesAnEmptyRowNotACrash) {
  // The values cover below the first index, the first index after the last kind (69), and one far
  // beyond.
  for (int k : {-1, 70, 1000}) {
    EXPECT_EQ(qm::datos_especie(k).nombre_r, "");
    EXPECT_EQ(qm::datos_especie(k).stages_r, 0);
  }
}

}  // namespace
