// The hub's way into the online screen: it creates OnlineGame, which takes over the screen state.
#pragma once

namespace qm {

class Game;

/// Creates the online screen over the refuge with the gate closed; the screen opens it a frame later, holds
/// importante while it stands and gives both back as it closes.
void abrir_online_game(Game& game);

}  // namespace qm
