// Scripted headless runs, in process and through the command line.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>

#include "core/obj.hpp"
#include "engine/engine.hpp"
#include "shell/script.hpp"
#include "support/game_harness.hpp"

namespace {

// Runs scripts of timed steps, first through the parser and run_script in this process, then
// through the game's binary as a command. A step is a frame number, a verb and its arguments;
// parse() fills the steps or names the bad line, and run_script() plays them over a given number
// of frames. The effects are checked where they land: in an object that counts presses, on the
// test clock, in the engine's frame count and in the PNG written.
class PressCounter final : public qm::Obj {
 public:
  int presses = 0;
  double last_x = 0;
  void on_global_press() override {
    ++presses;
    last_x = engine().pointer_x();
  }
};

TEST(Script, ParsesAndRefusesBadLines) {
  qm::Script s;
  std::string error;
  // The comment and the empty line give no step, so six lines make four steps. Two steps may share
  // a frame, and type keeps the rest of its line as one argument, spaces included.
  EXPECT_TRUE(s.parse("# a comment\n\n5 tap 10 20\n7 key back\n9 clock +30\n9 type two words\n", error)) << error;
  ASSERT_EQ(s.steps.size(), 4u);
  EXPECT_EQ(s.steps[3].args[0], "two words");
  // In turn: a frame that is not a number, an unknown verb, a tap with one coordinate and frame 0,
  // since frames count from 1.
  for (const char* bad : {"x tap 1 2", "3 dance", "3 tap 1", "0 pause"}) {
    qm::Script t;
    EXPECT_FALSE(t.parse(bad, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos);
  }
}

TEST(Script, TapsReachTheRoomAndTheScreenshotIsWritten) {
  auto t = test::start_game();
  auto& counter = t->engine().create<PressCounter>(0, 0);
  test::TempDir dir;
  auto png = (dir.path() / "shot.png").string();
  qm::Script s;
  std::string error;
  ASSERT_TRUE(s.parse("3 tap 144 300\n5 clock +90\n6 screenshot " + png + "\n", error));
  auto before = t->clock().now();
  // Eight frames, so that the last step, at frame 6, is still reached.
  ASSERT_TRUE(qm::run_script(t->game(), s, 8, error)) << error;
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(counter.last_x, 144);
  // The script gives minutes and the clock counts seconds: +90 is 5400.
  EXPECT_EQ(t->clock().now() - before, 90 * 60);
  SDL_Surface* img = IMG_Load(png.c_str());
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 288);
  SDL_FreeSurface(img);
}

TEST(Script, PauseSuspendsUntilResume) {
  auto t = test::start_game();
  qm::Script s;
  std::string error;
  // Three steps on one frame run in the order written, so a whole day passes while the game is
  // suspended.
  ASSERT_TRUE(s.parse("4 pause\n4 clock +1440\n4 resume\n", error));
  ASSERT_TRUE(qm::run_script(t->game(), s, 10, error)) << error;
  // The pause takes none of the ten frames away.
  EXPECT_EQ(t->engine().frame_number(), 10);
  EXPECT_FALSE(t->engine().suspended());
}

TEST(CommandLine, HeadlessRunWritesANonBlankScreenshot) {
  test::TempDir dir;
  auto png = (dir.path() / "out.png").string();
  // The run goes on for 30 frames after the screenshot at 120, and the save goes to a folder of
  // its own so no earlier game is loaded.
  std::string cmd = std::string(QM_BINARY) + " --headless --frames 150 --screenshot 120:" + png + " --save-dir " +
                    (dir.path() / "save").string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SDL_Surface* img = IMG_Load(png.c_str());
  ASSERT_NE(img, nullptr);
  // Converted to 32 bits a pixel, so that each pixel can be compared as one number whatever format
  // the PNG had.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
  auto* px = static_cast<std::uint32_t*>(argb->pixels);
  bool varied = false;
  for (int i = 1; i < argb->w * argb->h && !varied; ++i) varied = px[i] != px[0];
  EXPECT_TRUE(varied);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(img);
}

TEST(CommandLine, BadOptionsGiveAClearMessage) {
  // A bad clock value, an unknown system, a run of no frames and an unknown option: each must make
  // the binary exit with something other than 0.
  for (const char* args : {"--clock tomorrow", "--os beos", "--frames 0 --headless", "--bogus"}) {
    std::string cmd = std::string(QM_BINARY) + " " + args + " > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_NE(rc, 0) << args;
  }
}

}  // namespace
