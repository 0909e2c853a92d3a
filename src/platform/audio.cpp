// The two audio back ends: the silent one for headless runs and the SDL2_mixer one, with per-sound fades.
#include "platform/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/sound_synth.hpp"

namespace platform {

namespace {

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string play_entry(int s, bool loop) { return "play " + std::to_string(s) + (loop ? " loop" : ""); }

// Each sound's gain, kept across plays, moved linearly towards its target by update().
class Gains {
 public:
  double of(int sound) const {
    auto it = fades_.find(sound);
    return it == fades_.end() ? 1.0 : it->second.now;
  }

  void set(int sound, double gain, int ms) {
    Fade& f = fades_.try_emplace(sound).first->second;
    f.target = std::clamp(gain, 0.0, 1.0);
    f.rate = ms > 0 ? std::abs(f.target - f.now) * 1000.0 / ms : 0;
    if (f.rate == 0) f.now = f.target;
  }

  /// Advances every fade; `changed` gets the sounds whose gain moved.
  void advance(double seconds, std::vector<int>& changed) {
    for (auto& [sound, f] : fades_) {
      if (f.now == f.target) continue;
      double step = f.rate * seconds;
      f.now = std::abs(f.target - f.now) <= step ? f.target : f.now + (f.target > f.now ? step : -step);
      changed.push_back(sound);
    }
  }

 private:
  struct Fade {
    double now = 1, target = 1, rate = 0;
  };
  std::map<int, Fade> fades_;
};

// The base of both back ends: the call log and the fades.
class LoggedAudio : public Audio {
 public:
  void gain(int s, double g, int ms) override {
    log_.push_back("gain " + std::to_string(s) + " " + number(g) + " " + std::to_string(ms));
    gains_.set(s, g, ms);
    apply_gain(s);
  }

  void update(double seconds) override {
    std::vector<int> changed;
    gains_.advance(seconds, changed);
    for (int s : changed) apply_gain(s);
    advance(seconds);
  }

  double current_gain(int s) const override { return gains_.of(s); }

 protected:
  virtual void apply_gain(int sound) = 0;
  virtual void advance(double seconds) = 0;
  Gains gains_;
};

class SilentAudio final : public LoggedAudio {
 public:
  void play(int s, bool loop, int) override {
    log_.push_back(play_entry(s, loop));
    if (is_known_sound(s)) voices_.push_back({s, loop, false, synth_seconds(s)});
  }
  bool is_playing(int s) const override {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == s; });
  }
  void pause(int s) override {
    log_.push_back("pause " + std::to_string(s));
    for (auto& v : voices_)
      if (v.sound == s) v.paused = true;
  }
  void resume(int s) override {
    log_.push_back("resume " + std::to_string(s));
    for (auto& v : voices_)
      if (v.sound == s) v.paused = false;
  }
  void stop(int s) override {
    log_.push_back("stop " + std::to_string(s));
    std::erase_if(voices_, [&](const Voice& v) { return v.sound == s; });
  }
  void stop_all() override {
    log_.push_back("stop all");
    voices_.clear();
  }

 private:
  struct Voice {
    int sound;
    bool loop, paused;
    double left;  // seconds, for a sound played once
  };

  void apply_gain(int) override {}
  void advance(double seconds) override {
    for (auto& v : voices_)
      if (!v.loop && !v.paused) v.left -= seconds;
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.left <= 1e-9; });
  }

  std::vector<Voice> voices_;
};

