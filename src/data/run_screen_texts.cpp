// The run screens' texts.
#include "data/run_screen_texts.hpp"

namespace qm::data {

// Supplies the labels of the run screens from one table built on the first call and shared by
// later ones.
const TextosRun& run_screen_texts() {
  // Entries match TextosRun by position alone, and a swap still compiles: the seventh, "Monsters:
  // ", is monstruos_torre, the thirteenth, "Enemies: ", is enemigos.
  static const TextosRun t{
      {"¡Al rescate!", "Rescue them!"},
      {"Torre del Tiempo", "Tower of Time"},
      {"Cargando... Por favor, espera un momento...", "Loading... Please, wait a moment..."},
      {"NV", "LV"},
      {"HP", "HP"},
      {"PI", "FL"},
      {"Enemigos: ", "Monsters: "},
      {"¡Encuentra salida!", "Find the stairs!"},
      {"Tiempo: ", "Remain: "},
      {"Misión ", "Mission "},
      {"Rescate Final", "The Final Rescue"},
      {"Dragón ", "Dragon "},
      {"Enemigos: ", "Enemies: "},
      {"Enemigos: JEFE", "Enemies: BOSS"},
      {"- Piso Secreto -", "- Secret Floor -"},
  };
  return t;
}

}  // namespace qm::data
