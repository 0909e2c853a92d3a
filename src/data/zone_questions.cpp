// The zone test's questions in the order they are asked.
#include "data/zone_questions.hpp"

#include <array>

namespace qm::data {

namespace {
// Holds the zone test as a constant table, one row per step from 10 to 12, with Spanish and
// English texts and the left answer before the right.
constexpr std::array<PreguntaZona, 3> filas{{
    {10,
     {"Pregunta 1/3", "Question 1/3"},
     {"\u00bfTe sientes triste cuando ves que la gente de tu alrededor est\u00e1 mal?",
      "Are you sad when people around you are not well?"},
     {{"S\u00ed", "Yes"}, "icon_check"},
     {{"No", "No"}, "icon_cross"}},
    {11,
     {"Pregunta 2/3", "Question 2/3"},
     {"\u00bfPrefieres riqueza econ\u00f3mica o paz interior?", "Do you prefer economic wealth or inner peace?"},
     {{"Paz", "Peace"}, "icon_heart"},
     {{"Dinero", "Money"}, "icon_coin"}},
    {12,
     {"Pregunta 3/3", "Question 3/3"},
     {"\u00bfQu\u00e9 te gusta m\u00e1s, el chocolate o la nata?", "What do you like more, chocolate or cream?"},
     {{"Chocolate", "Chocolate"}, "icon_chocolate"},
     {{"Nata", "Cream"}, "icon_cream"}},
}};
}  // namespace

// The span points into static storage, so callers may keep it; the rows themselves cannot be
// changed through it.
std::span<const PreguntaZona> zone_questions() { return filas; }

}  // namespace qm::data
