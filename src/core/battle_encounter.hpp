// EncuentroBatalla: the hand-over between a run room and its battle; never saved.
#pragma once

namespace qm {

struct EncuentroBatalla {
  /// 1 from the avatar touching an enemy until the battle leaves.
  int batalla = 0;
  /// The touched monster's kind, 0-84.
  int idx_ene = 0;
  /// The touched monster's fixed level; written only outside the daily dungeon.
  double idx_enen = 1;
  /// 1 once the battle screen's opening curtain has closed, 0 again when its closing curtain has.
  int dibuba = 0;
  /// Monsters left in the mission room or on the tower floor; -1 once a mission's last monster is beaten.
  double porderrotar = 0;

  bool operator==(const EncuentroBatalla&) const = default;
};

}  // namespace qm
