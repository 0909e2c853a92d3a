// The refuge screen's texts.
#include "data/refuge_texts.hpp"

namespace qm::data {

// Returns the refuge screen's labels, built once and matched to TextosRefugio by position. The
// death label ends in a blank so that level 12 reads "Dead at level 12".
const TextosRefugio& refuge_texts() {
  static const TextosRefugio t{
      {"\u00a1Frota el huevo!", "Rub the egg!"},
      {"\u00a1Sigue as\u00ed!", "Keep rubbing!"},
      {"Esp.", "Kind"},
      {"Elm.", "Type"},
      {"IDR", "RID"},
      {"MHP", "MHP"},
      {"ATQ", "ATK"},
      {"DEF", "DEF"},
      {"VEL", "SPD"},
      {"EXP+", "EXP+"},
      {"Muri\u00f3 al nivel ", "Dead at level "},
      {"?????", "?????"},
      {"-", "-"},
      {"NV", "LV"},
      {"HP", "HP"},
  };
  return t;
}

}  // namespace qm::data
