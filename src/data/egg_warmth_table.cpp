// The egg warmth lines, from the egg about to open to the coldest.
#include "data/egg_warmth_table.hpp"

#include <limits>

namespace qm::data {

// Lists upper bounds in rising order, each with the line shown below it, and the lookup takes the
// first bound that exceeds the rubs left. The order therefore decides the answer, and the infinite
// last bound catches every larger finite count.
const std::array<CalorHuevo, 8>& egg_warmth_table() {
  static const std::array<CalorHuevo, 8> t{{
      {30, {"\u00a1Se va a abrir!", "It's going to open!"}},
      {100, {"Le falta poco...", "Little time is left..."}},
      {230, {"\u00a1Ya se mueve!", "It's moving now!"}},
      {650, {"Est\u00e1 caliente.", "It's hot."}},
      {1200, {"\u00a1M\u00e1s calor!", "More heat!"}},
      {2500, {"Est\u00e1 un poco fr\u00edo.", "It's a bit cold."}},
      {5000, {"Est\u00e1 fr\u00edo.", "It's cold."}},
      {std::numeric_limits<double>::infinity(), {"Est\u00e1 muy fr\u00edo.", "It's very cold."}},
  }};
  return t;
}

// The comparison is strict: 29 rubs left gives the first line, while exactly 30 already gives the
// second.
const Texto& calor_huevo(double frot) {
  for (const auto& c : egg_warmth_table())
    if (frot < c.menos_de) return c.texto;
  // Reached when no comparison holds, as with infinity or a NaN, so that a valid reference is
  // still returned.
  return egg_warmth_table().back().texto;
}

}  // namespace qm::data
