// The gift codes' texts.
#include "data/gift_code_texts.hpp"

namespace qm::data {

// Supplies the gift codes' refusals and success titles as one read-only set, built on the first
// call. A refusal is found at its error number less 1, so error 3, a full refuge, is at index 2.
// Coin titles wrap the amount: "You got " + 100000 + " coins!", with the spaces kept in the
// pieces.
const TextosCodigos& gift_code_texts() {
  static const TextosCodigos t{
      {{
          {"C\u00f3digo incorrecto.", "Wrong code."},
          {"El c\u00f3digo ya se ha activado antes.", "The code has already been activated before."},
          {"El Quillmora no cabe en el refugio.##Haz espacio e int\u00e9ntalo de nuevo.",
           "The Quillmora can't be at the refuge.##Make some space and try again."},
          {"El objeto no cabe en el inventario.##Haz espacio e int\u00e9ntalo de nuevo.",
           "The object can't be in inventory.##Make some space and try again."},
          {"\u00a1Tu monedero est\u00e1 al m\u00e1ximo!##Int\u00e9ntalo m\u00e1s tarde.", "Your wallet is maxed!##Try again later."},
      }},
      {"\u00a1Has obtenido un ", "You got "},
      {"!", "!"},
      {"\u00a1Has obtenido un huevo!", "You got an egg!"},
      {"\u00a1Has obtenido ", "You got "},
      {"\u00a1Has obtenido ", "You got "},
      {" monedas!", " coins!"},
  };
  return t;
}

}  // namespace qm::data
