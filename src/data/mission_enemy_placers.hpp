// The enemy placers of the mission rooms: each name fixes an enemy kind and a level.
#pragma once
#include <span>
#include <string_view>

namespace qm::data {

struct ColocadorEnemigo {
  const char* nombre;
  /// The mission the placer belongs to (11 the Final Rescue).
  int mision;
  int kind;
  int nv;
};

std::span<const ColocadorEnemigo> mission_enemy_placers();
/// The placer of a name, or null.
const ColocadorEnemigo* mission_enemy_placer(std::string_view nombre);

}  // namespace qm::data
