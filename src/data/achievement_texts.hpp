// The names and one-line descriptions of the 64 achievements and 16 leaderboards in both languages, as the game
// service lists them, and the texts of the service's two lists.
#pragma once
#include <span>

#include "data/texts.hpp"

namespace qm::data {

struct TextoServicio {
  Texto nombre;
  /// What earns the achievement, or what the board ranks.
  Texto descripcion;
};

/// By achievement 0-63.
std::span<const TextoServicio> achievement_texts();
/// By board 0-15.
std::span<const TextoServicio> leaderboard_texts();

struct TextosListaServicio {
  Texto logros, marcadores;
  /// The hint under a list of one page, and under a list of several.
  Texto cerrar, cerrar_paginas;
  Texto vacia;
};

const TextosListaServicio& service_list_texts();

}  // namespace qm::data
