// The queue of pictures made ahead of use: a large picture painted a band at a time over several frames at the ends
// of frames with time left, kept through releases of textures until it is drawn, and drawn without being made again.
#include <gtest/gtest.h>

#include "engine/canvas.hpp"
#include "platform/art.hpp"

namespace {

struct Prewarm : ::testing::Test {
  platform::Art art{""};
  engine::Canvas c{art, 288, 512};
  double now = 0;
  const engine::SpriteId bg = engine::sprite("bg_9");

  /// A frame that draws nothing, or the background.
  void frame(bool draw = false) {
    c.frame_start();
    c.begin_frame(engine::black);
    if (draw) c.sprite(bg, 0, 144, 256);
    c.end_frame();
  }
};

TEST_F(Prewarm, ABackgroundIsPaintedInBandsOverFramesAndDrawnWithoutBeingMadeAgain) {
  // Every reading of the clock a millisecond later: a handful of steps fit in a frame.
  c.set_clock([this] { return now += 1; });
  c.prewarm({bg});
  int frames = 0;
  for (; frames < 100 && c.prewarm_waiting() > 0; ++frames) frame();
  EXPECT_EQ(c.prewarm_waiting(), 0u);
  EXPECT_GE(frames, 2) << "painted at once";
  ASSERT_TRUE(c.has_texture(bg));
  const std::uint32_t made = c.texture_picture(bg);
  const auto textures = c.stats().textures_made;

  // A flush between the making and the drawing (a room change, a battle's curtain) keeps it.
  frame();
  frame();
  c.release_textures();
  frame(true);
  EXPECT_EQ(c.texture_picture(bg), made);
  EXPECT_EQ(c.stats().textures_made, textures);
  // Queued again once made, it is not made again, and waits for its next draw as before.
  c.prewarm({bg});
  EXPECT_EQ(c.prewarm_waiting(), 0u);
  frame();
  frame();
  c.release_textures();
  EXPECT_EQ(c.texture_picture(bg), made);
  frame(true);

  // Once drawn it goes as any picture does when the last frames did not draw it.
  frame();
  frame();
  c.release_textures();
  EXPECT_FALSE(c.has_texture(bg));
}

TEST_F(Prewarm, AFrameWithNoTimeLeftMakesNothingAndAPictureNeverDrawnIsLetGoInTheEnd) {
  c.set_clock([this] { return now; });
  c.prewarm({bg});
  c.frame_start();
  now += 20;
  c.begin_frame(engine::black);
  c.end_frame();
  EXPECT_FALSE(c.has_texture(bg));
  EXPECT_EQ(c.prewarm_waiting(), 1u);
  // With the clock standing still the next frame makes all of it.
  frame();
  EXPECT_TRUE(c.has_texture(bg));
  for (int i = 0; i < 100; ++i) frame();
  c.release_textures();
  EXPECT_TRUE(c.has_texture(bg)) << "a picture made ahead waits some seconds for its first draw";
  for (int i = 0; i < 1000; ++i) frame();
  c.release_textures();
  EXPECT_FALSE(c.has_texture(bg));
}

}  // namespace
