// The texts of the online screen's two error boxes, in both languages.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosErrorBox {
  Texto titulo;
  Texto boton;
  /// The connection took too long (ErrorC).
  Texto lenta;
  /// No Internet connection (ErrorNo).
  Texto sin_red;
};

const TextosErrorBox& error_box_texts();

}  // namespace qm::data
