// The hand-built rooms of the missions: each room's plan and the enemy placers that stand in it.
#pragma once
#include <span>
#include <vector>

namespace qm::data {

struct SalaMision {
  const char* nombre;
  /// The mission the room belongs to (11 the Final Rescue).
  int mision;
  /// Rows of equal length; see the legend in the table.
  std::span<const char* const> plano;
  /// The placers of the letters 'a', 'b', ... in order.
  std::vector<const char*> colocadores;
};

/// In the order the rooms are registered, so an exit leads to the room after it.
std::span<const SalaMision> mission_rooms();

}  // namespace qm::data
