// The texts of freezing the game: the confirmation and the farewell (each with its iOS wording), and the buttons.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosCongelar {
  Texto confirmacion, confirmacion_ios;
  Texto despedida, despedida_ios;
  Texto atras, congelar, aceptar;
};

const TextosCongelar& freeze_texts();

}  // namespace qm::data
