// The code screen's texts.
#include "data/code_screen_texts.hpp"

namespace qm::data {

// Hands out one table of nine Spanish and English pairs, built on the first call and shared by
// reference afterwards. Rows fill the struct's fields by position, so a swapped pair still
// compiles but shows under the wrong label.
const TextosPantallaCodigo& code_screen_texts() {
  static const TextosPantallaCodigo t{
      {"C\u00f3digo", "Code"},
      {"Activando...", "Checking..."},
      {"Activando c\u00f3digo...", "Activating code..."},
      {"Error", "Error"},
      {"Borrar", "Remove"},
      {"Atr\u00e1s", "Return"},
      {"Aceptar", "OK"},
      {"Pegar", "Paste"},
      {"Pega el c\u00f3digo:", "Paste your code:"},
  };
  return t;
}

}  // namespace qm::data
