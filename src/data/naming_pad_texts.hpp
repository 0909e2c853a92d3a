// The letter pads' texts in both languages: the shared buttons and each variant's title.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosPad {
  Texto borrar;
  Texto aceptar;
  /// The hatching pad: followed by the kind's name.
  Texto especie;
  /// The hatching pad, where the buttons stand while the name is empty.
  Texto sin_nombre;
  /// The rename pad: the title, and beneath it this followed by the current name.
  Texto como_llamarlo;
  Texto antes;
  /// The player's own name.
  Texto como_te_llamas;
};

const TextosPad& naming_pad_texts();

}  // namespace qm::data
