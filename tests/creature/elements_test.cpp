// Elements: index and names of each code, and the full multiplier table between every pair.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "creature/elements.hpp"
#include "creature/species.hpp"

namespace {

// Checks the element functions against tables written out by hand. One test walks a list of codes
// and compares index and both names, including texts that are no code at all. Another calls bonus
// for each ordered pair of nine codes plus an empty text. The last ties the per-kind index list to
// the species data, so the two cannot drift apart.
struct ElementCase {
  const char* codigo;
  int indice;
  const char* es;
  const char* en;
};

TEST(Elements, IndexAndNameOfEachCode) {
  const ElementCase casos[] = {
      {"AGU", 0, "Agua", "Water"},       {"FUE", 1, "Fuego", "Fire"},       {"VIE", 2, "Viento", "Air"},
      {"TIE", 3, "Tierra", "Earth"},     {"LUZ", 4, "Luz", "Light"},        {"OSC", 5, "Oscuridad", "Darkness"},
      {"ALM", 6, "Alma", "Soul"},        {"COS", 7, "Cosmos", "Cosmic"},    {"MAT", 8, "Materia", "Matter"},
      {"agu", -1, "?????", "?????"},     {"XYZ", -1, "?????", "?????"},     {"", -1, "?????", "?????"},
      {"AGUA", -1, "?????", "?????"},
  };
  for (const ElementCase& c : casos) {
    SCOPED_TRACE(std::string("code '") + c.codigo + "'");
    EXPECT_EQ(qm::get_element(c.codigo), c.indice);
    EXPECT_STREQ(qm::get_type(c.codigo, 0), c.es);
    EXPECT_STREQ(qm::get_type(c.codigo, 1), c.en);
    EXPECT_STREQ(qm::get_type(c.codigo, 7), c.en) << "any language but 0 is English";
  }
}

TEST(Elements, MultiplierBetweenEveryPair) {
  const std::array<const char*, 10> codigos = {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC", "ALM", "COS", "MAT", ""};
  // Rows attacker, columns defender; the last row and column are a text outside the nine codes.
  const double tabla[10][10] = {
      {1, 2, 1, 0.5, 1, 1, 2, 1, 0.5, 1},
      {0.5, 1, 2, 1, 1, 1, 2, 1, 0.5, 1},
      {1, 0.5, 1, 2, 1, 1, 2, 1, 0.5, 1},
      {2, 1, 0.5, 1, 1, 1, 2, 1, 0.5, 1},
      {1, 1, 1, 1, 0.5, 2, 2, 1, 0.5, 1},
      {1, 1, 1, 1, 2, 0.5, 2, 1, 0.5, 1},
      {2, 2, 2, 2, 2, 2, 2, 1, 1, 2},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 0.5},
      {1, 1, 1, 1, 1, 1, 2, 1, 0.5, 1},
  };
  // The order of arguments matters: AGU attacking FUE gives 2, but FUE attacking AGU gives 0.5.
  for (std::size_t a = 0; a < codigos.size(); ++a)
    for (std::size_t d = 0; d < codigos.size(); ++d)
      EXPECT_EQ(qm::bonus(codigos[a], codigos[d]), tabla[a][d])
          << "'" << codigos[a] << "' attacking '" << codigos[d] << "'";
  // A text outside the nine codes acts like the table's last row or column, and codes are
  // case-sensitive: "agu" is not AGU.
  EXPECT_EQ(qm::bonus("XYZ", "ALM"), 2);
  EXPECT_EQ(qm::bonus("MAT", "agu"), 0.5);
}

TEST(Elements, EachKindsElementIndex) {
  const std::vector<int> e = qm::kind_elements();
  ASSERT_EQ(static_cast<int>(e.size()), qm::monstruos);
  for (int k = 0; k < qm::monstruos; ++k) {
    // Needed besides the equality check: an unrecognised code would give -1 on both sides and
    // still compare equal.
    EXPECT_GE(e[static_cast<std::size_t>(k)], 0) << "kind " << k;
    EXPECT_EQ(e[static_cast<std::size_t>(k)], qm::get_element(qm::datos_especie(k).tipo_r));
  }
  EXPECT_EQ(e[0], 0);   // Glacister, water
  EXPECT_EQ(e[60], 6);  // Sanima, soul
  EXPECT_EQ(e[69], 7);  // Ankolos, cosmos
  EXPECT_EQ(e[62], 8);  // Corpave, matter
}

}  // namespace
