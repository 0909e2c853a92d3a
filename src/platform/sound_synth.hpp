// The game's effects and music loops, synthesised by number because no sound files ship.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

constexpr int kSynthRate = 44100;

/// The looping music tracks (battle, dungeon, refuge, victory, missions, tower).
bool is_music_track(int sound);
/// A number the game plays: an effect or a music track.
bool is_known_sound(int sound);
/// Every number the game plays.
std::vector<int> sound_numbers();
/// Samples of the synthesised sound (one pass of a music loop); 0 for an unknown number.
std::size_t synth_length(int sound);
inline double synth_seconds(int sound) { return static_cast<double>(synth_length(sound)) / kSynthRate; }
/// Mono 16-bit samples at kSynthRate, always the same for a number; empty for an unknown one.
std::vector<std::int16_t> synthesise(int sound);

}  // namespace platform
