// What the run dialogs hand out besides coins: the prize egg of the tower and the missions, and the rescue
// achievements that follow an egg.
#pragma once
#include "shell/new_egg.hpp"

namespace qm {

class Game;

/// The prize egg of the tower and the missions: the next refuge slot, else the incubator while it holds fewer
/// than 48 eggs (origin "MIS", floor 0), else nowhere. Counts nothing and saves no game data.
ResultadoHuevo huevo_premio(Game& game, double tipo);

/// After an egg: the rescue group's progress (iOS), then every rescue achievement the total reaches.
void logros_rescate(Game& game);

}  // namespace qm
