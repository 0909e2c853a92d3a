// The refuge notices' texts.
#include "data/refuge_notice_texts.hpp"

namespace qm::data {

// Provides the title, body and button labels of the refuge's three notices, built on the first
// call and shared afterwards. The wording is all that lives here; deciding when a notice appears
// is left to the caller.
const TextosAvisosRefugio& refuge_notice_texts() {
  // Within each notice the order is title, body, right button, left button. In the quit
  // confirmation this puts "Yes" on the right and "No" on the left, so swapping those two rows
  // would swap the answers' labels without a compile error.
  static const TextosAvisosRefugio t{
      {
          {"Cerrar juego", "Close the game"},
          {"\u00bfQuieres salir del juego?#El estado de los Zezorav seguir\u00e1 cambiando. No olvides volver para "
           "alimentarlos o morir\u00e1n.",
           "Do you want to close the game?#The clock is still ticking while you aren't playing. Come back to feed "
           "your Zezorav."},
          {"S\u00ed", "Yes"},
          {"No", "No"},
      },
      {
          {"Seguro Morvel", "Morvel Insurance"},
          {"Tus Zezorav estaban a punto de fallecer pero se han salvado gracias al Seguro Morvel. \u00c9ste se ha "
           "consumido.",
           "Your Zezorav were about to die but they have been saved due to Morvel Insurance. It has been consumed."},
          {"Vale", "Ok"},
          {"", ""},
      },
      {
          {"Oh, no...", "Oh, no..."},
          {"Todos los Zezorav de tu refugio han muerto... El USM se ha encargado de ellos y te ha proporcionado un "
           "huevo.",
           "All of your Zezorav at the refuge died... The MKU has taken them and has given you a new egg."},
          {"Aceptar", "OK"},
          {"", ""},
      },
  };
  return t;
}

}  // namespace qm::data
