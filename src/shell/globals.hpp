// The global records of one running game. One Globals lives in each Game, so several games can run side by side.
#pragma once
#include "creature/creature_record.hpp"
#include "shell/screen_state.hpp"

namespace qm {

struct Globals {
  EstadoPantalla pantalla;
  Refugio refugio;
};

}  // namespace qm
