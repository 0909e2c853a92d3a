// EncuentroBatalla: the hand-over from the map to a battle.
#pragma once

namespace qm {

struct EncuentroBatalla {
  /// 1 from the avatar touching an enemy until the battle leaves.
  int batalla = 0;
  /// 1 once the battle screen's opening curtain has closed.
  int dibuba = 0;
  /// The touched enemy's kind (0-84) and, outside the daily dungeon, its fixed level.
  double idx_ene = 0;
  double idx_enen = 0;
  /// Enemies left on a tower floor or in a mission room; -1 once a mission's last enemy is beaten.
  double porderrotar = 0;

  bool operator==(const EncuentroBatalla&) const = default;
};

}  // namespace qm
