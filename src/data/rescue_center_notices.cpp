// The rescue centre's notices.
#include "data/rescue_center_notices.hpp"

#include <array>

namespace qm::data {

namespace {
// Stores the rescue centre's notices as a constant table and hands it out as a read-only view. A
// notice has no number of its own: its position is its number, so inserting, removing or moving a
// row renumbers the ones after it. For example, index 3 is the notice about floor 28 and index 6
// is the Final Rescue. The first six rows share the title "Research" and differ just in the floor
// they mention (15, 20, 24, 28, 35 and 45), so a title can't identify a notice. Adding a row at
// the end means raising the array size as well, or the code won't compile.
constexpr std::array<AvisoCentro, 21> avisos{{
    {{"Investigaci\u00f3n", "Research"},
     {"Algo extra\u00f1o est\u00e1 ocurriendo en el piso 15 de la mazmorra.",
      "Something strange is happening on floor 15 of the dungeon."}},
    {{"Investigaci\u00f3n", "Research"},
     {"Algo extra\u00f1o est\u00e1 ocurriendo en el piso 20 de la mazmorra.",
      "Something strange is happening on floor 20 of the dungeon."}},
    {{"Investigaci\u00f3n", "Research"},
     {"Algo extra\u00f1o est\u00e1 ocurriendo en el piso 24 de la mazmorra.",
      "Something strange is happening on floor 24 of the dungeon."}},
    {{"Investigaci\u00f3n", "Research"},
     {"Algo extra\u00f1o est\u00e1 ocurriendo en el piso 28 de la mazmorra.",
      "Something strange is happening on floor 28 of the dungeon."}},
    {{"Investigaci\u00f3n", "Research"},
     {"Algo extra\u00f1o est\u00e1 ocurriendo en el piso 35 de la mazmorra.",
      "Something strange is happening on floor 35 of the dungeon."}},
    {{"Investigaci\u00f3n", "Research"},
     {"Algo extra\u00f1o est\u00e1 ocurriendo en el piso 45 de la mazmorra.",
      "Something strange is happening on floor 45 of the dungeon."}},
    {{"Rescate Final", "The Final Rescue"},
     {"Hemos encontrado al jefe de los monstruos: \u00a1adelante con el Rescate Final!",
      "We have found the boss of the monsters: on to the Final Rescue!"}},
    {{"El enemigo real", "The real enemy"},
     {"El verdadero enemigo resulta ser los Nueve Dragones.", "The real enemy turns out to be the Nine Dragons."}},
    {{"Criaturas b\u00e1sicas", "Basic creatures"},
     {"Est\u00e1n apareciendo huevos de criaturas b\u00e1sicas en la mazmorra.",
      "Eggs of basic creatures are appearing in the dungeon."}},
    {{"Descubrimiento", "Discovery"},
     {"Hemos descubierto tres nuevos elementos: alma, cosmos y materia.",
      "We have discovered three new elements: soul, cosmos and matter."}},
    {{"Tipo Alma", "Soul type"},
     {"El tipo alma parece d\u00e9bil en defensa y fuerte en ataque.",
      "The soul type seems weak in defence and strong in attack."}},
    {{"Tipo Materia", "Matter type"},
     {"El tipo materia parece fuerte en defensa y d\u00e9bil en ataque.",
      "The matter type seems strong in defence and weak in attack."}},
    {{"Tipo Cosmos", "Cosmic type"},
     {"El tipo cosmos no parece tener puntos d\u00e9biles ni fuertes.",
      "The cosmic type seems to have neither weak nor strong points."}},
    {{"Capa Refuerzo", "Boost Cape"},
     {"Cuidado: la capa Refuerzo parece reducir a la mitad la experiencia ganada.",
      "Beware: the Boost cape seems to halve the experience won."}},
    {{"Capa del Rey", "King cape"},
     {"La capa del Rey parece doblar la experiencia ganada.", "The King cape seems to double the experience won."}},
    {{"Nueva misi\u00f3n", "New mission"},
     {"Hemos encontrado un nuevo comando enemigo; la misi\u00f3n te espera en Misiones.",
      "We have found a new enemy command; the mission is ready under Missions."}},
    {{"Nuevo drag\u00f3n", "New Dragon"},
     {"Hemos descubierto el paradero de un nuevo drag\u00f3n.", "We have found where a new dragon hides."}},
    {{"\u00a1Eres incre\u00edble!", "You are amazing!"},
     {"\u00a1Enhorabuena, has completado todas las misiones!", "Congratulations, you have completed every mission!"}},
    {{"\u00bfRequisitos?", "Requirements?"},
     {"Debes ganar la recompensa de plata para conocer el requisito de la de oro.",
      "You must win the silver reward to learn the gold requirement."}},
    {{"Especies al 100%", "All kinds!"},
     {"Gracias por registrar todas las especies de Zezorav.", "Thank you for recording every kind of Zezorav."}},
    {{"Morvelary al 100%", "Morvelary completed!"},
     {"\u00a1Has completado el Morvelary entero!", "You have completed the whole Morvelary!"}},
}};
}  // namespace

// The span points into the constant array, so it copies no text and stays valid for the whole run.
// It carries the length, 21, but its index operator isn't required to check it: 0 to 20 are valid,
// and reading 21 is undefined behaviour, so a number that comes from elsewhere needs checking
// against size() first. Because the table is constexpr, it is ready before any code runs and can
// be read even while other globals are being set up.
std::span<const AvisoCentro> rescue_center_notices() { return avisos; }

}  // namespace qm::data
