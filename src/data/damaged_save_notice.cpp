// The damaged-save notice, in both languages.
#include "data/damaged_save_notice.hpp"

namespace qm::data {

namespace {
// Keeps the notice as two constants, one per language, and hands out a reference to one of them.
// Both are made of string literals and last as long as the program, so callers need not copy them.
const TextoAviso kEs{"Datos dañados",
                     "Los datos de tu partida estaban dañados y no se han podido recuperar. El juego ha empezado de "
                     "nuevo; los archivos dañados se han guardado aparte.",
                     "Vale"};
const TextoAviso kEn{"Damaged data",
                     "Your saved game was damaged and could not be recovered. The game has started anew; the damaged "
                     "files have been kept aside.",
                     "Ok"};
}  // namespace

// Only 0 selects Spanish. Any other number, such as 1 or -1, gives English, so there is no failing
// input.
const TextoAviso& damaged_save_notice(int qlang) { return qlang == 0 ? kEs : kEn; }

}  // namespace qm::data
