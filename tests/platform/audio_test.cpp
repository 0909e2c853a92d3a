// The audio layer: what plays, pauses and fades on the silent back end, the built-in sounds, the mixer's fall-backs.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/audio.hpp"
#include "platform/sound_synth.hpp"
#include "support/game_harness.hpp"

namespace {

// Checks the audio layer with no one listening: time moves when a test calls update, so lengths
// and fades are measured in simulated frames of a sixtieth of a second. The silent back end is
// judged by its state and its text log, the synth by its samples. The mixer tests choose SDL's
// driver through the environment before the back end is made. Where a result depends on an open
// device, they ask SDL_mixer itself and skip without one, because the same calls also work in
// silence.
constexpr double kFrame = 1.0 / 60;

// Rounds up to whole frames. The 1e-9 margin keeps the rounding of the summed steps from adding a
// frame: 0.75 s is 45 updates, not 46.
void run(platform::Audio& a, double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += kFrame) a.update(kFrame);
}

TEST(SilentAudio, PlayPauseResumeStop) {
  auto a = platform::make_silent_audio();
  a->play(2, true, 1);
  EXPECT_TRUE(a->is_playing(2));
  EXPECT_FALSE(a->is_playing(1));
  run(*a, 30);
  EXPECT_TRUE(a->is_playing(2)) << "a loop plays until stopped";

  a->pause(2);
  EXPECT_TRUE(a->is_playing(2)) << "a paused track still counts as playing, so it is resumed, not restarted";
  a->resume(2);
  EXPECT_TRUE(a->is_playing(2));
  a->stop(2);
  EXPECT_FALSE(a->is_playing(2));

  a->play(1, true, 1);
  a->play(5, false, 2);
  a->stop_all();
  EXPECT_FALSE(a->is_playing(1));
  EXPECT_FALSE(a->is_playing(5));
  // Queries and updates leave no line in the log, and the loop flag shows as a suffix, so "play 5"
  // has none.
  EXPECT_EQ(a->log(), (std::vector<std::string>{"play 2 loop", "pause 2", "resume 2", "stop 2", "play 1 loop", "play 5",
                                                "stop all"}));
}

TEST(SilentAudio, AnEffectEndsAfterItsLength) {
  auto a = platform::make_silent_audio();
  const double len = platform::synth_seconds(5);
  ASSERT_GT(len, 0.1);
  a->play(5, false, 2);
  // Rounding up adds less than one frame, so less than len - kFrame has passed here and the effect
  // must still sound. The three frames that follow carry the total past len.
  run(*a, len - 2 * kFrame);
  EXPECT_TRUE(a->is_playing(5));
  run(*a, 3 * kFrame);
  EXPECT_FALSE(a->is_playing(5));

  // A paused effect does not run down.
  a->play(12, false, 2);
  a->pause(12);
  // Two seconds is twice the longest length that the synth test below allows a sound that is not
  // music.
  run(*a, 2);
  EXPECT_TRUE(a->is_playing(12));
  a->resume(12);
  // The pause came before the first update, so the whole length is still left to run.
  run(*a, platform::synth_seconds(12) + kFrame);
  EXPECT_FALSE(a->is_playing(12));

  a->play(7, false, 2);
  EXPECT_FALSE(a->is_playing(7)) << "an unknown number plays nothing";
}

TEST(SilentAudio, FadesReachTheirGainAfterTheirTime) {
  auto a = platform::make_silent_audio();
  a->play(2, true, 1);
  EXPECT_DOUBLE_EQ(a->current_gain(2), 1.0);
  a->gain(2, 0, 1500);
  run(*a, 0.75);
  // Half of the 1500 ms has gone, 45 of 90 frames. One frame moves the gain by about 0.011, so the
  // tolerance forgives being a frame out.
  EXPECT_NEAR(a->current_gain(2), 0.5, 0.02);
  // The extra frame makes sure the end of the fade is crossed. The exact comparison needs the gain
  // to land on its target, not just come near it.
  run(*a, 0.75 + kFrame);
  EXPECT_DOUBLE_EQ(a->current_gain(2), 0.0);
  EXPECT_TRUE(a->is_playing(2)) << "a faded track keeps playing";

  // A fade of 1 ms is shorter than a frame of about 16.7 ms: one update must finish it without
  // overshooting 1.
  a->gain(2, 1, 1);
  a->update(kFrame);
  EXPECT_DOUBLE_EQ(a->current_gain(2), 1.0);
  EXPECT_DOUBLE_EQ(a->current_gain(1), 1.0) << "a fade touches only its own sound";
  EXPECT_EQ(a->log().back(), "gain 2 1 1");
}

