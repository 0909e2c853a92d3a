// Texts from files and replies cut to their bounds.
#include "save/text_bounds.hpp"

#include <gtest/gtest.h>

namespace {

using namespace qm;

TEST(TextBounds, CutsAtCharactersNeverInsideOne) {
  struct Case {
    std::string in;
    std::size_t max;
    std::string out;
  } cases[] = {
      {"", 8, ""},
      {"ZEZO", 8, "ZEZO"},
      {"ABCDEFGH", 8, "ABCDEFGH"},
      {"ABCDEFGHI", 8, "ABCDEFGH"},
      {"\xc3\xb1\xc3\xb1\xc3\xb1", 2, "\xc3\xb1\xc3\xb1"},           // ñññ: two whole characters
      {"A\xe2\x82\xac" "B", 2, "A\xe2\x82\xac"},                     // the euro sign stays whole
      {"\x80\x80" "AB", 1, "\x80\x80" "A"},                          // stray continuation bytes count for nothing
      {" ", 8, " "},                                                 // the mark of a creature not yet named
  };
  for (const auto& c : cases) EXPECT_EQ(acotar_texto(c.in, c.max), c.out) << c.in;
}

TEST(TextBounds, EveryTextToTheSharedLength) {
  EXPECT_EQ(acotar_texto(std::string(5'000'000, 'b')).size(), kLargoTexto);
  // Two-byte characters: as many characters, twice the bytes.
  std::string enes;
  for (int i = 0; i < 3000; ++i) enes += "\xc3\xb1";
  EXPECT_EQ(acotar_texto(enes).size(), 2 * kLargoTexto);
  EXPECT_EQ(acotar_texto(std::string(kLargoTexto, 'b')).size(), kLargoTexto);
}

}  // namespace
