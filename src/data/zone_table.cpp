// The zones in zone order.
#include "data/zone_table.hpp"

#include <array>

namespace qm::data {

namespace {
// Holds the zones as a constant table in which a row's position is its zone number, so reordering
// rows renumbers the zones.
constexpr std::array<FilaZona, 3> filas{{
    {{"Prado Arm\u00f3nico", "Harmonic Meadow"}, "icon_meadow", 16},
    {{"Pico Sideral", "Sidereal Peak"}, "icon_peak", 38},
    {{"Bosque Corpuscular", "Corpuscular Forest"}, "icon_forest", 13},
}};
}  // namespace

std::span<const FilaZona> zone_table() { return filas; }

}  // namespace qm::data
