// The inventory panel's texts.
#include "data/inventory_panel_texts.hpp"

namespace qm::data {

namespace {
// Holds one constant record of Spanish and English pairs and hands it out by reference. Callers
// build a question by joining pieces around names, so the spaces inside the strings matter: "Give
// " + item + " to " + creature + "?". The designated initialisers must follow the field order of
// the struct.
const TextosInventario textos{
    .cabecera_nombre = {"Inventario", "Inventory"},
    .cabecera_desc = {{"Actualmente tienes ", "You currently have got "}, {" monedas.", " coins."}},
    .salir = {"Salir", "Exit"},
    .sin_uso = {"(Sin uso)", "(No-use)"},
    .huevo = {"(Huevo)", "(Egg)"},
    .usar = {"Usar", "Use"},
    .ordenar = {"Ordenar", "Order"},
    .tienes = {"Tienes ", "You've got "},
    .dar_antes = {"¿Dar ", "Give "},
    .dar_enlace = {" a ", " to "},
    .dar_despues = {"?", "?"},
    .usar_en = {{"¿Usar ", "Use "}, {" en Veilport?", " in Veilport?"}},
    .activar = {{"¿Activar ", "Enable "}, {"?", "?"}},
    .dejar_tema = {{"¿Dejar ", "Set "}, {" en el sistema?", " in Veilport?"}},
    .cancelar = {"Cancelar", "Cancel"},
    .dar = {"Dar", "Give"},
    .desactivar = {"Desact.", "Disable"},
    .activar_boton = {"Activar", "Enable"},
    .aceptar = {"Aceptar", "OK"},
};
}  // namespace

// Returns the same object on each call, so a caller may keep the reference.
const TextosInventario& textos_inventario() { return textos; }

}  // namespace qm::data
