// The start-up screens' texts.
#include "data/startup_texts.hpp"

namespace qm::data {

// Provides the start-up texts from one table, built on the first call and kept until the program
// ends.
const TextosArranque& startup_texts() {
  // Filled in member order. The transfer body is joined as credenciales + id + clave + key, so the
  // "#" marks at the joins put id and key on their own lines.
  static const TextosArranque t{
      {"Veilport", "Veilport"},
      {"Transferir partida", "Game transfer"},
      {"Inicia el juego en tu nuevo dispositivo y usa las credenciales de recuperaci\u00f3n:## > ID: ",
       "Start the game on your new device and use the following recovery credentials:## > ID: "},
      {"# > Clave: ", "# > Key: "},
      {"Atenci\u00f3n: Tu partida est\u00e1 congelada. Si contin\u00faas, el tiempo volver\u00e1 a correr en el juego "
       "y tendr\u00e1s que encargarte de tus Zezorav.",
       "Warning: Your game is frozen. If you continue, the clock will be ticking again and you'll have to take "
       "care of your Zezorav."},
      {"Salir", "Exit"},
      {"Jugar", "Play"},
  };
  return t;
}

}  // namespace qm::data
