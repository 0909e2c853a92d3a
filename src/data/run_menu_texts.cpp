// The run pause menus' texts.
#include "data/run_menu_texts.hpp"

namespace qm::data {

namespace {
// Keeps the pause-menu texts shared by the runs, plus one VarianteMenu each for dungeon, mission
// and tower. The entries of opciones are found by position, so moving one changes which option it
// describes. Option 2 takes its explanation from the variant: the dungeon keeps its progress, a
// mission loses all of it, the tower only the current floor. These sentences must agree with what
// leaving really does. The give question is joined from three pieces, as in "Give " + item + " to
// " + creature + "?", and the spaces inside the pieces keep the words apart.
const TextosMenusRun textos{
    .opciones = {{
        {{"Estado", "State"}, {"", ""}},
        {{"Inventario", "Inventory"},
         {"Abrir el inventario para usar objetos de mazmorra.", "Open inventory to use dungeon items."}},
        {{"Volver al refugio", "Go back to refuge"}, {"", ""}},
        {{"Volver al P1", "Go back to F1"},
         {"Si vuelves a la primera planta los enemigos serán más débiles.",
          "If you go back to the first floor, enemies will be weaker."}},
    }},
    .cancelar = {"Cancelar", "Cancel"},
    .seleccionar = {"Aceptar", "Select"},
    .estas = {"(Estás)", "(You're on)"},
    .hp = {"HP", "HP"},
    .at = {"AT", "AT"},
    .df = {"DF", "DF"},
    .ve = {"VE", "SP"},
    .exp = {"EXP+", "EXP+"},
    .exp_maxima = {"-", "-"},
    .p1_titulo = {"Volver al P1", "Go back to F1"},
    .p1_pregunta = {"¿Estás seguro? No podrás volver a este piso a menos que subas de nuevo por tu cuenta.",
                    "Are you sure? The only way to reach this floor again is to go up again by yourself."},
    .p1_si = {"Aceptar", "Yes"},
    .vacia_titulo = {"Inventario", "Inventory"},
    .vacia_texto = {"No tienes objetos de mazmorra en tu inventario. ¡Qué valiente!",
                    "You have no dungeon items in your inventory. How brave!"},
    .atras = {"Atrás", "Return"},
    .usar = {"Usar", "Use"},
    .usar_en = {{"¿Usar ", "Do you want to use "}, {" en Veilport?", " in Veilport?"}},
    .dar_antes = {"¿Dar ", "Give "},
    .dar_enlace = {" a ", " to "},
    .dar_despues = {"?", "?"},
    .dar = {"Dar", "Give"},
    .aceptar = {"Aceptar", "OK"},
    .salir_titulo = {"¿Volver al refugio?", "Go back to refuge?"},
    .salir_si = {"¡Vamos!", "Yes"},
    .mazmorra =
        {
            .explica_refugio = {"Si vuelves al refugio se guardará el progreso en la mazmorra.",
                                "If you go back to the refuge, the dungeon progress is saved."},
            // The dungeon's menu leaves without asking.
            .pregunta_salir = {"", ""},
            .tienes = {"Tienes ", "You have "},
            .salir_vacia = {"Salir", "Exit"},
        },
    .mision =
        {
            .explica_refugio = {"Si vuelves al refugio perderás el progreso de la misión.",
                                "If you go back to the refuge, you will lose your mission progress."},
            .pregunta_salir = {"¿Estás seguro? Tendrás que realizar la misión desde el principio.",
                               "Are you sure? You'll have to start the mission from the beginning."},
            .tienes = {"Tienes ", "You have "},
            .salir_vacia = {"Salir", "Cancel"},
        },
    .torre =
        {
            .explica_refugio = {"Si vuelves al refugio perderás el progreso en el piso.",
                                "If you go back to the refuge, you will lose your progress on this floor."},
            .pregunta_salir = {"¿Estás seguro? Tendrás que jugar este piso desde el principio.",
                               "Are you sure? You'll have to start this floor from the beginning."},
            .tienes = {"Tienes ", "You have "},
            .salir_vacia = {"Salir", "Cancel"},
        },
};
}  // namespace

// Returns the whole table by reference, with the three variants side by side; the caller chooses
// mazmorra, mision or torre to suit the run. Some wording is stored twice, such as "Go back to F1"
// in opciones[3] and in p1_titulo, so a change to one has to be repeated in the other.
const TextosMenusRun& run_menu_texts() { return textos; }

}  // namespace qm::data
