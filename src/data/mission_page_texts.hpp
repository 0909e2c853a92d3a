// The mission list, the mission and dragon information pages, the Final Rescue page and the reward rule page in
// both languages.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosMisiones {
  /// Titles: "Misión 3", "Dragón 2", the Final Rescue, and the information cells.
  Texto mision, dragon, rescate_final;
  Texto recompensas, requisito_plata, requisito_oro;
  /// The mission cell's hint and the text of a requirement not yet shown (the dragons' English one has no stop).
  Texto pista_iconos;
  Texto no_disponible, no_disponible_dragon;
  Texto nv;
  Texto atras, aceptar, no_puede, comenzar, info;
  /// The reward rule page.
  Texto informacion, regla;
};

const TextosMisiones& textos_misiones();

}  // namespace qm::data
