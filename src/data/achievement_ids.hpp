// The game-service ids of the 64 achievements: one set for Android, one for every other system.
#pragma once
#include <span>

namespace qm::data {

/// The achievements the game posts by name; the tiers of each counted group are in achievement_tiers.
enum Logro : int {
  kLogroPrimeraEspecie = 0,  // the first kind seen
  kLogroRangoBase = 49,      // plus a rescuer grade (2-7): that grade's achievement, 51-56
  kLogroPisoSecreto = 57,    // a secret floor entered
  kLogroDiamante = 58,       // one diamond held
  kLogroCincoDiamantes = 59, // five diamonds held
};

/// By achievement index 0-63.
std::span<const char* const> achievement_ids_android();
std::span<const char* const> achievement_ids_other();

}  // namespace qm::data
