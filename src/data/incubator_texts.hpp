// The incubator page in both languages: an egg's title and origin line, the buttons and the empty incubator.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct PalabraElemento {
  const char* codigo;
  Texto palabra;
};

struct TextosIncubadora {
  Texto huevo, calentar, lleno, atras;
  Texto en_mision;
  /// Spanish: antes + floor + medio + word + despues; English: antes + word + medio + floor + despues.
  Texto piso_antes, piso_medio, piso_despues;
  /// The dungeon word of each origin code, and of any other.
  std::array<PalabraElemento, 6> palabras;
  Texto enigma;
  Texto vacio, vacio_texto;
};

const TextosIncubadora& textos_incubadora();

}  // namespace qm::data
