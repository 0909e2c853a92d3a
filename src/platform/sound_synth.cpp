// Synthesis of the effects and music loops: a few oscillators, noise and envelopes, all deterministic.
#include "platform/sound_synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

enum class Wave { Sine, Triangle, Square };

using Samples = std::vector<float>;

std::size_t at(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSynthRate)); }

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Soft, band-limited shapes: a few odd harmonics, so high notes do not alias.
double wave(Wave w, double phase) {
  switch (w) {
    case Wave::Sine:
      return std::sin(phase);
    case Wave::Triangle:
      return (std::sin(phase) - std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25) * 0.8;
    case Wave::Square:
      return (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 + std::sin(7 * phase) / 7) * 0.7;
  }
  return 0;
}

// Linear attack, exponential decay (none when `decay` is 0), and a short release that always ends at zero.
double envelope(double t, double len, double attack, double decay) {
  constexpr double kRelease = 0.01;
  double e = attack > 0 && t < attack ? t / attack : 1.0;
  if (decay > 0 && t > attack) e *= std::exp(-(t - attack) / decay);
  double rest = len - t;
  if (rest < kRelease) e *= std::max(0.0, rest / kRelease);
  return e;
}

struct Tone {
  double start, len, f0, f1;
  Wave w = Wave::Sine;
  double amp = 0.5, attack = 0.004, decay = 0;
};

// A tone gliding exponentially from f0 to f1.
void add(Samples& out, const Tone& t) {
  std::size_t first = at(t.start), n = at(t.len);
  double phase = 0;
  for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
    double s = static_cast<double>(i) / kSynthRate;
    double f = t.f1 == t.f0 ? t.f0 : t.f0 * std::pow(t.f1 / t.f0, s / t.len);
    out[first + i] += static_cast<float>(t.amp * envelope(s, t.len, t.attack, t.decay) * wave(t.w, phase));
    phase += 2 * std::numbers::pi * f / kSynthRate;
  }
}

struct Noise {
  double start, len, cut0, cut1;
  double amp = 0.3, attack = 0.004, decay = 0;
};

// Low-passed noise from a fixed-seed generator; the cut-off glides from cut0 to cut1.
void add(Samples& out, const Noise& z, std::uint32_t seed = 12345) {
  std::size_t first = at(z.start), n = at(z.len);
  double lp = 0;
  for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    double white = static_cast<double>(seed >> 8) / (1u << 23) - 1.0;
    double s = static_cast<double>(i) / kSynthRate;
    double cut = z.cut0 + (z.cut1 - z.cut0) * s / z.len;
    lp += (1 - std::exp(-2 * std::numbers::pi * cut / kSynthRate)) * (white - lp);
    out[first + i] += static_cast<float>(z.amp * envelope(s, z.len, z.attack, z.decay) * lp);
  }
}

struct EffectLength {
  int sound;
  double seconds;
};
constexpr EffectLength kEffects[] = {{4, 0.32}, {5, 0.45},  {6, 0.07}, {8, 0.16},  {9, 0.25},  {10, 0.2},
                                     {11, 0.2}, {12, 0.22}, {13, 0.5}, {14, 0.45}, {15, 0.18}, {16, 0.95}};

double effect_seconds(int sound) {
  for (const auto& e : kEffects)
    if (e.sound == sound) return e.seconds;
  return 0;
}

