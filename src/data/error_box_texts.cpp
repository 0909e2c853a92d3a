// The error boxes' title, button and two messages.
#include "data/error_box_texts.hpp"

namespace qm::data {

namespace {
const TextosErrorBox textos{
    {"Error", "Error"},
    {"Aceptar", "OK"},
    {"La conexión está tardando demasiado... Inténtalo más tarde y comprueba tu conexión.",
     "The connection is taking too long... Check your connection and try again later."},
    {"No hay conexión a Internet. Inténtalo más tarde.", "No Internet connection. Try again later."},
};
}  // namespace

const TextosErrorBox& error_box_texts() { return textos; }

}  // namespace qm::data
