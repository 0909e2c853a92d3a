// The kinds whose element the Morvelary never hints at: the eleven of every zone, and the five each zone does not
// offer as eggs.
#pragma once
#include <array>

namespace qm::data {

inline constexpr std::array<int, 11> kSinPista = {14, 19, 24, 35, 45, 47, 49, 52, 60, 61, 62};
/// By zone 0, 1, 2.
inline constexpr std::array<std::array<int, 5>, 3> kFueraDeZona = {{
    {16, 27, 36, 53, 64},
    {23, 32, 38, 48, 66},
    {13, 17, 42, 50, 68},
}};

}  // namespace qm::data
