// The reward screen's texts.
#include "data/reward_screen_texts.hpp"

namespace qm::data {

// Returns the reward screen's wording, built on the first call, with sentences split where a name
// or amount goes. An item reads "You got " + "Potion" + " (x" + "3" + ")!", and coins read "You
// got " + "50" + " coins!". The egg labels must stay in the order normal, silver, gold.
const TextosPantallaPremio& reward_screen_texts() {
  static const TextosPantallaPremio t{
      {"¡Qué bien!", "Great!"},
      {"¡Has obtenido ", "You got "},
      {" (x", " (x"},
      {")!", ")!"},
      {"¡Has obtenido ", "You got "},
      {" monedas!", " coins!"},
      {"¡Has obtenido un huevo! ¿Qué Morvel será?", "You got an egg!"},
      {{{"(R. Normal)", "(Normal R.)"}, {"(R. Plata)", "(Silver R.)"}, {"(R. Oro)", "(Gold R.)"}}},
      {"Oh no...", "Oh no..."},
      {"Lamentablemente, no cabe en el inventario...", "Unfortunately, there is no space in your inventory..."},
      {"Parece que tanto el refugio como la incubadora están llenos y no puedes llevártelo.",
       "Looks like both refuge and incubator are filled out, so you can't take it."},
      {"Aceptar", "OK"},
  };
  return t;
}

}  // namespace qm::data
