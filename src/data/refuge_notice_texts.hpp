// The refuge notices' texts in both languages: the quit confirmation, the insurance notice and the all-dead
// notice.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextoNotice {
  Texto titulo;
  Texto cuerpo;
  Texto derecho;
  /// Empty for a notice with one button.
  Texto izquierdo;
};

struct TextosAvisosRefugio {
  TextoNotice cerrar;
  TextoNotice seguro;
  TextoNotice todos_muertos;
};

const TextosAvisosRefugio& refuge_notice_texts();

}  // namespace qm::data
