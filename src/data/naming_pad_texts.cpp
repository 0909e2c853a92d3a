// The letter pads' texts.
#include "data/naming_pad_texts.hpp"

namespace qm::data {

// Builds the two-language pad texts on the first call and returns that same object afterwards;
// values match TextosPad by position, so swapped rows would still compile.
const TextosPad& naming_pad_texts() {
  static const TextosPad t{
      {"Borrar", "Delete"},
      {"Aceptar", "OK"},
      {"Especie: ", "Kind: "},
      {"\u00bfCu\u00e1l es mi nombre?", "What's my name?"},
      {"\u00bfC\u00f3mo llamarlo?", "Choose a name"},
      {"Antes: ", "Before: "},
      {"\u00bfC\u00f3mo te llamas?", "What's your name?"},
  };
  return t;
}

}  // namespace qm::data
