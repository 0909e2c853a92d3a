// The code screen's texts: the page titles, the waiting line, the buttons and the paste dialog's prompt.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosPantallaCodigo {
  Texto codigo, activando, activando_codigo, error;
  Texto borrar, atras, aceptar, pegar;
  Texto pega_el_codigo;
};

const TextosPantallaCodigo& code_screen_texts();

}  // namespace qm::data
