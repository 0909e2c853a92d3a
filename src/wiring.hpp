// The top of the source, which knows every folder: the wiring each game starts with, the room list and the
// room a new game starts in.
#pragma once
#include "core/game.hpp"

namespace qm {

/// The game's wiring: its rooms, the tables of hand-offs through which lower folders open the screens of higher
/// ones, and the game's content for the platform pieces. Every game starts with it (main.cpp, the tests'
/// harness, the benchmarks).
Montaje montaje();
/// Adds every room of the game to the engine, in the order of the start-up chain.
void register_rooms(Game& game);
/// The room a new game starts in.
const char* first_room();

}  // namespace qm
