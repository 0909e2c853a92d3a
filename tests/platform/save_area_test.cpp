// The save folder: path checks, private modes and crash-safe writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/save_area.hpp"
#include "support/game_harness.hpp"

namespace {

TEST(SaveArea, RefusesPathsThatLeaveTheFolder) {
  test::TempDir dir;
  platform::SaveArea area(dir.path() / "save");
  for (const char* bad : {"../x", "/etc/passwd", "user/../../x", "..", "", "a/../../b"}) {
    EXPECT_FALSE(area.write(bad, "data")) << bad;
    EXPECT_NE(area.last_error().find("outside the save folder"), std::string::npos) << bad;
    EXPECT_FALSE(area.read(bad).has_value()) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
}

TEST(SaveArea, WritesMakeFoldersAndKeepFilesPrivate) {
  test::TempDir dir;
  platform::SaveArea area(dir.path() / "save");
  ASSERT_TRUE(area.write("user/gamedata", "abc"));
  EXPECT_EQ(area.read("user/gamedata").value(), "abc");
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "save/user/gamedata").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((dir.path() / "save/user").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(area.exists("user/gamedata"));
  EXPECT_TRUE(area.remove("user/gamedata"));
  EXPECT_FALSE(area.exists("user/gamedata"));
  ASSERT_TRUE(area.write("shop/data", "1"));
  EXPECT_TRUE(area.remove_folder("shop"));
  EXPECT_FALSE(area.exists("shop/data"));
}

TEST(SaveArea, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
  test::TempDir dir;
  platform::SaveArea area(dir.path() / "save");
  ASSERT_TRUE(area.write("user/gamedata", "old contents"));
  area.fail_next_rename();
  EXPECT_FALSE(area.write("user/gamedata", "new contents that never land"));
  EXPECT_EQ(area.read("user/gamedata").value(), "old contents");
  // The next write goes through and replaces the leftover temporary file.
  ASSERT_TRUE(area.write("user/gamedata", "newer"));
  EXPECT_EQ(area.read("user/gamedata").value(), "newer");
}

}  // namespace
