// The hub's way into the online screen: it creates OnlineGame, which takes over the screen state.
#pragma once

namespace qm {

class Game;

/// Creates the online screen. The gate stays closed and importante set; the screen gives them back as it closes.
void abrir_online_game(Game& game);

}  // namespace qm
