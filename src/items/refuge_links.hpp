// What the items ask of the refuge and its bar, one call each: the carousel rebuilt after a slot changed, the
// hint step told to the bar buttons, the rename pad, a creature portrait and the shared blink phase.
#pragma once
#include "engine/instance.hpp"

namespace qm {

class Game;

/// The refuge controller rebuilds its carousel one frame from now (its timer 9).
void pedir_carrusel(Game& game);
/// The hub and inventory bar buttons re-read the new player's hint step (their user event 0).
void avisar_paso_tutorial(Game& game);
/// Opens the rename pad over the screen for the acting creature.
void abrir_renombrar(Game& game);
/// A portrait of refuge slot `slot` at (x, y); noone when none could be made.
engine::InstanceId crear_retrato(Game& game, int slot, double x, double y);
/// The shared blink phase, 0 or 1.
int fase_parpadeo(const Game& game);

}  // namespace qm