// A 16-bit mono WAV image, so SDL_mixer converts the synthesised samples to the device's format.
std::vector<std::uint8_t> wav_image(const std::vector<std::int16_t>& pcm) {
  auto put = [](std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto data = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> b;
  b.reserve(44 + data);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  put(b, 36 + data, 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(b, 16, 4);
  put(b, 1, 2);  // PCM
  put(b, 1, 2);  // mono
  put(b, kSynthRate, 4);
  put(b, kSynthRate * 2, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put(b, data, 4);
  for (auto s : pcm) put(b, static_cast<std::uint16_t>(s), 2);
  return b;
}

// The drivers to try, in SDL's order, when the user chose none. ALSA, and sndio that falls back on it, only
// where ALSA has a device or a configuration: without one they print a page of errors before they fail.
// Never the file and null drivers.
std::vector<std::string> audio_drivers() {
  if (const char* chosen = SDL_getenv("SDL_AUDIODRIVER"); chosen && *chosen) return {chosen};
  namespace fs = std::filesystem;
  std::error_code ec;
  bool alsa = fs::exists("/etc/asound.conf", ec);
  if (const char* home = SDL_getenv("HOME")) alsa = alsa || fs::exists(fs::path(home) / ".asoundrc", ec);
  for (fs::directory_iterator it("/dev/snd", ec), end; !alsa && !ec && it != end; it.increment(ec))
    alsa = it->path().filename().string().rfind("pcm", 0) == 0;
  const bool sndio = alsa || SDL_getenv("AUDIODEVICE");
  std::vector<std::string> out;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    std::string d = SDL_GetAudioDriver(i);
    if (d == "disk" || d == "dummy" || (d == "alsa" && !alsa) || (d == "sndio" && !sndio)) continue;
    out.push_back(d);
  }
  return out;
}

// Opens the first driver that gives a device; false (and nothing left open) when none does.
bool open_device() {
  for (const auto& d : audio_drivers()) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, d.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
    Mix_Init(MIX_INIT_OGG);
    // SDL lets the device drain two buffers when it closes: 512 samples keep that, and the lag, near 10 ms each.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) == 0) return true;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return false;
}

// The SDL2_mixer back end. The device opens on the second frame (or the first sound), so the window shows its
// first frame at once; the sounds are made one a frame after that, and a sound played before its turn is made
// on the spot. Without a device it keeps the silent back end's state.
class MixerAudio final : public LoggedAudio {
 public:
  static constexpr int kChannels = 16;

  explicit MixerAudio(std::string assets_dir) : assets_dir_(std::move(assets_dir)), channels_(kChannels) {
    to_make_ = sound_numbers();
  }

  ~MixerAudio() override {
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    for (auto& [s, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void play(int s, bool loop, int priority) override {
    log_.push_back(play_entry(s, loop));
    open();
    if (state_ == State::Off) return silent_.play(s, loop, priority);
    Mix_Chunk* chunk = this->chunk(s);
    if (!chunk) return;
    int ch = free_channel();
    if (ch < 0) ch = channel_to_take(priority);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    Mix_Volume(ch, volume(gains_.of(s)));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
    channels_[ch] = {s, priority, ++started_};
  }

  bool is_playing(int s) const override {
    if (state_ == State::Off) return silent_.is_playing(s);
    if (state_ != State::Open) return false;
    for (int ch = 0; ch < kChannels; ++ch)
      if (channels_[ch].sound == s && Mix_Playing(ch)) return true;
    return false;
  }

  void pause(int s) override {
    log_.push_back("pause " + std::to_string(s));
    if (state_ == State::Off) silent_.pause(s);
    for_channels(s, [](int ch) { Mix_Pause(ch); });
  }
  void resume(int s) override {
    log_.push_back("resume " + std::to_string(s));
    if (state_ == State::Off) silent_.resume(s);
    for_channels(s, [](int ch) { Mix_Resume(ch); });
  }
  void stop(int s) override {
    log_.push_back("stop " + std::to_string(s));
    if (state_ == State::Off) silent_.stop(s);
    for_channels(s, [this](int ch) {
      Mix_HaltChannel(ch);
      channels_[ch] = {};
    });
  }
  void stop_all() override {
    log_.push_back("stop all");
    if (state_ == State::Off) silent_.stop_all();
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    std::fill(channels_.begin(), channels_.end(), Channel{});
  }

 private:
  enum class State { Waiting, Open, Off };
  struct Channel {
    int sound = -1;
    int priority = 0;
    long started = 0;
  };

  static int volume(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

  void open() {
    if (state_ != State::Waiting) return;
    if (open_device()) {
      state_ = State::Open;
      Mix_AllocateChannels(kChannels);
      return;
    }
    state_ = State::Off;
    std::fprintf(stderr, "audio: no sound device, the sound is off\n");
  }

  // The sound's chunk, made now when its turn has not come yet; null when it cannot be made.
  Mix_Chunk* chunk(int s) {
    auto it = chunks_.find(s);
    if (it != chunks_.end()) return it->second;
    std::erase(to_make_, s);
    Mix_Chunk* c = load(s);
    chunks_[s] = c;
    return c;
  }

  Mix_Chunk* load(int s) const {
    if (!assets_dir_.empty()) {
      for (const char* ext : {".wav", ".ogg"}) {
        auto path = std::filesystem::path(assets_dir_) / "sounds" / (std::to_string(s) + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // The file is closed here: the mixer leaves it open (and its handle allocated) when it cannot read it.
        SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
        Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (c) return c;
        std::fprintf(stderr, "audio: cannot read %s (%s); using the built-in sound\n", path.string().c_str(),
                     Mix_GetError());
      }
    }
    if (!is_known_sound(s)) return nullptr;
    auto image = wav_image(synthesise(s));
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
  }

  template <class F>
  void for_channels(int s, F f) {
    if (state_ != State::Open) return;
    for (int ch = 0; ch < kChannels; ++ch)
      if (channels_[ch].sound == s) f(ch);
  }

  int free_channel() const {
    for (int ch = 0; ch < kChannels; ++ch)
      if (!Mix_Playing(ch)) return ch;
    return -1;
  }

  // The oldest channel of the lowest priority below the new sound's, or -1: music never takes from effects.
  int channel_to_take(int priority) const {
    int best = -1;
    for (int ch = 0; ch < kChannels; ++ch) {
      const Channel& c = channels_[ch];
      if (c.priority >= priority) continue;
      if (best < 0 || c.priority < channels_[best].priority ||
          (c.priority == channels_[best].priority && c.started < channels_[best].started))
        best = ch;
    }
    return best;
  }

  void apply_gain(int s) override {
    int v = volume(gains_.of(s));
    for_channels(s, [v](int ch) { Mix_Volume(ch, v); });
  }

  void advance(double seconds) override {
    // The first frame goes out before anything of the sound is done.
    if (++updates_ < 2) return;
    open();
    if (state_ == State::Off) return silent_.update(seconds);
    for (int ch = 0; ch < kChannels; ++ch)
      if (channels_[ch].sound >= 0 && !Mix_Playing(ch)) channels_[ch] = {};
    if (!to_make_.empty()) chunk(to_make_.front());
  }

  std::string assets_dir_;
  State state_ = State::Waiting;
  long updates_ = 0;
  SilentAudio silent_;
  std::vector<int> to_make_;
  std::map<int, Mix_Chunk*> chunks_;
  std::vector<Channel> channels_;
  long started_ = 0;
};

}  // namespace

std::unique_ptr<Audio> make_silent_audio() { return std::make_unique<SilentAudio>(); }

std::unique_ptr<Audio> make_mixer_audio(const std::string& assets_dir) {
  return std::make_unique<MixerAudio>(assets_dir);
}

}  // namespace platform
