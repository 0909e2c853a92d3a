// The keepers service's texts.
#include "data/keepers_texts.hpp"

namespace qm::data {

namespace {
// Holds the service's wording as one constant record of Spanish and English pairs, reached through
// a single accessor. A boarded creature's card is joined from the label pieces and the figures, as
// in "Kind: " + kind + "#Level: " + level + "##Cost: " + fee + " coins.", so the leading '#' marks
// and the spaces are part of the layout. Long texts are split into adjacent literals that the
// language joins, so the space closing the first half must stay. atras and explicacion_atras match
// in Spanish but differ in English, so they cannot be merged.
const TextosCuidadores textos{
    .cargando = {"Cargando...", "Loading..."},
    .cargando_texto = {"Los datos están cargando...##Por favor espera unos momentos.",
                       "The data is loading...##Please wait a moment..."},
    .custodiar = {"Custodiar criatura", "Keep creature"},
    .custodiar_texto = {"No necesitará tus cuidados, pero afectará a su felicidad y a tu bolsillo.",
                        "It doesn't need your care, but will affect its happiness and your coins."},
    .contratar = {"Contratar", "Hire"},
    .no_puedes = {"(No puedes)", "(Unable)"},
    .lleno = {"(Lleno)", "(Full)"},
    .especie = {"Especie: ", "Kind: "},
    .nivel = {"#Nivel: ", "#Level: "},
    .coste = {"##Coste: ", "##Cost: "},
    .monedas = {" mon.", " coins."},
    .recoger = {"Recoger", "Pick up"},
    .monedero = {"(Monedero)", "(Coins)"},
    .r_lleno = {"(R. Lleno)", "(Full Re.)"},
    .atras = {"Atrás", "Return"},
    .explicacion = {"No tendrás que cuidar la criatura y podrás recogerla de nuevo a cambio de dinero y "
                    "felicidad.#El coste de recogida aumenta con el tiempo.",
                    "No need to care for the creature, and you can pick it up again in return for money and "
                    "happiness.#The return cost increases with time."},
    .explicacion_atras = {"Atrás", "Cancel"},
    .pregunta = {{"¿Contratar para ", "Hire for "}, {"?", "?"}},
    .cancelar = {"Cancelar", "Cancel"},
    .custodiado = {{"¡", ""},
                   {" está ahora en atención de un guardián!#Ven a recogerlo cuando quieras.",
                    " is now in the care of a keeper!#Come to pick it up when you want."}},
    .vuelto = {{"¡", ""}, {" ha vuelto!", " is back!"}},
    .aceptar = {"Aceptar", "OK"},
};
}  // namespace

// Gives the one shared record, which lasts as long as the program.
const TextosCuidadores& textos_cuidadores() { return textos; }

}  // namespace qm::data
