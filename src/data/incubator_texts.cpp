// The incubator page's texts.
#include "data/incubator_texts.hpp"

namespace qm::data {

namespace {
// Holds the incubator page's wording, with the six element codes matched to their display words.
// The pieces around an egg's origin take the floor and the element in opposite orders by language:
// for floor 3 and FUE, "Hallado en el piso 3 de Mazmorra de Fuego." but "Found in Fire Dungeon,
// floor: 3."
const TextosIncubadora textos{
    .huevo = {"Huevo ", "Egg "},
    .calentar = {"Calentar", "Hatch"},
    .lleno = {"(R. Lleno)", "(Full Re.)"},
    .atras = {"Atrás", "Return"},
    .en_mision = {"Hallado en una misión.", "Found in a mission."},
    .piso_antes = {"Hallado en el piso ", "Found in "},
    .piso_medio = {" de Mazmorra de ", " Dungeon, floor: "},
    .piso_despues = {".", "."},
    .palabras = {{
        {"FUE", {"Fuego", "Fire"}},
        {"VIE", {"Viento", "Air"}},
        {"AGU", {"Agua", "Water"}},
        {"TIE", {"Tierra", "Earth"}},
        {"LUZ", {"Luz", "Light"}},
        {"OSC", {"Oscuridad", "Darkness"}},
    }},
    .enigma = {"Enigma", "Enigma"},
    .vacio = {"Vacío", "Void"},
    .vacio_texto = {"No hay ningún huevo en la incubadora. ¡Vamos a buscar en la mazmorra!",
                    "No eggs in the incubator. Let's search for new ones in the dungeon!"},
};
}  // namespace

const TextosIncubadora& textos_incubadora() { return textos; }

}  // namespace qm::data
