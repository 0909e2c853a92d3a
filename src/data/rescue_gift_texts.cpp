// The rescue-centre gift pages' texts.
#include "data/rescue_gift_texts.hpp"

namespace qm::data {

namespace {
// Keeps the wording for giving a creature away, from the first question to the farewell, in one
// constant object that the accessor returns by reference. The designated names must follow the
// declaration order of TextosDarUSM. Wrapped texts take the name between their pieces: "Send " +
// "Bolo" + "?". The Spanish "Atrás" serves two buttons that differ in English, "Return" and
// "Cancel".
const TextosDarUSM textos{
    .titulo = {"Enviar al USM", "Send to MKU"},
    .pregunta = {{"¿Enviar a ", "Send "}, {"?", "?"}},
    .definitivo = {{"Si envías un Morvel al Centro de Rescate de Zezorav será de forma definitiva.#",
                    "Sending a Morvel to the Zezorav Rescue Center is permanent.#"},
                   {" se irá para siempre.", " will go forever."}},
    .atras = {"Atrás", "Return"},
    .cancelar = {"Atrás", "Cancel"},
    .enviar = {"Enviar", "Send"},
    .despedida = {"Se fue...", "It's gone..."},
    .despedida_texto = {{"El equipo del Centro de Rescate se ha llevado a ", "The Rescue Center team has taken "},
                        {". ¡Cuídate mucho!", ". Take care!"}},
    .aceptar = {"Aceptar", "OK"},
};
}  // namespace

const TextosDarUSM& textos_dar_usm() { return textos; }

}  // namespace qm::data
