// What the shell asks of the screens above it: the refuge bar's panels and the header's inbox panel, the run
// rooms' pause menus, the first run's account form and game transfer. Each game holds one table, filled by the
// top wiring (src/wiring.cpp) before its first room.
#pragma once
#include "core/creators.hpp"
#include "core/game.hpp"

namespace qm {

struct EnlacesShell {
  /// The refuge bar's panels, and the inbox panel the header opens.
  Creador inventario, juego, tienda, perfil, buzon;
  /// Any of the run rooms' pause menus.
  Creador menu_pausa;
  /// The first run's rescuer-account form and its game transfer.
  Creador formulario_cuenta, transferencia;
  /// An open inbox panel follows the messages just added (their count).
  void (*buzon_mensajes_nuevos)(engine::Engine&, int nuevos) = nullptr;
};

inline EnlacesShell& enlaces_shell(Game& game) { return game.enlaces<EnlacesShell>(); }

}  // namespace qm
