// The base of every screen object of the game: an engine instance that reaches its game.
#pragma once
#include "core/game.hpp"
#include "engine/instance.hpp"

namespace qm {

class Obj : public engine::Instance {
 public:
  Game& game() const { return *static_cast<Game*>(engine().app); }
  Globals& G() const { return game().g; }
  EstadoPantalla& pantalla() const { return game().g.pantalla; }
};

}  // namespace qm
