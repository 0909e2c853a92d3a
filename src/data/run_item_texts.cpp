// The result texts of the run items.
#include "data/run_item_texts.hpp"

namespace qm::data {

namespace {
// Holds the one table of run-item results, each text in Spanish and then English, which the
// accessor below hands out by reference. Designators must keep the order of the members in
// TextosObjetosRun or the table does not compile, while a member left out compiles and ends up
// without text. The six vitamina_exito entries have no designators and go by position: slots 0, 2
// and 4 are the plain rises in attack, defence and velocity, and 1, 3 and 5 the big ones. Slot 3,
// for example, wraps a name as "Defense of " + name + " has been increased temporarily a lot!".
const TextosObjetosRun textos{
    // Vitamins.
    .vitamina_refugio = {{"Ups...", "Oops..."},
                         {"Este objeto se usa sólo en la aventura, fuera no funciona.",
                          "This item can't be used at the refuge."}},
    .vitamina_lleno = {{"¿Qué?", "What?"},
                       {"Acabas de usar este objeto y su efecto está al 100%. No es necesario.",
                        "The effect is at 100%. Not required."}},
    .vitamina_exito = {{
        {{"¡Ya está!", "Uh-oh"},
         {{"¡El ataque de ", "Attack power of "}, {" ha aumentado temporalmente!", " has been increased temporarily!"}}},
        {{"¡Ya está!", "Uh-oh"},
         {{"¡El ataque de ", "Attack power of "},
          {" ha aumentado mucho temporalmente!", " has been increased temporarily a lot!"}}},
        {{"¡Ya está!", "Uh-oh"},
         {{"¡La defensa de ", "Defense of "}, {" ha aumentado temporalmente!", " has been increased temporarily!"}}},
        {{"¡Ya está!", "Uh-oh"},
         {{"¡La defensa de ", "Defense of "},
          {" ha aumentado mucho temporalmente!", " has been increased temporarily a lot!"}}},
        {{"¡Ya está!", "Uh-oh"},
         {{"¡La velocidad de ", "Velocity of "}, {" ha aumentado temporalmente!", " has been increased temporarily!"}}},
        {{"¡Ya está!", "Uh-oh"},
         {{"¡La velocidad de ", "Velocity of "},
          {" ha aumentado mucho temporalmente!", " has been increased temporarily a lot!"}}},
    }},
    // Seekers.
    .buscah_fuera = {{"Ups...", "Oops..."},
                     {"Este objeto debe usarse cuando exploras mazmorras.",
                      "This item should be only used in dungeons."}},
    .buscao_fuera = {{"Ups...", "Oops..."},
                     {"Este objeto debe usarse cuando exploras mazmorras.",
                      "This item should be only used in dungeons."}},
    .buscah_si = {{"¡Qué bien!", "Great!"},
                  {"¡Parece que hay algún huevo sin recoger en este piso!",
                   "It seems like there is an egg to pick up on this floor!"}},
    .buscah_no = {{"Qué mal...", "So bad..."},
                  {"No hay huevos en este piso. Mejor buscar más arriba.",
                   "No eggs found on this floor. Better search on another floor."}},
    .buscao_si = {{"¡Qué bien!", "Great!"},
                  {"¡Parece que hay algún objeto sin recoger en este piso!",
                   "It seems like there is an item to pick up on this floor!"}},
    .buscao_no = {{"Qué mal...", "So bad..."},
                  {"No hay objetos en este piso. Mejor buscar más arriba.",
                   "No items found on this floor. Better search on another floor."}},
    // Decoy card.
    .tarjeta_bloqueada = {{"Qué mal...", "Oh no..."},
                          {"Una extraña energía impide su uso en este piso.",
                           "A strange energy doesn't let you use this item."}},
    .tarjeta_activa = {{"¿Qué?", "What?"}, {"Este objeto aún está haciendo efecto...", "This item is still activated..."}},
    .tarjeta_exito = {{"Tarjeta activada", "Card activated"},
                      {"No más huevos señuelo en 3 pisos. ¡No salgas de la mazmorra!",
                       "No more decoy eggs for 3 floors. Don't leave the dungeon!"}},
};
}  // namespace

// Gives the same table on each call, without a copy, so callers may keep the reference while the
// program runs. The caller picks the entry and the language. The halves around a creature's name
// carry their own spaces, so the name is joined in bare. The 3 floors in the card's text are fixed
// wording and do not follow a change to the card's duration.
const TextosObjetosRun& textos_objetos_run() { return textos; }

}  // namespace qm::data
