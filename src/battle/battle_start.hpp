// Where the map hands over to the battle: the start of a battle with the touched enemy, and what the run screens
// show of a running battle at their side.
#pragma once
#include <optional>
#include <string>

namespace qm {

class Game;

/// Starts the battle with the enemy of the encounter record: the avatar has set batalla 1, idx_ene (the kind)
/// and, outside the daily dungeon, idx_enen (the level), and the enemy has already left the map.
void iniciar_batalla(Game& game);

/// The enemy's figures while the battle shows them beside the map.
struct FigurasBatalla {
  double nv = 1;
  double hp = 0;
  double max_hp = 1;
  /// The enemy's element code.
  std::string elemento;
};
/// Nothing while no battle shows its figures.
std::optional<FigurasBatalla> figuras_batalla(const Game& game);

}  // namespace qm