TEST(SoundSynth, EveryNumberHasItsOwnSteadySound) {
  std::vector<std::vector<std::int16_t>> seen;
  for (int s : platform::sound_numbers()) {
    SCOPED_TRACE(s);
    auto pcm = platform::synthesise(s);
    ASSERT_EQ(pcm.size(), platform::synth_length(s));
    // Making the same sound twice must give the same samples, so nothing random or left over from
    // the last call may enter.
    EXPECT_EQ(pcm, platform::synthesise(s));
    double secs = platform::synth_seconds(s);
    if (platform::is_music_track(s)) {
      EXPECT_GE(secs, 2.0);
      EXPECT_LE(secs, 10.0);
    } else {
      EXPECT_LE(secs, 1.0);
    }
    int peak = 0;
    // Widened to int first, so the lowest 16-bit value, -32768, has a positive counterpart.
    for (auto v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 8000);
    // Both ends at rest: a loop joins, and an effect starts and stops, without a click.
    EXPECT_LT(std::abs(pcm.front()), 200);
    EXPECT_LT(std::abs(pcm.back()), 200);
    for (const auto& other : seen) EXPECT_NE(pcm, other);
    // Moved from last, after its final use. Each later sound is compared with the earlier ones,
    // which covers every pair once.
    seen.push_back(std::move(pcm));
  }
  EXPECT_TRUE(platform::synthesise(7).empty());
}

class MixerAudio : public ::testing::Test {
 protected:
  // Runs before each test body, so the driver is chosen before a back end exists. It overwrites
  // the old value, which also undoes the change one test below makes.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  // SDL_mixer returns how many times the device was opened, 0 when it is closed. The format itself
  // is not wanted, hence the null pointers.
  static bool device_open() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }
};

TEST_F(MixerAudio, PlaysAndStopsOnTheDummyDriverOrFallsBack) {
  auto a = platform::make_mixer_audio("");
  a->play(2, true, 1);
  EXPECT_TRUE(a->is_playing(2));
  a->gain(2, 0, 100);
  // A single step of 200 ms covers the whole 100 ms fade.
  a->update(0.2);
  EXPECT_DOUBLE_EQ(a->current_gain(2), 0.0);
  a->pause(2);
  a->resume(2);
  a->stop(2);
  EXPECT_FALSE(a->is_playing(2));
  a->play(5, false, 2);
  a->stop_all();
  EXPECT_FALSE(a->is_playing(5));
}

TEST_F(MixerAudio, EffectsTakeAChannelFromMusicNeverTheOtherWay) {
  auto a = platform::make_mixer_audio("");
  a->play(1, true, 1);
  if (!device_open()) GTEST_SKIP() << "no audio device, not even the dummy one";
  // Tracks 1 and 2 take turns until no channel is free. Both hold some, so stopping 1 later makes
  // room while 2 plays on.
  for (int i = 0; i < 64; ++i) a->play(i % 2 ? 2 : 1, true, 1);
  a->play(5, false, 2);
  EXPECT_TRUE(a->is_playing(5));
  a->play(3, true, 1);
  EXPECT_FALSE(a->is_playing(3)) << "music found every channel taken";
  a->stop(1);
  a->play(3, true, 1);
  EXPECT_TRUE(a->is_playing(3));
  EXPECT_TRUE(a->is_playing(2));
}

TEST_F(MixerAudio, TheDeviceWaitsForTheFirstFrameThenTheSoundsAreMadeOneAFrame) {
  auto a = platform::make_mixer_audio("");
  a->update(kFrame);
  EXPECT_FALSE(device_open()) << "the first frame goes out before the sound starts";
  a->update(kFrame);
  if (!device_open()) GTEST_SKIP() << "no audio device, not even the dummy one";
  // Every sound is ready after as many frames as there are sounds, and one played earlier is made on the spot.
  a->play(18, true, 1);
  EXPECT_TRUE(a->is_playing(18));
  for (std::size_t i = 0; i < platform::sound_numbers().size(); ++i) a->update(kFrame);
  for (int s : platform::sound_numbers()) {
    // Stopping each sound before the next gives its channel back, so the number of channels does
    // not matter.
    a->play(s, false, 2);
    EXPECT_TRUE(a->is_playing(s)) << "sound " << s;
    a->stop(s);
  }
}

TEST_F(MixerAudio, WithoutADeviceOneLineSaysSoAndTheGamePlaysOnInSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto a = platform::make_mixer_audio("");
  // The capture spans both updates and both plays: the message must come once in all, not once a
  // call.
  testing::internal::CaptureStderr();
  a->update(kFrame);
  a->update(kFrame);
  a->play(5, false, 2);
  a->play(2, true, 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "audio: no sound device, the sound is off\n");
  // The state keeps following the calls, as the silent back end's does.
  EXPECT_TRUE(a->is_playing(5));
  run(*a, platform::synth_seconds(5) + kFrame);
  EXPECT_FALSE(a->is_playing(5));
  EXPECT_TRUE(a->is_playing(2));
  a->pause(2);
  a->stop(2);
  EXPECT_FALSE(a->is_playing(2));
  // A fade of no length takes effect at once, with no update, and on a stopped sound too.
  a->gain(2, 0.5, 0);
  EXPECT_DOUBLE_EQ(a->current_gain(2), 0.5);
}

TEST_F(MixerAudio, AnUnreadableSoundFileFallsBackToTheBuiltInSound) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "sounds");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // back end is made.
  std::ofstream(dir.path() / "sounds" / "5.wav") << "not a sound";
  auto a = platform::make_mixer_audio(dir.path().string());
  a->play(5, false, 2);
  EXPECT_TRUE(a->is_playing(5));
}

}  // namespace
