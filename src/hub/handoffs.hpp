// What the hub asks of the screens above it: the online screen its Transfer entry hands over to (online/). Each
// game holds one table, filled by the top wiring (src/wiring.cpp) before its first room.
#pragma once
#include "core/game.hpp"

namespace qm {

struct EnlacesHub {
  /// Creates the online screen over the refuge with the gate closed.
  void (*abrir_online)(Game& game) = nullptr;
};

inline EnlacesHub& enlaces_hub(Game& game) { return game.enlaces<EnlacesHub>(); }

}  // namespace qm
