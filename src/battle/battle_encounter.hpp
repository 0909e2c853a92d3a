// EncuentroBatalla: the hand-over from the map to a battle.
#pragma once

namespace qm {

struct EncuentroBatalla {
  /// 1 from the avatar touching an enemy until the battle leaves.
  int batalla = 0;
  /// 1 once the battle screen's opening curtain has closed.
  int dibuba = 0;

  bool operator==(const EncuentroBatalla&) const = default;
};

}  // namespace qm
