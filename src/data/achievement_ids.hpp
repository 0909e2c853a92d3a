// The game-service ids of the 64 achievements: one set for Android, one for every other system.
#pragma once
#include <span>

namespace qm::data {

/// By achievement index 0-63.
std::span<const char* const> achievement_ids_android();
std::span<const char* const> achievement_ids_other();

}  // namespace qm::data
