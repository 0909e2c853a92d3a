// The 16 element multiplier rules in the order they are tried.
#include "data/element_bonus_rules.hpp"

namespace qm::data {

namespace {
// Describes the multipliers as an ordered list in which an empty code stands for any element but
// two. These two shared sides serve the ALM and MAT rules, in attack and in defence.
constexpr LadoBonus todo_menos_mat_cos{"", {"MAT", "COS"}};
constexpr LadoBonus todo_menos_alm_cos{"", {"ALM", "COS"}};

// LUZ against ALM passes the plain pairs and matches the fifteenth rule, giving 2. ALM against MAT
// is excluded on every side and matches nothing, as does any pair with COS. ALM against ALM fits
// two rules, but both give 2.
constexpr std::array<ReglaBonus, 16> reglas{{
    {{"TIE"}, {"AGU"}, 2},
    {{"FUE"}, {"VIE"}, 2},
    {{"AGU"}, {"FUE"}, 2},
    {{"VIE"}, {"TIE"}, 2},
    {{"AGU"}, {"TIE"}, 0.5},
    {{"VIE"}, {"FUE"}, 0.5},
    {{"FUE"}, {"AGU"}, 0.5},
    {{"TIE"}, {"VIE"}, 0.5},
    {{"LUZ"}, {"OSC"}, 2},
    {{"OSC"}, {"LUZ"}, 2},
    {{"OSC"}, {"OSC"}, 0.5},
    {{"LUZ"}, {"LUZ"}, 0.5},
    {{"ALM"}, todo_menos_mat_cos, 2},
    {{"MAT"}, todo_menos_alm_cos, 0.5},
    {todo_menos_mat_cos, {"ALM"}, 2},
    {todo_menos_alm_cos, {"MAT"}, 0.5},
}};
}  // namespace

std::span<const ReglaBonus> element_bonus_rules() { return reglas; }

}  // namespace qm::data
