// The freeze texts.
#include "data/freeze_texts.hpp"

namespace qm::data {

// Supplies the wording for freezing the game, from the question through to the farewell, as one
// read-only set built on the first call and kept afterwards. The two questions differ only in
// Spanish, where the iOS one doesn't say that the game will close; the farewells differ in both
// languages.
const TextosCongelar& freeze_texts() {
  // Filled by position: all seven fields have the same type, so the order must follow the struct,
  // each iOS wording right after its general one.
  static const TextosCongelar t{
      {"Si congelas la partida se cerrar\u00e1 el juego y no pasar\u00e1 el tiempo pero la felicidad se penalizar\u00e1. Si "
       "inicias el juego este modo se desactivar\u00e1. \u00bfEst\u00e1s seguro?",
       "If you freeze the game, the clock will stop ticking but happiness will be penalized. When you play again, "
       "this mode will be deactivated. Are you sure?"},
      {"Si congelas la partida no pasar\u00e1 el tiempo pero la felicidad se penalizar\u00e1. Si inicias el juego de nuevo, "
       "este modo se desactivar\u00e1. \u00bfEst\u00e1s seguro?",
       "If you freeze the game, the clock will stop ticking but happiness will be penalized. When you play again, "
       "this mode will be deactivated. Are you sure?"},
      {"\u00a1Vale! Tus Zezorav estar\u00e1n a salvo hasta que vuelvas.#Toca Aceptar para cerrar el juego. Inicia el "
       "juego de nuevo para desactivar el modo.#\u00a1Hasta pronto!",
       "Okay! Your Zezorav will be safe until you return.#Tap OK to close the game. Start the game again to "
       "deactivate.#See you soon!"},
      {"\u00a1Vale! Tus Zezorav estar\u00e1n a salvo hasta que vuelvas.#Y puedes salir del juego.#\u00a1Hasta pronto!",
       "Okay! Your Zezorav will be safe until you return.#You can leave the game now.#See you soon!"},
      {"Atr\u00e1s", "Cancel"},
      {"Congelar", "Freeze"},
      {"Aceptar", "OK"},
  };
  return t;
}

}  // namespace qm::data
