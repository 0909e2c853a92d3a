// The old redeemed-code flag files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/legacy_codes.hpp"
#include "save/base64.hpp"
#include "save/hashed_names.hpp"
#include "support/game_harness.hpp"

namespace {

// The order of the members matters: save is built from the path of dir, so dir must come first. It
// is also destroyed last, after the save area that uses it.
class CodigosViejos : public ::testing::Test {
 protected:
  CodigosViejos() : save(dir.path() / "save") {}
  // Writes a file in the old format: one base64 line for each value, under the hashed form of the
  // name.
  void put(const char* name, const std::vector<std::string>& v) {
    std::string text;
    for (const auto& l : v) text += qm::base64_encode(l) + "\n";
    ASSERT_TRUE(save.write(qm::hashed_file_name(name), text));
  }
  test::TempDir dir;
  platform::SaveArea save;
  qm::CodigosCanjeados c;
};

TEST_F(CodigosViejos, TwentyFlagsAreReadWhole) {
  std::vector<std::string> v{"20"};
  // Set just the first and last flags, so reading one place off at either end would be noticed.
  for (int i = 0; i < 20; ++i) v.push_back(i == 0 || i == 19 ? "1" : "0");
  put(qm::kGlimmetsLegacy, v);
  auto pantalla = qm::carga_glimmets_legacy(save, c);
  EXPECT_EQ(c.glimmet_code[0], 1);
  EXPECT_EQ(c.glimmet_code[1], 0);
  EXPECT_EQ(c.glimmet_code[19], 1);
  EXPECT_EQ(c.glimmet_codes, 20);
  EXPECT_EQ(pantalla.regalos, 20);
  // The loader deletes it, not the reader.
  EXPECT_TRUE(qm::fil_exists(save, qm::kGlimmetsLegacy));
}

TEST_F(CodigosViejos, ShortOrDamagedFilesLeaveTheRestUnredeemed) {
  // The file announces 30 flags but holds four. The unreadable one and the 2 both count as not
  // redeemed, as do the ones that are absent, and the count becomes the table's 24 instead of 30.
  put(qm::kRegalosLegacy, {"30", "1", "garbage", "2", "1"});
  auto pantalla = qm::carga_regalos_legacy(save, c);
  EXPECT_EQ(c.ihvn_code[0], 1);
  EXPECT_EQ(c.ihvn_code[1], 0);
  EXPECT_EQ(c.ihvn_code[2], 0);
  EXPECT_EQ(c.ihvn_code[3], 1);
  EXPECT_EQ(c.ihvn_code[4], 0);
  // Every flag of the table is still saved.
  EXPECT_EQ(c.ihvn_codes, 24);
  EXPECT_EQ(pantalla.regalos, 24);
  for (int f : pantalla.cogidos) EXPECT_EQ(f, 0);

  // Without a readable count nothing after it is used, so the 1 that follows leaves the record at
  // its defaults.
  qm::CodigosCanjeados otro;
  put(qm::kGlimmetsLegacy, {"not a count", "1"});
  qm::carga_glimmets_legacy(save, otro);
  EXPECT_EQ(otro, qm::CodigosCanjeados{});
}

}  // namespace
