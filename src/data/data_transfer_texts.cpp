// The game import's texts.
#include "data/data_transfer_texts.hpp"

namespace qm::data {

// Supplies the import pages' wording from one table that is built on the first call and returned
// by reference from then on. The rows carry no keys and fill the struct's seventeen fields in
// declaration order, Spanish before English.
const TextosTransferencia& data_transfer_texts() {
  // A new field needs its row at the same position. The neighbouring cause texts, such as wrong
  // credentials and maintenance, have the same type, so the compiler cannot notice if two of them
  // change places.
  static const TextosTransferencia t{
      {"Introduce tu ID", "Enter your ID"},
      {"Introduce tu clave", "Enter your key"},
      {"Borrar", "Delete"},
      {"Cancelar", "Cancel"},
      {"Aceptar", "OK"},
      {"OK", "OK"},
      {"Transferir partida", "Game transfer"},
      {"Recibiendo tus datos de juego del servidor de Zezorav...",
       "Receiving your game data from the Zezorav servers..."},
      {"Error", "Error"},
      {"\u00a1\u00c9xito!", "Success!"},
      {"La partida ha sido cargada con \u00e9xito. \u00a1Que te diviertas!",
       "Your game was loaded successfully. Have fun!"},
      {"Credenciales incorrectas.", "Wrong credentials."},
      {"Servicio en mantenimiento. Disculpa las molestias.",
       "Service under maintenance. Sorry for the inconveniences."},
      {"Actualizaci\u00f3n de Quillmora requerida.", "Quillmora update required."},
      {"Error desconocido.", "Unknown error."},
      {"Error del servidor.", "Server error."},
      {"Error de conexi\u00f3n. Parece que el tiempo de espera se ha superado.",
       "Connection error. Looks like the waiting time is out."},
  };
  return t;
}

}  // namespace qm::data