Samples effect(int sound) {
  switch (sound) {
    case 4: {  // refusal: two low buzzing notes going down
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.12, 233, 233, Wave::Square, 0.5});
      add(s, Tone{0.13, 0.19, 175, 160, Wave::Square, 0.5});
      return s;
    }
    case 5: {  // coins change hands: a two-note chime
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.08, 988, 988, Wave::Sine, 0.5});
      add(s, Tone{0, 0.08, 1976, 1976, Wave::Sine, 0.12});
      add(s, Tone{0.08, 0.37, 1319, 1319, Wave::Sine, 0.6, 0.003, 0.12});
      add(s, Tone{0.08, 0.37, 2638, 2638, Wave::Sine, 0.15, 0.003, 0.06});
      return s;
    }
    case 6: {  // selection: a short blip
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.07, 1200, 1200, Wave::Triangle, 0.5, 0.002, 0.025});
      return s;
    }
    case 8: {  // page turn: a swish
      Samples s(at(effect_seconds(sound)));
      add(s, Noise{0, 0.16, 800, 3500, 0.9, 0.04, 0.05});
      return s;
    }
    case 9: {  // coin picked up: a higher, quicker chime
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.05, 1568, 1568, Wave::Sine, 0.5});
      add(s, Tone{0.05, 0.2, 2093, 2093, Wave::Sine, 0.6, 0.002, 0.07});
      return s;
    }
    case 10: {  // open or confirm: two notes going up
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.07, 660, 660, Wave::Triangle, 0.5});
      add(s, Tone{0.07, 0.13, 990, 990, Wave::Triangle, 0.5, 0.003, 0.06});
      return s;
    }
    case 11: {  // close or cancel: the same notes going down
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.07, 990, 990, Wave::Triangle, 0.5});
      add(s, Tone{0.07, 0.13, 660, 660, Wave::Triangle, 0.5, 0.003, 0.06});
      return s;
    }
    case 12: {  // hit: a low thud
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.22, 140, 45, Wave::Sine, 1.0, 0.002, 0.07});
      add(s, Noise{0, 0.05, 1500, 400, 0.8, 0.001, 0.015});
      return s;
    }
    case 13: {  // a notice opens: a soft bell
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.5, 1047, 1047, Wave::Sine, 0.6, 0.003, 0.15});
      add(s, Tone{0, 0.5, 2094, 2094, Wave::Sine, 0.15, 0.003, 0.07});
      add(s, Tone{0, 0.5, 3141, 3141, Wave::Sine, 0.06, 0.003, 0.04});
      return s;
    }
    case 14: {  // going up: a rising sweep
      Samples s(at(effect_seconds(sound)));
      add(s, Tone{0, 0.45, 260, 1040, Wave::Triangle, 0.5, 0.01, 0});
      return s;
    }
    case 15: {  // an egg rubbed: a soft rub
      Samples s(at(effect_seconds(sound)));
      add(s, Noise{0, 0.18, 350, 600, 1.2, 0.06, 0.05});
      return s;
    }
    case 16: {  // the secret-floor curtain: a rising shimmer
      Samples s(at(effect_seconds(sound)));
      add(s, Noise{0, 0.95, 4000, 6000, 0.15, 0.2, 0.3});
      const int notes[] = {84, 88, 91, 96, 100};
      for (int i = 0; i < 5; ++i)
        add(s, Tone{0.1 * i, 0.95 - 0.1 * i, midi_hz(notes[i]), midi_hz(notes[i]), Wave::Sine, 0.35, 0.005, 0.2});
      return s;
    }
    default:
      return {};
  }
}

// A music loop in eighth-note steps: a note number starts a note, kHold extends it, 0 rests.
constexpr int kHold = -1;

struct Track {
  int sound;
  double bpm;
  Wave lead, bass;
  bool drums;
  std::vector<int> melody, low;
};

