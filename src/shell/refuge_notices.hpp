// The dialogs the refuge opens, one call each, so the screens behind them can grow without touching the refuge:
// the naming pad, the quit confirmation, the insurance notice, the all-dead notice and the damaged-save notice.
#pragma once

namespace qm {

class Game;

/// The naming pad `PonerNombre` for a freshly hatched creature in `slot` (the figure has already taken the view).
void abrir_poner_nombre(Game& game, int slot);
/// The quit confirmation `AvisoCerrar` (the back key has already taken the view and closed the gate).
void abrir_aviso_cerrar(Game& game);
/// The insurance notice `AvisoSeguro`; it takes the view itself.
void abrir_aviso_seguro(Game& game);
/// The all-dead notice `AvisoTosM` (the controller has taken the view and closed the gate).
void abrir_aviso_tos_m(Game& game);
/// The notice that the saved game could not be read and the game started afresh; it takes the view itself.
void abrir_aviso_datos_danados(Game& game);

}  // namespace qm
