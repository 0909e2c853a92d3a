// Sound effects and music tracks by number. No sound files ship: missing ones are synthesised.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  /// Plays a sound; `loop` for music. Priority decides who gives way when no voice is free.
  virtual void play(int sound, bool loop, int priority) = 0;
  virtual bool is_playing(int sound) const = 0;
  virtual void pause(int sound) = 0;
  virtual void resume(int sound) = 0;
  virtual void stop(int sound) = 0;
  virtual void stop_all() = 0;
  /// Brings a sound's gain to `gain` over `ms` milliseconds.
  virtual void gain(int sound, double gain, int ms) = 0;
  /// The gain a sound plays at now (1 until changed; kept across plays).
  virtual double current_gain(int sound) const = 0;
  /// Advances fades; called once a frame.
  virtual void update(double seconds) = 0;

  /// Every call, for tests: "play 2 loop", "stop 2", ...
  const std::vector<std::string>& log() const { return log_; }
  void clear_log() { log_.clear(); }

 protected:
  std::vector<std::string> log_;
};

/// Silent back end that keeps the same state (what plays, paused, gain) for headless runs.
std::unique_ptr<Audio> make_silent_audio();
/// SDL2_mixer back end; plays silent (saying so once) when no audio device opens. `assets` holds optional
/// sounds/. The device opens at the second update or the first play, and the sounds are made one an update.
std::unique_ptr<Audio> make_mixer_audio(const std::string& assets_dir);

}  // namespace platform
