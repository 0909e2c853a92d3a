// The tower's monsters: the 52 kinds ordered from weak to strong, and the six specials of the upper floors.
#pragma once
#include <span>

namespace qm::data {

std::span<const int> tower_monsters();
std::span<const int> tower_specials();

}  // namespace qm::data
