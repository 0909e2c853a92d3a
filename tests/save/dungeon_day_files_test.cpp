// The dungeon day stamp and the older floor-number and record files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/base64.hpp"
#include "save/dungeon_day_files.hpp"
#include "save/hashed_names.hpp"
#include "support/game_harness.hpp"

namespace {

// Checks that saving stamps the dungeon day from the game's clock, and that loading takes the
// older files when they exist and the stamp otherwise. The results land in the shared jornada,
// which tests fill before loading.
class DiaMazmorra : public ::testing::Test {
 protected:
  DiaMazmorra() : t(test::start_game({.clock = "2024-03-05 23:59"})) {}
  // Older files hold one base64 value per line under a hashed name.
  void put(const char* name, const std::vector<std::string>& v) {
    std::string text;
    for (const auto& l : v) text += qm::base64_encode(l) + "\n";
    ASSERT_TRUE(t->save().write(qm::hashed_file_name(name), text));
  }
  qm::JornadaMazmorra& j() { return t->globals().jornada; }
  std::unique_ptr<test::TestGame> t;
};

TEST_F(DiaMazmorra, StampIsToday) {
  qm::guardar_piso(t->game());
  // The day is one number: 2024 x 10000 + 3 x 100 + 5 = 20240305.
  EXPECT_EQ(j().pisoTimeRecord, 20240305);
}

TEST_F(DiaMazmorra, WithoutOlderFilesTheDaysAreTheStamp) {
  j().pisoTimeRecord = 20240301;
  qm::cargar_piso(t->game());
  qm::cargar_record(t->game());
  EXPECT_EQ(j().lastf, 20240301);
  EXPECT_EQ(j().lastfr, 20240301);
}

TEST_F(DiaMazmorra, OlderFilesAreReadOnce) {
  put(qm::kPisoLegacy, {"14", "20240304"});
  put(qm::kRecordLegacy, {"22"});
  j().pisoTimeRecord = 20240301;
  j().lastfr = 0;
  qm::cargar_piso(t->game());
  qm::cargar_record(t->game());
  EXPECT_EQ(j().piso, 14);
  EXPECT_EQ(j().lastf, 20240304);
  EXPECT_EQ(j().record_hoy, 22);
  EXPECT_EQ(j().lastfr, 0);  // one line: the caller then resets today's record
  EXPECT_FALSE(qm::fil_exists(t->save(), qm::kPisoLegacy));
  EXPECT_FALSE(qm::fil_exists(t->save(), qm::kRecordLegacy));
  // The first load removed the file, so this one falls back to the stamp, 20240301, in place of
  // 20240304.
  qm::cargar_piso(t->game());
  EXPECT_EQ(j().lastf, 20240301);
}

}  // namespace
