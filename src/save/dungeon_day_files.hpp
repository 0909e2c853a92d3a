// The daily dungeon's day stamp, and the older floor-number and record files, each read once and deleted.
#pragma once

namespace qm {

class Game;

inline constexpr const char* kPisoLegacy = "LABpet321";
inline constexpr const char* kRecordLegacy = "LABpet3210";

/// Stamps the dungeon day with today (saved with the next game data).
void guardar_piso(Game& game);
/// The floor and its day from the older floor file when there is one (then deleted); else the day is the stamp.
void cargar_piso(Game& game);
/// Today's record and its day from the older record file when there is one (then deleted); else the day is the
/// stamp.
void cargar_record(Game& game);

}  // namespace qm
