// The online screen's texts.
#include "data/online_game_texts.hpp"

namespace qm::data {

// Supplies the wording for the online screen, from accepting the terms to sending, receiving,
// exchanging and exporting. The object is built on the first call and shared by later ones, so a
// caller can keep the reference until the program ends. Each text pairs Spanish with English, and
// sentences that need a name or a code are stored as two pieces for the caller to join.
const TextosOnline& online_game_texts() {
  static const TextosOnline t{
      {"T\u00e9rminos de servicio", "Terms of Service"},
      {"Debes leer los t\u00e9rminos de servicio para usar el servicio online.",
       "You must read the terms of service if you want to use the online service."},
      {"\u00bfAceptas los t\u00e9rminos de servicio online del juego?", "Do you accept the terms of online game service?"},
      {"Ver", "Read"},
      {"Aceptar", "I agree"},
      {"Activando servicio... Por favor espera unos momentos...", "Activating Service... Please wait a moment..."},
      {{
          {{"Enviar Morvel", "Send a Morvel"},
           {"Env\u00eda un Morvel a un amigo. S\u00f3lo un Morvel a la vez.",
            "Send a Morvel to a friend. Only one Morvel can be sent at the same time."}},
          {{"Recibir Morvel", "Receive a Morvel"},
           {"Recoge un Morvel de un amigo o tuyo si te arrepientes.",
            "Pick a Morvel from a friend or yours if you repent."}},
          {{"Cambio m\u00e1gico", "Magical change"},
           {"Intercambia tu Morvel con otro jugador aleatoriamente.",
            "Exchange your Morvel randomly with another player."}},
          {{"Transferir partida", "Transfer game"},
           {"Transfiere tu partida a otro dispositivo por Internet.",
            "Transfer your game data to another device via Internet."}},
      }},
      {"Salir", "Exit"},
      {"Aceptar", "Select"},
      {"(\u00danico)", "(Alone)"},
      {"(No puede)", "(Unable)"},
      {"(R. Lleno)", "(Full R.)"},
      {"Borrar", "Remove"},
      {"Atr\u00e1s", "Return"},
      {"Conectando...", "Connecting..."},
      {"Conectando con el servicio...", "Connecting to the service..."},
      {{"\u00bfRegalar a ", "Do you want to send "}, {"?", "?"}},
      {"Cancelar", "Cancel"},
      {"Aceptar", "OK"},
      {"Enviando...", "Sending..."},
      {"Enviando Morvel...", "Sending Morvel..."},
      {"Esperando usuario", "Awaiting user"},
      {{"Env\u00eda el siguiente c\u00f3digo a tu amigo:# > ", "Send this code to your friend:# > "},
       {"##Pulsa copiar para copiarlo al portapapeles.", "##Tap 'Copy' to copy to the clipboard."}},
      {"Copiar", "Copy"},
      {"Copia el c\u00f3digo para enviarlo a tu amigo:", "Copy the code to send to your friend:"},
      {"C\u00f3digo", "Code"},
      {"Pegar", "Paste"},
      {"Pega el c\u00f3digo:", "Paste your code:"},
      {"Recibiendo...", "Receiving..."},
      {"Recibiendo Morvel...", "Receiving Morvel..."},
      {"Cambio m\u00e1gico", "Magic change"},
      {"Intercambiando Morvel...", "Exchanging Morvel..."},
      {{"\u00a1Has recibido a ", "You received "}, {"!", "!"}},
      {"\u00bfTransferir partida?", "Transfer game?"},
      {"La partida y el backup ser\u00e1n eliminados de este dispositivo. El nuevo dispositivo necesitar\u00e1 "
       "conexi\u00f3n a Internet.",
       "Your game data and backup will be removed from this device. The new device will need an Internet connection."},
      {"Ejecutar", "Transfer"},
      {"Crea una clave", "Create a key"},
      {"Transferir partida", "Game transfer"},
      {"Enviando tus datos de juego al servidor de Zezorav...", "Sending your game data to the Zezorav servers..."},
      {"Error", "Error"},
      {"No se pudo abrir el navegador.", "The browser could not be opened."},
  };
  // The static outlives the call, which is what makes returning a reference valid.
  return t;
}

}  // namespace qm::data
