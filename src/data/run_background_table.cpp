// The built-in table of the run backgrounds, in lookup order.
#include "data/run_background_table.hpp"

#include <array>

namespace qm::data {

namespace {
// Pairs each run with its map and battle pictures: six element codes, missions 1 to 20, then the
// tower. Mission numbers are text, so a lookup has to compare the whole argument, or "1" would
// also match "10". No argument is repeated. Pictures are shared between rows, so replacing
// bg_agua.png changes the AGU dungeon as well as missions 3, 7, 14 and 18. Mission 13 has a map
// picture of its own but uses the common dark battle picture.
constexpr std::array<FilaFondoRun, 27> filas{{
    {"AGU", "bg_agua.png", "bg_agua_b.png"},
    {"TIE", "bg_tierra.png", "bg_tierra_b.png"},
    {"VIE", "bg_viento.png", "bg_viento_b.png"},
    {"FUE", "bg_fuego.png", "bg_fuego_b.png"},
    {"LUZ", "bg_luz.png", "bg_luz_b.png"},
    {"OSC", "bg_osc.png", "bg_osc_b.png"},
    {"1", "bg_fuego.png", "bg_fuego_b.png"},
    {"2", "bg_osc.png", "bg_osc_b.png"},
    {"3", "bg_agua.png", "bg_agua_b.png"},
    {"4", "bg_viento.png", "bg_viento_b.png"},
    {"5", "bg_luz.png", "bg_luz_b.png"},
    {"6", "bg_tierra.png", "bg_tierra_b.png"},
    {"7", "bg_agua.png", "bg_agua_b.png"},
    {"8", "bg_osc.png", "bg_osc_b.png"},
    {"9", "bg_viento.png", "bg_viento_b.png"},
    {"10", "bg_fuego.png", "bg_fuego_b.png"},
    {"11", "bg_osc.png", "bg_osc_b.png"},
    {"12", "bg_viento.png", "bg_viento_b.png"},
    {"13", "bg_mosc2.png", "bg_osc_b.png"},
    {"14", "bg_agua.png", "bg_agua_b.png"},
    {"15", "bg_tierra.png", "bg_tierra_b.png"},
    {"16", "bg_luz.png", "bg_luz_b.png"},
    {"17", "bg_fuego.png", "bg_fuego_b.png"},
    {"18", "bg_agua.png", "bg_agua_b.png"},
    {"19", "bg_fuego.png", "bg_fuego_b.png"},
    {"20", "bg_torre.png", "bg_torre_b.png"},
    {"TOR", "bg_torre.png", "bg_torre_b.png"},
}};
}  // namespace

// The view refers to constant storage, so the span and the file names in it stay valid for the
// whole run.
std::span<const FilaFondoRun> run_background_table() { return filas; }

}  // namespace qm::data
