// The item table: the pass's price, the language switch, the rows the rest of the game relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/item_table.hpp"
#include "engine/sprite.hpp"
#include "shell/item_table.hpp"
#include "shell/themes.hpp"

namespace {

using qm::ob_info;
using qm::ob_start;
using qm::TablaObjetos;

// Counts the bytes that do not have the form 10xxxxxx, that is, the first byte of each character.
// "Pienso pequeño" has 15 bytes and gives 14, because the ñ takes two.
std::size_t utf8_chars(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The price is 10101 for each death, counted as at least one, with a ceiling of 9999999: 990
// deaths give 9999990, while 991 would give 10010091 and are capped.
TEST(ItemTable, PassPriceFollowsTheDeathsAtBuildTime) {
  struct Case {
    double muertes, precio;
  };
  for (Case c : {Case{0, 10101}, {1, 10101}, {2, 20202}, {990, 9999990}, {991, 9999999}, {5000, 9999999}}) {
    TablaObjetos t;
    ob_start(t, 0, c.muertes);
    EXPECT_EQ(ob_info(t, 4).precio, c.precio) << "deaths " << c.muertes;
  }
}

TEST(ItemTable, SwitchingLanguageChangesTextsOnly) {
  TablaObjetos es, en;
  // Both tables get the same number of deaths, since the price of row 4 depends on it and the loop
  // below compares prices.
  ob_start(es, 0, 3);
  ob_start(en, 1, 3);
  EXPECT_EQ(ob_info(es, 0).nombre, "Pienso pequeño");
  EXPECT_EQ(ob_info(en, 0).nombre, "Feed S");
  EXPECT_EQ(ob_info(en, 1).nombre, "Medicine");
  EXPECT_EQ(ob_info(es, 87).nombre, "Tarj. Nombre");
  EXPECT_EQ(ob_info(en, 2).nombre, "Bubbles Theme");
  EXPECT_EQ(ob_info(en, 90).nombre, "Veilport T.");
  for (int id = 0; id < 97; ++id) {
    auto a = ob_info(es, id), b = ob_info(en, id);
    EXPECT_NE(a.desc, b.desc) << id;
    EXPECT_EQ(a.accion, b.accion) << id;
    EXPECT_EQ(a.precio, b.precio) << id;
    EXPECT_EQ(a.precio_v, b.precio_v) << id;
    EXPECT_EQ(a.cantm, b.cantm) << id;
    EXPECT_EQ(a.tipo, b.tipo) << id;
    EXPECT_EQ(a.ico, b.ico) << id;
  }
  TablaObjetos other;
  ob_start(other, 7, 0);  // any language but 0 is English
  EXPECT_EQ(ob_info(other, 0).nombre, "Feed S");
}

TEST(ItemTable, TextsKeepToTheirLengths) {
  // Reads the source texts directly, without building a table, so both languages are measured in
  // one pass.
  for (const auto& f : qm::data::item_table()) {
    for (int lang : {0, 1}) {
      std::string name = f.nombre.in(lang), desc = f.desc.in(lang);
      EXPECT_GE(utf8_chars(name), 1u) << f.id;
      EXPECT_LE(utf8_chars(name), 19u) << f.id << " " << name;
      EXPECT_GE(utf8_chars(desc), 20u) << f.id << " " << desc;
      EXPECT_LE(utf8_chars(desc), 66u) << f.id << " " << desc;
    }
  }
}

TEST(ItemTable, DefaultThemeAndArtifacts) {
  TablaObjetos t;
  ob_start(t, 1, 0);
  auto bubbles = ob_info(t, 2);
  EXPECT_EQ(bubbles.precio_v, -1);
  EXPECT_EQ(bubbles.venta, 0);
  EXPECT_EQ(bubbles.publico, 1);
  EXPECT_EQ(bubbles.cantm, 1);
  EXPECT_EQ(bubbles.tipo, 1);
  EXPECT_EQ(bubbles.idac, 0);
  for (int id = 26; id <= 32; ++id) {
    auto a = ob_info(t, id);
    EXPECT_EQ(a.tipo, 4) << id;
    EXPECT_EQ(a.venta, 0) << id;
    EXPECT_EQ(a.precio, 5) << id;
    EXPECT_EQ(a.cantm, 1) << id;
  }
  EXPECT_EQ(ob_info(t, 94).cantm, 10);
  // Row 22 shares this -1 with an unknown id, so accion alone does not tell that a row is missing;
  // cantm does, being 0 there.
  EXPECT_EQ(ob_info(t, 22).accion, -1);
  EXPECT_EQ(ob_info(t, 22).ico, engine::sprite("item_22"));
}

TEST(ItemTable, EveryThemeOnceWithItsOwnRoutine) {
  TablaObjetos t;
  ob_start(t, 0, 0);
  std::set<int> themes;
  for (int id = 0; id < 97; ++id) {
    auto o = ob_info(t, id);
    if (o.tipo != 1) {
      EXPECT_TRUE(o.cantm == 99 || id == 4 || id == 64 || id == 94 || (id >= 26 && id <= 32)) << id;
      continue;
    }
    EXPECT_EQ(o.cantm, 1) << id;
    EXPECT_TRUE(themes.insert(o.idac).second) << "theme " << o.idac << " twice";
    // A fresh variable for every row keeps whatever info_temas may do to it from reaching the next
    // one.
    double tema = 5;
    EXPECT_EQ(o.accion, qm::info_temas(tema, o.idac)) << id;
  }
  // With no theme twice, 47 themes from 0 to 46 leave no gap.
  EXPECT_EQ(themes.size(), 47u);
  EXPECT_EQ(*themes.begin(), 0);
  EXPECT_EQ(*themes.rbegin(), 46);
}

TEST(ItemTable, UnknownIdGivesAnEmptyRow) {
  TablaObjetos t;
  ob_start(t, 0, 0);
  // One id lies below the first row, one just past the last (96), one between two rows, which must
  // not be rounded to either, and one far out.
  for (double id : {-1.0, 97.0, 2.5, 1e9}) {
    auto o = ob_info(t, id);
    EXPECT_EQ(o.cantm, 0) << id;
    EXPECT_EQ(o.accion, -1) << id;
    EXPECT_EQ(o.nombre, "") << id;
  }
}

}  // namespace
