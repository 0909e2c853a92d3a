// The hub's way into the Glimmet code screen: it creates GlimmetCode, which takes over the screen state.
#pragma once

namespace qm {

class Game;

/// Creates the code screen. The gate stays closed and importante set; the screen gives them back as it closes.
void abrir_glimmet_code(Game& game);

}  // namespace qm
