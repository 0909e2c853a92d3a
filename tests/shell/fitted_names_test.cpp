// Names fitted to their places: every name the pads write stays whole, a longer one is cut at a whole character
// before a full stop, and one of any length is measured only as far as its place reaches.
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas.hpp"
#include "shell/ui.hpp"
#include "support/game_harness.hpp"

namespace {

struct FittedNames : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game();
  engine::Canvas& c() { return t->game().canvas(); }
};

bool utf8_entero(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

TEST_F(FittedNames, WholeWhenTheyFitCutBeforeAStopWhenNot) {
  c().set_font(engine::Font::small);
  for (const std::string n : {"ZED", "WWWWWWWW", "ABCDEFGHIJ", "Jos\xc3\xa9 M\xc3\xbcller", " ", ""})
    EXPECT_EQ(qm::nombre_ajustado(c(), n, 96), n);
  std::string es;
  for (int i = 0; i < 2000; ++i) es += "\xc3\xa9";  // é
  for (const std::string& n : {std::string(2000, 'W'), es, std::string("MWMWMWMWMWMW"), std::string(40, 'i')}) {
    const std::string cut = qm::nombre_ajustado(c(), n, 96);
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.back(), '.');
    const std::string kept = cut.substr(0, cut.size() - 1);
    EXPECT_EQ(n.compare(0, kept.size(), kept), 0) << "the name's first characters";
    EXPECT_TRUE(utf8_entero(kept));
    EXPECT_LE(c().string_width(cut), 96);
    EXPECT_GT(c().string_width(qm::nombre_ajustado(c(), n, 200)), 96) << "a wider place keeps more";
  }
}

TEST_F(FittedNames, AHugeNameIsMeasuredOnlyAsFarAsItsPlace) {
  c().set_font(engine::Font::small);
  const std::string huge(5'000'000, 'W');
  const auto antes = c().stats().layouts_made;
  const std::string cut = qm::nombre_ajustado(c(), huge, 96);
  EXPECT_LE(cut.size(), 12u);
  EXPECT_LE(c().stats().layouts_made - antes, 12u) << "a few short prefixes, never the whole name";
  // Stray continuation bytes do not stretch one character without end.
  const std::string raro = "A" + std::string(5'000'000, '\x80');
  EXPECT_LE(qm::nombre_ajustado(c(), raro, 96).size(), 4u * 97 + 1);
}

TEST_F(FittedNames, ANameInATextFitsEightWideCapitalsInItsFontAndLeavesTheFontAlone) {
  c().set_font(engine::Font::small);
  EXPECT_EQ(qm::nombre_en_texto(c(), "WWWWWWWW", engine::Font::font2), "WWWWWWWW");
  const std::string cut = qm::nombre_en_texto(c(), std::string(2000, 'W'), engine::Font::font2);
  EXPECT_EQ(cut.back(), '.');
  EXPECT_EQ(c().font(), engine::Font::small);
  c().set_font(engine::Font::font2);
  EXPECT_LE(c().string_width(cut), 120);
}

}  // namespace
