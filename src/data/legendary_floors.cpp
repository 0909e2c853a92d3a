// The legendary-egg floors.
#include "data/legendary_floors.hpp"

#include <array>

namespace qm::data {

namespace {
// Lists the floors in rising order with a strict mission bound: floor 15 needs 5 completed
// missions, as 4 is not more than 4.
constexpr std::array<FilaPisoLegendario, 6> kPisos{{
    {15, 4, 0, 24},
    {20, 6, 1, 47},
    {24, 9, 2, 35},
    {28, 11, 3, 49},
    {35, 14, 4, 45},
    {45, 17, 5, 52},
}};
}  // namespace

std::span<const FilaPisoLegendario> legendary_floors() { return kPisos; }

}  // namespace qm::data
