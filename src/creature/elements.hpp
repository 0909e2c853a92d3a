// Elements: the index of a code, its display name, and the damage multiplier between two codes.
#pragma once
#include <string_view>
#include <vector>

namespace qm {

/// Index 0-8 of an element code (exact, upper case), or -1.
int get_element(std::string_view codigo);
/// The element's display name; qlang 0 Spanish, any other English. "?????" for an unknown code.
const char* get_type(std::string_view codigo, int qlang);
/// Damage multiplier (2, 0.5 or 1) of an attacker's element on a defender's.
double bonus(std::string_view atacante, std::string_view defensor);

/// Each kind's element index, by kind 0-69.
std::vector<int> kind_elements();

}  // namespace qm
