// The artifacts' texts, in action order.
#include "data/artifact_texts.hpp"

namespace qm::data {

namespace {
// Gives the messages shown when an artifact is switched on or off. Each row holds the on text and
// then the off text, each in Spanish and then English, and the accessor picks a row by the numeric
// value of the Artefacto enum. Rows must therefore stay in the enum's order: visorT is 3, so it
// reads the fourth row, the one about finding eggs. The array length is fixed at 7, so a new
// artifact needs a new enumerator, a new row and a larger length together; a row left out would
// compile as an empty last entry.
constexpr std::array<TextosArtefacto, 7> textos{{
    {{"La mitad de la experiencia que ganes se repartirá en el refugio.",
      "Half of the experience you get will be distributed to the refuge."},
     {"Toda la experiencia será para la criatura que luche.",
      "The whole experience will be for the Morvel who fights."}},
    {{"Las monedas encontradas en la mazmorra valdrán más.", "The coins found in dungeons will have more value."},
     {"El valor de las monedas ha vuelto a la normalidad.", "The value of the coins is back to normal."}},
    {{"La probabilidad de encontrar objetos se ha incrementado.",
      "The probability of finding items has been increased."},
     {"La probabilidad de encontrar objetos ha vuelto a la normalidad.",
      "The probability of finding items has returned to normal."}},
    {{"La probabilidad de encontrar huevos ha subido.", "The probability of finding eggs has been increased."},
     {"La probabilidad de encontrar huevos ha vuelto a la normalidad.",
      "The probability of finding eggs has returned to normal."}},
    {{"La felicidad ahora sube más rápido (y baja también).", "Happiness now rises faster (and lowers too)."},
     {"La felicidad ha vuelto a la normalidad.", "Happiness has returned to normal."}},
    {{"Los enemigos de Explorador de Mazmorras son ahora más fuertes.",
      "Enemies of Dungeon Explorer are now stronger."},
     {"Los enemigos de Explorador de Mazmorras han vuelto a la normalidad.",
      "Enemies of Dungeon Explorer have returned to normal."}},
    {{"Los enemigos de Explorador de Mazmorras son ahora más débiles.",
      "Enemies of Dungeon Explorer are now weaker."},
     {"Los enemigos de Explorador de Mazmorras han vuelto a la normalidad.",
      "Enemies of Dungeon Explorer have returned to normal."}},
}};
}  // namespace

// The enum class doesn't convert to an index by itself, hence the cast. The value must be one of
// the seven enumerators, as std::array's [] promises no range check.
const TextosArtefacto& textos_artefacto(Artefacto a) { return textos[static_cast<std::size_t>(a)]; }

}  // namespace qm::data
