// The signals the message store and the game-service sign-in raise on the screens that show them (the header
// clock and the inbox panel), and the small bundles the file routines take.
#pragma once
#include "save/message_store.hpp"
#include "save/save_state.hpp"

namespace qm {

class Game;

/// The user events the header clock and the inbox panel answer.
enum Senal : int {
  kSenalSesion = 0,         // the game-service sign-in changed: the header's name, the inbox's sign-in entry
  kSenalBuzonAbierto = 10,  // the header clock: the inbox panel opened or closed
  kSenalMensajes = 15,      // the header clock: the message store changed, count the unread again
};

/// The save area, the salts and the shared save state of a game.
Archivos archivos(Game& game);
/// A new message or a synchronisation: kSenalMensajes to the header clock; a new message is also followed by an
/// open inbox panel (its selection stays on the message it showed, which it opens).
AvisosBuzon avisos_buzon(Game& game);
/// The sign-in changed: kSenalSesion to the inbox panel (if open) and to the header clock.
void senal_sesion(Game& game);

}  // namespace qm
