// Placeholder audio: the silent back end for every run. Replaced by the mixer back end.
#include "platform/audio.hpp"

#include <set>

namespace platform {

namespace {
class SilentAudio final : public Audio {
 public:
  void play(int s, bool loop, int) override {
    playing_.insert(s);
    log_.push_back("play " + std::to_string(s) + (loop ? " loop" : ""));
  }
  bool is_playing(int s) const override { return playing_.count(s) > 0; }
  void pause(int s) override { log_.push_back("pause " + std::to_string(s)); }
  void resume(int s) override { log_.push_back("resume " + std::to_string(s)); }
  void stop(int s) override {
    playing_.erase(s);
    log_.push_back("stop " + std::to_string(s));
  }
  void stop_all() override {
    playing_.clear();
    log_.push_back("stop all");
  }
  void gain(int s, double g, int ms) override {
    log_.push_back("gain " + std::to_string(s) + " " + std::to_string(g) + " " + std::to_string(ms));
  }
  void update(double) override {}

 private:
  std::set<int> playing_;
};
}  // namespace

std::unique_ptr<Audio> make_silent_audio() { return std::make_unique<SilentAudio>(); }
std::unique_ptr<Audio> make_mixer_audio(const std::string&) { return std::make_unique<SilentAudio>(); }

}  // namespace platform
