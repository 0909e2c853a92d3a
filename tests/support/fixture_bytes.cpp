// Byte-for-byte fixture checks.
#include "support/fixture_bytes.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/game_harness.hpp"

namespace test {

void expect_fixture_bytes(const std::string& name, const std::string& text) {
  // Any value counts, even an empty one, and nothing is compared in that mode.
  if (std::getenv("QM_WRITE_FIXTURES")) {
    std::ofstream(fixture(name), std::ios::binary) << text;
    return;
  }
  std::ifstream in(fixture(name), std::ios::binary);
  ASSERT_TRUE(in) << "no fixture " << name;
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.size(), expected.size()) << name;
  // A plain comparison inside EXPECT_TRUE keeps both whole texts out of the failure message, which
  // the size check above helps to explain.
  EXPECT_TRUE(text == expected) << name << " differs from the file written now";
}

}  // namespace test
