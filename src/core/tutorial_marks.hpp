// MarcasTutorial: the new player's hint step and the one-time explanation flags.
#pragma once

namespace qm {

struct MarcasTutorial {
  /// 0 a new game; 1 the first creature named; 2 the small feed given; 3 the first daily dungeon entered.
  double new_tutorial_morvel = 0;
  double tutorial_hinicial = 0;  // the first-dungeon egg was placed
  double tutorial_dungeon = 0;   // the daily-dungeon explanation was shown
  double tutorial_misiones = 0;  // the mission explanation was shown
  double tutorial_info = 0;      // the help was seen

  bool operator==(const MarcasTutorial&) const = default;
};

}  // namespace qm
