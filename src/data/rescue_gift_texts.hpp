// Giving a creature to the rescue centre, in both languages: the two questions and the farewell.
#pragma once
#include "data/care_item_texts.hpp"
#include "data/texts.hpp"

namespace qm::data {

struct TextosDarUSM {
  Texto titulo;
  /// Around the acting creature's name.
  Envoltorio pregunta;
  Envoltorio definitivo;
  Texto atras, cancelar, enviar;
  Texto despedida;
  Envoltorio despedida_texto;
  Texto aceptar;
};

const TextosDarUSM& textos_dar_usm();

}  // namespace qm::data
