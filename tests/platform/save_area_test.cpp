// The save folder: path checks, private modes and crash-safe writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "platform/save_area.hpp"
#include "support/game_harness.hpp"

namespace {

// Tests the save folder in a real temporary directory, looking at results both through SaveArea
// and directly in the file system. A single write goes to a temporary file that is then renamed
// into place; a transaction gathers changes and puts them in a journal before touching the files.
// Failures are staged with fail_next_rename and with kill_after_writes, whose number says how many
// changes still get through, -1 lifting the limit. A restart is played by making a new SaveArea on
// the same folder, which clears leftovers and finishes or rejects a journal.
TEST(SaveArea, RefusesPathsThatLeaveTheFolder) {
  test::TempDir dir;
  platform::SaveArea area(dir.path() / "save");
  for (const char* bad : {"../x", "/etc/passwd", "user/../../x", "..", "", "a/../../b"}) {
    EXPECT_FALSE(area.write(bad, "data")) << bad;
    EXPECT_NE(area.last_error().find("outside the save folder"), std::string::npos) << bad;
    EXPECT_FALSE(area.read(bad).has_value()) << bad;
  }
  // From the save folder, "../x" would have landed here.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
}

TEST(SaveArea, WritesMakeFoldersAndKeepFilesPrivate) {
  test::TempDir dir;
  platform::SaveArea area(dir.path() / "save");
  ASSERT_TRUE(area.write("user/gamedata", "abc"));
  EXPECT_EQ(area.read("user/gamedata").value(), "abc");
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "save/user/gamedata").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner.
  // Folders also need the execute bit to be entered, hence 0700 below.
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
  // Affects one rename, so the second write after it succeeds.
  area.fail_next_rename();
  EXPECT_FALSE(area.write("user/gamedata", "new contents that never land"));
  EXPECT_EQ(area.read("user/gamedata").value(), "old contents");
  // The next write goes through and replaces the leftover temporary file.
  ASSERT_TRUE(area.write("user/gamedata", "newer"));
  EXPECT_EQ(area.read("user/gamedata").value(), "newer");
}

