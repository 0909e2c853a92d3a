// EstadoPantalla: the screen state every screen shares (input gate, modal flag, highlighted button, frozen flag,
// viewed and acting creature).
#pragma once
#include "engine/instance.hpp"

namespace qm {

struct EstadoPantalla {
  /// Input gate: 1 = taps and keys are handled.
  int ok = 1;
  /// A modal dialog or a long operation is up.
  int importante = 0;
  /// The bar or header button whose panel is open, or noone.
  engine::InstanceId sel = engine::noone;
  /// The game is frozen; saved with the game data as "frozen".
  int bloqueo_t = 0;
  /// The slot the refuge carousel shows, or -1 while something covers the creature view.
  int vista = 0;
  /// The acting slot.
  int avista = -1;
  /// The info panel's slide offset; 0 closed.
  double desplazamiento = 0;
  /// 1 while the inventory button blinks.
  int parp_c = 0;
  /// 1 once the refuge has been entered in this run.
  int iniciado = 0;
};

}  // namespace qm
