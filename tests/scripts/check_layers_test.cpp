// scripts/check-layers on copies of the source tree: an include of a higher layer fails, named by file and line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/game_harness.hpp"

namespace fs = std::filesystem;

namespace {

// status stays -1 when the script cannot be started or is ended by a signal, so such a run matches
// neither the 0 nor the 1 that the tests expect.
struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the script through a shell and waits for it to end. Standard error is folded into the pipe,
// so output holds messages from both streams, and the quotes keep a path with spaces as one
// argument.
Outcome check_layers(const fs::path& tree) {
  const std::string cmd = std::string(QM_SOURCE_DIR) + "/scripts/check-layers '" + tree.string() + "' 2>&1";
  Outcome o;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return o;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) o.output += buf.data();
  // pclose gives a wait status, not the exit code itself, so the code has to be unpacked before it
  // can be compared with 1.
  const int rc = pclose(p);
  o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return o;
}

// Replaces what the file held. The stream is a temporary, closed at the end of the statement, so
// the text is on disk before the script reads it.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

void append(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::app) << text; }

// Called right after an include is appended, the count is also the line number of that include.
int lines_of(const fs::path& file) {
  std::ifstream in(file);
  int n = 0;
  for (std::string l; std::getline(in, l);) ++n;
  return n;
}

// The real tree's src/, copied.
fs::path copy_of_tree(const test::TempDir& dir) {
  const fs::path tree = dir.path() / "tree";
  fs::create_directories(tree);
  fs::copy(fs::path(QM_SOURCE_DIR) / "src", tree / "src", fs::copy_options::recursive);
  return tree;
}

}  // namespace

TEST(CheckLayers, TheTreePassesAndAPlantedIncludeOfHubFromCreatureFailsNamingFileAndLine) {
  test::TempDir dir;
  const fs::path tree = copy_of_tree(dir);
  const fs::path care = tree / "src/creature/care.cpp";
  ASSERT_TRUE(fs::exists(care));
  // Checking the untouched copy first shows that the later failure comes from the planted line.
  const Outcome before = check_layers(tree);
  EXPECT_EQ(before.status, 0) << before.output;

  append(care, "#include \"hub/hub_panel.hpp\"\n");
  const int line = lines_of(care);
  const Outcome after = check_layers(tree);
  EXPECT_EQ(after.status, 1) << after.output;
  const std::string named = "src/creature/care.cpp:" + std::to_string(line) + ": includes \"hub/hub_panel.hpp\"";
  EXPECT_NE(after.output.find(named), std::string::npos) << after.output;
}

TEST(CheckLayers, ReadsQuotedIncludesOnlyAndResolvesThemAsTheCompilerDoes) {
  test::TempDir dir;
  const fs::path t = dir.path() / "small";
  write(t / "src/platform/clock.hpp", "#pragma once\n#include <string>\n");
  write(t / "src/creature/care.hpp", "#pragma once\n#include \"platform/clock.hpp\"\n");
  // Beside the including file first, then from src/; ".." is followed.
  write(t / "src/creature/care.cpp", "#include \"care.hpp\"\n#include \"../platform/clock.hpp\"\n");
  write(t / "src/hub/hub_panel.hpp", "#pragma once\n  #  include \"creature/care.hpp\"\n");
  // Commented-out and angle-bracket includes are not read.
  write(t / "src/data/table.hpp", "// #include \"hub/hub_panel.hpp\"\n#include <hub/hub_panel.hpp>\n");
  // A file directly in src/ may include the hub, unlike the ones in layer folders below.
  write(t / "src/main.cpp", "#include \"hub/hub_panel.hpp\"\n");
  const Outcome clean = check_layers(t);
  EXPECT_EQ(clean.status, 0) << clean.output;
  EXPECT_EQ(clean.output, "");

  struct Case {
    const char* file;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"src/platform/x.cpp", "\n#include \"engine/canvas.hpp\"\n", "src/platform/x.cpp:2: includes \"engine/canvas.hpp\""},
      {"src/creature/y.cpp", "#include \"../hub/hub_panel.hpp\"\n", "src/creature/y.cpp:1: includes \"../hub/hub_panel.hpp\""},
      {"src/hub/z.cpp", "#include \"tools/gen.hpp\"\n", "src/hub/z.cpp:1: includes \"tools/gen.hpp\", which is in no layer"},
      {"src/tools/gen.cpp", "\n", "src/tools/gen.cpp: its folder is in no layer"},
  };
  for (const Case& c : cases) {
    write(t / c.file, c.text);
    const Outcome o = check_layers(t);
    EXPECT_EQ(o.status, 1) << c.file;
    EXPECT_NE(o.output.find(c.expected), std::string::npos) << o.output;
    // Without this removal the file would keep failing the check, and the next case would get its
    // status 1 from the wrong file.
    fs::remove(t / c.file);
  }
  // src/tools is still there but empty, so a folder without files does not fail the check.
  EXPECT_EQ(check_layers(t).status, 0);
}
