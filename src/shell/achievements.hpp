// Achievements and leaderboards by their tiers: the start-up's set-up of the ids, the tier posts and iOS progress
// reports, the check pass, the one-time leaderboard catch-ups, and the rescuer rank they rest on. The posts
// themselves are the game service's (core/achievements.hpp).
#pragma once
#include "core/achievements.hpp"
#include "data/achievement_tiers.hpp"

namespace qm {

class Game;
struct Globals;
struct Album;

/// Fills the running system's 64 achievement and 16 leaderboard ids and clears the got flags.
void hvn_social_achievements_init(Game& game);
/// Posts every achievement of the group whose threshold the value reaches, lowest first.
void hvn_social_achieve_reached(Game& game, data::GrupoLogro grupo, double valor);
/// iOS: reports every tier of a group (its iOS number 0, 2-8) for the counter value, then the six rank tiers.
void hvn_social_ios_update_achieve(Game& game, int grupo, double valor);
/// Re-derives every threshold achievement from the current figures, recounting the caller's album from its file.
void hvn_social_check_all_achievements(Game& game, Album& album);
/// The two one-time leaderboard catch-ups for older saves, recounting the caller's album from its file.
void adapt_leaderboards(Game& game, Album& album);

struct RangoRescatador {
  double rango = 0;  // the rank fraction, 0 to 0.9999
  int myrankg = 1;   // the grade 1-7
};
/// The rescuer rank of the current figures (forms seen, missions, rescues less deaths, refuge slots).
RangoRescatador rango_rescatador(const Globals& g);

}  // namespace qm