TEST(SaveArea, StartUpDropsLeftoverTemporaryFilesAndTightensFolders) {
  test::TempDir dir;
  const auto root = dir.path() / "save";
  {
    // The inner scope ends this area before the next one starts, as a restart would.
    platform::SaveArea area(root);
    ASSERT_TRUE(area.write("user/gamedata", "whole"));
    ASSERT_TRUE(area.write("album/data", "album"));
    area.fail_next_rename();
    EXPECT_FALSE(area.write("user/gamedata", "cut short"));
    ASSERT_TRUE(std::filesystem::exists(root / "user/gamedata.tmp"));
  }
  std::ofstream(root / "album/data.tmp") << "half";
  // A journal still under its temporary name was not committed, so it must go although its heading
  // is valid.
  std::ofstream(root / ".journal.tmp") << "quillmora journal 1\n";
  ::chmod((root / "user").c_str(), 0755);
  ::chmod((root / "album").c_str(), 0777);
  ::chmod(root.c_str(), 0750);

  platform::SaveArea area(root);
  for (const char* gone : {"user/gamedata.tmp", "album/data.tmp", ".journal.tmp"})
    EXPECT_FALSE(std::filesystem::exists(root / gone)) << gone;
  EXPECT_EQ(area.read("user/gamedata").value(), "whole");
  EXPECT_EQ(area.read("album/data").value(), "album");
  // The modes were loosened in three different ways, and the root has to be tightened along with
  // the folders in it.
  for (const auto& d : {root, root / "user", root / "album"}) {
    struct stat st {};
    ASSERT_EQ(::stat(d.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
  }
}

// A large file writes over the copy it replaced; every text still lands whole, a shorter one without the kept
// copy's tail, and a kill at any step leaves the old text or the new.
TEST(SaveArea, ALargeFileWritesOverTheCopyItReplaced) {
  test::TempDir dir;
  const auto root = dir.path() / "save";
  // Each text is shorter than the one before, so writing into an older copy must also cut its end:
  // 300 KiB over the 600 KiB file would otherwise keep 300 KiB of "a". The different letters make
  // any mixture show.
  const std::string largo(600 * 1024, 'a'), medio(400 * 1024, 'b'), corto(300 * 1024, 'c');
  // The inode number follows a file through renames, so it tells which of the two copies now has
  // which name. 0 stands for no file.
  auto inodo = [](const std::filesystem::path& f) {
    struct stat st {};
    return ::stat(f.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  {
    platform::SaveArea area(root);
    ASSERT_TRUE(area.write("veilport/messages", largo));
    const ino_t primero = inodo(root / "veilport/messages");
    ASSERT_TRUE(area.write("veilport/messages", medio));
    EXPECT_EQ(area.read("veilport/messages").value(), medio);
    // The replaced copy is the temporary file now, and the next write goes into it.
    EXPECT_EQ(inodo(root / "veilport/messages.tmp"), primero);
    ASSERT_TRUE(area.write("veilport/messages", corto));
    EXPECT_EQ(area.read("veilport/messages").value(), corto);
    // The first file went from messages to messages.tmp, was overwritten with the third text, and
    // is now messages again.
    EXPECT_EQ(inodo(root / "veilport/messages"), primero);
    EXPECT_FALSE(std::filesystem::exists(root / "veilport/messages.prev.tmp"));

    // With 0 the write fails and the 300 KiB text stays; with 1 the 400 KiB text lands and the
    // write reports success.
    for (int kill_at : {0, 1}) {
      area.kill_after_writes(kill_at);
      EXPECT_EQ(area.write("veilport/messages", kill_at == 0 ? largo : medio), kill_at == 1);
      area.kill_after_writes(-1);
      EXPECT_EQ(area.read("veilport/messages").value(), kill_at == 0 ? corto : medio) << kill_at;
    }
    area.fail_next_rename();
    EXPECT_FALSE(area.write("veilport/messages", largo));
    EXPECT_EQ(area.read("veilport/messages").value(), medio);
    ASSERT_TRUE(area.write("veilport/messages", corto));
    EXPECT_EQ(area.read("veilport/messages").value(), corto);
  }
  // A restart clears the kept copy; removing the file removes its copy too.
  {
    platform::SaveArea area(root);
    EXPECT_FALSE(std::filesystem::exists(root / "veilport/messages.tmp"));
    EXPECT_EQ(area.read("veilport/messages").value(), corto);
    // Replacing the existing text leaves it behind as the kept copy, which the removal below has
    // to find.
    ASSERT_TRUE(area.write("veilport/messages", largo));
    ASSERT_TRUE(std::filesystem::exists(root / "veilport/messages.tmp"));
    EXPECT_TRUE(area.remove("veilport/messages"));
    EXPECT_FALSE(std::filesystem::exists(root / "veilport/messages.tmp"));
  }
  // Small files leave nothing beside them.
  platform::SaveArea area(root);
  ASSERT_TRUE(area.write("user/gamedata", "one"));
  // The second write is the one that replaces something and could leave a copy.
  ASSERT_TRUE(area.write("user/gamedata", "two"));
  EXPECT_FALSE(std::filesystem::exists(root / "user/gamedata.tmp"));
}

TEST(SaveAreaTransaction, WritesLandTogetherAtTheCommit) {
  test::TempDir dir;
  platform::SaveArea area(dir.path() / "save");
  ASSERT_TRUE(area.write("user/incubator", "3 eggs"));
  {
    platform::SaveArea::Transaction tx(area);
    EXPECT_TRUE(area.write("user/incubator", "2 eggs"));
    EXPECT_TRUE(area.write("user/gamedata", "1 more creature"));
    EXPECT_FALSE(area.remove("user/incubator_old"));  // nothing there: refused, as outside a group
    {
      // Committing the inner group just adds its changes to the outer one: the folder still holds
      // "3 eggs" when it is read below.
      platform::SaveArea::Transaction inner(area);
      EXPECT_TRUE(area.remove("user/incubator"));
      inner.commit();
    }
    // Readers see the group; the folder does not until the commit.
    EXPECT_FALSE(area.exists("user/incubator"));
    EXPECT_EQ(area.read("user/gamedata").value(), "1 more creature");
    // A second area does not share the open group, so it shows what is really on disk.
    platform::SaveArea other(dir.path() / "save");
    EXPECT_EQ(other.read("user/incubator").value(), "3 eggs");
    EXPECT_FALSE(other.exists("user/gamedata"));
    EXPECT_TRUE(tx.commit());
  }
  platform::SaveArea after(dir.path() / "save");
  EXPECT_FALSE(after.exists("user/incubator"));
  EXPECT_EQ(after.read("user/gamedata").value(), "1 more creature");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save/.journal"));
}

TEST(SaveAreaTransaction, AKillAtAnyMomentLeavesAllOrNothingAfterTheRestart) {
  // Each value lets one more change through. At 0 the journal is not written and nothing moved;
  // from 1 on it is in place, and the restart completes whatever was cut off.
  for (int kill_at = 0; kill_at <= 6; ++kill_at) {
    test::TempDir dir;
    {
      platform::SaveArea area(dir.path() / "save");
      ASSERT_TRUE(area.write("user/incubator", "egg"));
      ASSERT_TRUE(area.write("user/keepers", "keeper"));
      area.kill_after_writes(kill_at);
      platform::SaveArea::Transaction tx(area);
      area.write("user/incubator", "");
      area.write("user/gamedata", "egg in the refuge");
      area.remove("user/keepers");
      // The result is not checked, since it depends on where the kill falls. What counts is the
      // folder after the restart.
      tx.commit();
    }
    platform::SaveArea restarted(dir.path() / "save");
    const bool moved = restarted.read("user/gamedata").has_value();
    // The group writes an empty text here, so "?" tells a missing file from an empty one.
    EXPECT_EQ(restarted.read("user/incubator").value_or("?"), moved ? "" : "egg") << kill_at;
    EXPECT_EQ(restarted.exists("user/keepers"), !moved) << kill_at;
    EXPECT_EQ(moved, kill_at >= 1) << "the journal is the first change: " << kill_at;
    EXPECT_FALSE(restarted.exists(".journal")) << kill_at;
  }
}

TEST(SaveAreaTransaction, ADamagedJournalIsKeptAsideAndNeverApplied) {
  test::TempDir dir;
  {
    platform::SaveArea area(dir.path() / "save");
    ASSERT_TRUE(area.write("user/gamedata", "intact"));
  }
  // A record gives the length of the path and of the text, then both run together. The first
  // promises 13 and 5 bytes, but "evil" has 4 and the closing line is missing. The second is well
  // formed, yet its 9-byte path leaves the folder. The third claims far more bytes than follow,
  // and the last has no heading.
  for (const std::string bad : {"quillmora journal 1\nW 13 5\nuser/gamedataevil",      // no end
                                "quillmora journal 1\nW 9 1\n../escapeXend\n",       // leaves the folder
                                "quillmora journal 1\nW 99999999999 1\nxend\n", "garbage"}) {
    // Closed at the end of the statement, so the area made next finds the whole journal as it
    // starts.
    std::ofstream(dir.path() / "save/.journal", std::ios::binary) << bad;
    platform::SaveArea area(dir.path() / "save");
    EXPECT_EQ(area.read("user/gamedata").value(), "intact") << bad;
    EXPECT_FALSE(area.exists(".journal")) << bad;
    // Kept byte for byte. Each round's journal replaces the one rejected before it.
    EXPECT_EQ(area.read(".journal.rejected").value(), bad);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape"));
}

}  // namespace

namespace {

TEST(SaveAreaTogether, FilesWrittenTogetherEachLandWholeAndAFileWrittenTwiceKeepsItsLaterText) {
  // -1 means no kill. At 0 both files stay old, at 1 "user/a" is new and "user/b" old, and from 2
  // on both are new.
  for (int kill_at = -1; kill_at <= 3; ++kill_at) {
    test::TempDir dir;
    {
      platform::SaveArea area(dir.path() / "save");
      ASSERT_TRUE(area.write("user/a", "old a"));
      ASSERT_TRUE(area.write("user/b", "old b"));
      area.kill_after_writes(kill_at);
      const platform::SaveArea::Escritura copias[] = {{"user/a", "new a"}, {"user/b", "new b"}};
      // Unlike a transaction, this call may stop between files; it reports success when both have
      // landed.
      EXPECT_EQ(area.write_together(copias), kill_at < 0 || kill_at >= 2) << kill_at;
      // The limit is lifted because the transaction that follows must commit in every round.
      area.kill_after_writes(-1);
      platform::SaveArea::Transaction tx(area);
      area.write("user/c", "first");
      area.write("user/c", "second");
      ASSERT_TRUE(tx.commit());
    }
    platform::SaveArea restarted(dir.path() / "save");
    EXPECT_EQ(restarted.read("user/a").value(), kill_at == 0 ? "old a" : "new a") << kill_at;
    EXPECT_EQ(restarted.read("user/b").value(), kill_at == 0 || kill_at == 1 ? "old b" : "new b") << kill_at;
    EXPECT_EQ(restarted.read("user/c").value(), "second");
    // A write cut off by the kill may leave this file behind, and the restart must have cleared
    // it.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "save/user/a.tmp"));
  }
}

TEST(SaveAreaTogether, AMissingFolderIsMadePrivateOnTheFirstWrite) {
  test::TempDir dir;
  platform::SaveArea area(dir.path() / "save");
  ASSERT_TRUE(area.write("veilport/deep/messages", "x"));
  struct stat st {};
  // Two levels were missing; the inner one is checked, so the private mode has to reach the
  // deepest folder made.
  ASSERT_EQ(::stat((dir.path() / "save/veilport/deep").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(area.read("veilport/deep/messages").value(), "x");
}

}  // namespace
