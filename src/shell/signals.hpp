// The signals the message store and the game-service sign-in raise on the screens that show them (the header
// clock and the inbox panel), and the small bundles the file routines take.
#pragma once
#include "save/message_store.hpp"
#include "save/save_state.hpp"

namespace qm {

class Game;

/// The save area, the salts and the shared save state of a game.
Archivos archivos(Game& game);
/// A new message or a synchronisation: user event 15 of the header clock; a new message is also followed by an
/// open inbox panel (its selection stays on the message it showed, which it opens).
AvisosBuzon avisos_buzon(Game& game);
/// The sign-in changed: user event 0 of the inbox panel (if open) and of the header clock.
void senal_sesion(Game& game);

}  // namespace qm
