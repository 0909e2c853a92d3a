// The pictures a screen needs, queued to be made ahead of its first frame, so that no frame of play makes a
// burst of them.
#pragma once
#include <string_view>

namespace qm {

class Game;

/// During the splash: the refuge's own pictures, whatever the saved game holds.
void preparar_inicio(Game& game);
/// Once the game is loaded: the theme's and the creatures' pictures the refuge will show.
void preparar_refugio(Game& game);
/// Where a run may go back to the refuge next (its home menu, its last notices): the refuge's pictures, made while
/// that screen is up, so that the refuge's first frame makes none.
void preparar_vuelta(Game& game);
/// On a run's launch page: the run room's map background and its battles' (`argumento` as carga_fondos_maz takes
/// it), painted while the page is up.
void preparar_run(Game& game, std::string_view argumento);
/// A theme chosen in a list, before it is tried on, or the kept one while another is on trial: its three layers and
/// the creatures shown over them.
void preparar_tema(Game& game, double id);

}  // namespace qm