const Track* track(int sound) {
  constexpr int H = kHold;
  // clang-format off
  static const Track tracks[] = {
      {0, 150, Wave::Square, Wave::Triangle, true,  // battle: driving A minor arpeggios
       {69, 72, 76, 81, 79, 76, 72, 76,  65, 69, 72, 77, 76, 72, 69, 72,
        67, 71, 74, 79, 77, 74, 71, 74,  76, H,  68, H,  71, H,  76, H},
       {45, 57, 45, 57, 45, 57, 45, 57,  41, 53, 41, 53, 41, 53, 41, 53,
        43, 55, 43, 55, 43, 55, 43, 55,  40, 52, 40, 52, 40, 52, 40, 52}},
      {1, 100, Wave::Triangle, Wave::Sine, false,  // daily dungeon: a sparse D minor walk
       {74, 0,  77, 0,  81, H,  79, 0,   77, 0,  76, 0,  72, H,  H,  0,
        74, 0,  77, 0,  79, H,  76, 0,   74, 0,  73, 0,  74, H,  H,  0},
       {50, H,  H,  H,  45, H,  H,  H,   46, H,  H,  H,  48, H,  H,  H,
        50, H,  H,  H,  43, H,  H,  H,   45, H,  H,  H,  50, H,  H,  H}},
      {2, 96, Wave::Sine, Wave::Triangle, false,  // refuge: gentle C major
       {76, 79, 84, 79, 81, H,  79, H,   77, 81, 84, 81, 79, H,  H,  0},
       {48, H,  55, H,  45, H,  52, H,   41, H,  48, H,  43, H,  50, H}},
      {3, 120, Wave::Square, Wave::Triangle, false,  // victory: a bright fanfare
       {72, 76, 79, 84, H,  H,  79, 84,  86, H,  83, H,  84, H,  H,  0},
       {48, H,  55, H,  48, H,  55, H,   43, H,  50, H,  48, H,  43, H}},
      {17, 132, Wave::Triangle, Wave::Triangle, true,  // missions: an E dorian march
       {76, H,  71, 76, 78, 79, 78, 76,  74, H,  69, 74, 76, 78, 74, H,
        76, H,  71, 76, 78, 79, 81, 83,  81, H,  78, 74, 76, H,  H,  0},
       {52, H,  47, H,  52, H,  47, H,   50, H,  45, H,  50, H,  45, H,
        52, H,  47, H,  52, H,  47, H,   45, H,  50, H,  47, H,  52, H}},
      {18, 140, Wave::Square, Wave::Square, true,  // tower: a tense ostinato against the clock
       {71, 72, 71, 77, 71, 72, 71, 76,  71, 72, 71, 77, 74, H,  72, H,
        71, 72, 71, 77, 71, 72, 71, 79,  77, H,  76, H,  74, H,  72, H},
       {40, 40, 52, 40, 40, 40, 52, 40,  40, 40, 52, 40, 40, 40, 52, 40,
        40, 40, 52, 40, 40, 40, 52, 40,  41, 41, 53, 41, 40, 40, 52, 40}},
  };
  // clang-format on
  for (const auto& t : tracks)
    if (t.sound == sound) return &t;
  return nullptr;
}

// Whole samples per step, so a loop's length is exact and it joins without a click.
std::size_t step_length(const Track& t) { return at(60.0 / t.bpm / 2); }

void add_voice(Samples& out, const std::vector<int>& notes, std::size_t step, Wave w, double amp, double decay) {
  double step_s = static_cast<double>(step) / kSynthRate;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (notes[i] <= 0) continue;
    std::size_t steps = 1;
    while (i + steps < notes.size() && notes[i + steps] == kHold) ++steps;
    double f = midi_hz(notes[i]);
    add(out, Tone{i * step_s, steps * step_s, f, f, w, amp, 0.006, decay});
  }
}

Samples music(const Track& t) {
  std::size_t step = step_length(t);
  Samples s(step * t.melody.size());
  add_voice(s, t.melody, step, t.lead, 0.3, 0.35);
  add_voice(s, t.low, step, t.bass, 0.35, 0);
  if (t.drums) {
    double step_s = static_cast<double>(step) / kSynthRate;
    for (std::size_t i = 0; i < t.melody.size(); ++i) {
      if (i % 2 == 0) add(s, Tone{i * step_s, 0.09, 130, 50, Wave::Sine, 0.5, 0.002, 0.04});
      add(s, Noise{i * step_s, 0.04, 7000, 7000, 0.15, 0.001, 0.01}, 777u + static_cast<std::uint32_t>(i));
    }
  }
  return s;
}

std::vector<std::int16_t> to_pcm(const Samples& s, double peak) {
  float most = 0;
  for (float v : s) most = std::max(most, std::abs(v));
  double scale = most > 0 ? peak * 32767.0 / most : 0;
  std::vector<std::int16_t> pcm(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) pcm[i] = static_cast<std::int16_t>(std::lround(s[i] * scale));
  return pcm;
}

}  // namespace

bool is_music_track(int sound) { return track(sound) != nullptr; }

bool is_known_sound(int sound) { return is_music_track(sound) || effect_seconds(sound) > 0; }

std::vector<int> sound_numbers() {
  std::vector<int> all = {0, 1, 2, 3, 17, 18};
  for (const auto& e : kEffects) all.push_back(e.sound);
  return all;
}

std::size_t synth_length(int sound) {
  if (const Track* t = track(sound)) return step_length(*t) * t->melody.size();
  return at(effect_seconds(sound));
}

std::vector<std::int16_t> synthesise(int sound) {
  // Music sits below the effects.
  if (const Track* t = track(sound)) return to_pcm(music(*t), 0.5);
  return to_pcm(effect(sound), 0.7);
}

}  // namespace platform
