// The texts of the start-up screens: the transfer lock and the starter's frozen-game warning.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosArranque {
  /// The in-game device's name, at the top left of the start-up pages.
  Texto veilport;
  // The transfer lock: its title, then the body around the recovery id and key.
  Texto transferir;
  Texto credenciales;
  Texto clave;
  // The starter's frozen-game warning and its two buttons.
  Texto congelada;
  Texto salir;
  Texto jugar;
};

const TextosArranque& startup_texts();

}  // namespace qm::data
