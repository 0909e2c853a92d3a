// The mission pages' texts.
#include "data/mission_page_texts.hpp"

namespace qm::data {

namespace {
// Keeps the wording of the mission pages in one constant record of Spanish and English pairs,
// shared through a reference. Title and level pieces end in a space because a number follows:
// "Mission " + 3, "LV: " + 16. The labels belong to these pages alone: aceptar reads "Select" here
// but "OK" in the inventory's record, so a change in one table does not reach the others.
const TextosMisiones textos{
    .mision = {"Misión ", "Mission "},
    .dragon = {"Dragón ", "Dragon "},
    .rescate_final = {"Rescate final", "The Final Rescue"},
    .recompensas = {"Recompensas", "Rewards"},
    .requisito_plata = {"Requisito Plata", "Silver Requirement"},
    .requisito_oro = {"Requisito Oro", "Gold Requirement"},
    .pista_iconos = {"Toca los iconos para ver las recompensas y sus requisitos.",
                     "Tap on the icons to check rewards and requirements."},
    .no_disponible = {"No disponible. Vuelve cuando avances más.",
                      "Not available. Continue your adventure and come back later."},
    .no_disponible_dragon = {"No disponible. Vuelve cuando avances más.",
                             "Not available. Continue your adventure and come back later."},
    .nv = {"NV: ", "LV: "},
    .atras = {"Atrás", "Return"},
    .aceptar = {"Aceptar", "Select"},
    .no_puede = {"(No puede)", "(Unable)"},
    .comenzar = {"Comenzar", "Start"},
    .info = {"Info", "Info"},
    .informacion = {"Información", "Information"},
    .regla = {"Para obtener una Recompensa Oro, debes cumplir los requisitos Plata y Oro a la vez.",
              "You must meet both Silver and Gold requirements in order to obtain the Gold Reward."},
};
}  // namespace

// Nothing is built per call; the reference stays valid throughout the program.
const TextosMisiones& textos_misiones() { return textos; }

}  // namespace qm::data
