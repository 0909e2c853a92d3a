// The pictures the refuge needs, queued to be made ahead of its first frame, so that no frame of play makes a
// burst of them.
#pragma once

namespace qm {

class Game;

/// During the splash: the refuge's own pictures, whatever the saved game holds.
void preparar_inicio(Game& game);
/// Once the game is loaded: the theme's and the creatures' pictures the refuge will show.
void preparar_refugio(Game& game);

}  // namespace qm
