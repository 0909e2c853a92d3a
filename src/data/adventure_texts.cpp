// The adventure and launch pages' texts.
#include "data/adventure_texts.hpp"

namespace qm::data {

namespace {
// Holds the wording of the adventure and launch pages, with Spanish first and English second in
// each pair. The five entries are found by adventure number, so their order is part of the data,
// while the other texts are reached by member name. Several texts are halves that surround a
// value: floor 3 reads "P" + 3 in Spanish and 3 + "F" in English, which is why one half is empty
// in each language. The spaces at the ends of labels such as "Piso: " keep the value apart from
// the word.
const TextosAventura textos{
    .entradas = {{
        {{"Explorador", "Explorer"},
         {"Encuentra huevos en una mazmorra diferente cada día.", "Find eggs in a different dungeon every day."}},
        {{"Torre del Tiempo", "Tower of Time"},
         {"Derrota a los enemigos a contrarreloj hasta el piso 50.",
          "Defeat monsters before the time ends to reach the 50th floor."}},
        {{"Misiones", "Missions"},
         {"Derrota a todos los enemigos para obtener las recompensas.", "Defeat all the enemies to get the reward."}},
        {{"Rescate Final", "The Final Rescue"},
         {"Completa todas las misiones y derrota al gran enemigo.",
          "Complete all missions and defeat the great enemy."}},
        {{"Caída del Dragón", "The Dragonfall"},
         {"Completa todas las misiones y derrota a los 9 dragones.",
          "Complete all missions and defeat the Nine Dragons."}},
    }},
    .atras = {"Atrás", "Return"},
    .aceptar = {"Aceptar", "Select"},
    .hecho = {"(Hecho)", "(Done)"},
    .no_puede = {"(No puede)", "(Unable)"},
    .piso_antes = {"P", ""},
    .piso_despues = {"", "F"},
    .en_la_entrada = {"En la entrada", "At the entrance"},
    .nv = {"NV: ", "LV: "},
    .piso = {"Piso: ", "Floor: "},
    .de_50 = {"/50", "/50"},
    .completadas = {"Completadas: ", "Completed: "},
    .ir_con_antes = {"¿Ir con ", "Go with "},
    .ir_con_despues = {"?", "?"},
    .etiqueta_nv = {"NV", "LV"},
    .etiqueta_hp = {"HP", "HP"},
    .cancelar = {"Atrás", "Cancel"},
    .vamos = {"¡Vamos!", "Let's go!"},
};
}  // namespace

// Returns the one shared table; the reference stays usable until the program's static objects are
// destroyed.
const TextosAventura& textos_aventura() { return textos; }

}  // namespace qm::data
