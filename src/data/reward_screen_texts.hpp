// The texts of the reward screen at a mission's end.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct TextosPantallaPremio {
  Texto titulo;
  /// An item: the name and the amount go between the three pieces.
  Texto objeto_antes;
  Texto objeto_x;
  Texto objeto_despues;
  /// Coins: the amount goes between the two pieces.
  Texto monedas_antes;
  Texto monedas_despues;
  Texto huevo;
  /// Normal, Silver, Gold.
  std::array<Texto, 3> etiqueta;
  Texto sin_sitio_titulo;
  Texto sin_sitio_objeto;
  Texto sin_sitio_huevo;
  Texto aceptar;
};

const TextosPantallaPremio& reward_screen_texts();

}  // namespace qm::data
