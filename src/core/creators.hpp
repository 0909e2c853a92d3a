// How a lower folder makes, finds and removes a screen that a higher folder defines: the hand-off tables hold
// one Creador per screen, and the top wiring fills them with creador_de<TheScreen>().
#pragma once
#include <type_traits>

#include "engine/engine.hpp"

namespace qm {

struct Creador {
  engine::Instance& (*crear)(engine::Engine&) = nullptr;
  bool (*existe)(const engine::Engine&) = nullptr;
  /// Destroys every one.
  void (*destruir)(engine::Engine&) = nullptr;
  /// Raises user event n of every one.
  void (*evento)(engine::Engine&, int n) = nullptr;
};

/// A screen's creator; for a base of several screens (found and removed by it), one that cannot create.
template <class Pantalla>
Creador creador_de() {
  Creador c{nullptr, [](const engine::Engine& e) { return e.exists<Pantalla>(); },
            [](engine::Engine& e) { e.destroy_all<Pantalla>(); },
            [](engine::Engine& e, int n) { e.user_event_all<Pantalla>(n); }};
  if constexpr (std::is_default_constructible_v<Pantalla> && !std::is_abstract_v<Pantalla>)
    c.crear = [](engine::Engine& e) -> engine::Instance& { return e.create<Pantalla>(0, 0); };
  return c;
}

}  // namespace qm
