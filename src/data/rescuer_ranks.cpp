// The rank names in grade order.
#include "data/rescuer_ranks.hpp"

#include <algorithm>
#include <array>

namespace qm::data {

namespace {
// Maps a rank grade to its two-language name; row order is grade order, so grade 1 is index 0.
constexpr std::array<Texto, 7> kRangos{{
    {"Aprendiz", "Apprentice"},
    {"Amatista", "Amethyst"},
    {"Citrino", "Citrine"},
    {"Zafiro", "Sapphire"},
    {"Rub\u00ed", "Ruby"},
    {"Esmeralda", "Emerald"},
    {"Diamante", "Diamond"},
}};
}  // namespace

// Clamping comes before the subtraction and the cast, so grade 0 gives index 0 and grade 9 gives
// index 6; a negative value cast directly would become a huge index.
const Texto& rescuer_rank_name(int grade) { return kRangos[static_cast<std::size_t>(std::clamp(grade, 1, 7) - 1)]; }

}  // namespace qm::data
