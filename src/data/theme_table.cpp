// The built-in table of the 47 refuge themes, in theme-id order.
#include "data/theme_table.hpp"

#include <array>

namespace qm::data {

namespace {
// routine, number, background, lower layer, header, item
constexpr std::array<FilaTema, 47> filas{{
    {"ob_fondo_burbujas", 53, 0, 0, 0, 2},
    {"ob_fondo_corazones", 57, 1, 1, 1, 3},
    {"ob_fondo_atardecer", 54, 2, 2, 2, 10},
    {"ob_fondo_rojo", 56, 3, 3, 3, 11},
    {"ob_fondo_verde", 55, 4, 4, 4, 12},
    {"ob_fondo_nubes", 58, 5, 5, 5, 18},
    {"ob_fondo_morado", 59, 6, 6, 6, 19},
    {"ob_fondo_gris", 60, 7, 7, 7, 20},
    {"ob_fondo_lunar", 61, 8, 8, 8, 21},
    {"ob_fondo_luz", 62, 9, 9, 9, 36},
    {"ob_fondo_naranja", 63, 10, 10, 10, 37},
    {"ob_fondo_terraza", 64, 11, 0, 0, 38},
    {"ob_fondo_playa", 65, 12, 29, 39, 44},
    {"ob_fondo_habitacion", 66, 14, 10, 2, 45},
    {"ob_fondo_japones", 67, 15, 15, 15, 48},
    {"ob_fon_h_rojo", 68, 16, 15, 15, 53},
    {"ob_fon_h_morado", 69, 17, 6, 28, 54},
    {"ob_fon_h_azul", 70, 18, 7, 11, 55},
    {"ob_fon_h_verde", 71, 19, 39, 9, 56},
    {"ob_fondo_invierno", 72, 20, 20, 20, 57},
    {"ob_fondo_otono", 73, 21, 21, 21, 58},
    {"ob_fondo_halvorn", 74, 22, 35, 43, 59},
    {"ob_fondo_gragreen", 75, 23, 22, 22, 60},
    {"ob_fondo_feliz", 76, 24, 23, 2, 65},
    {"ob_fondo_ola_tarde", 77, 25, 25, 25, 71},
    {"ob_fondo_ola_roja", 78, 26, 26, 26, 72},
    {"ob_fondo_puzzle", 79, 27, 21, 23, 73},
    {"ob_fondo_rojazul", 80, 28, 27, 27, 74},
    {"ob_fondo_moraverde", 81, 29, 4, 28, 75},
    {"ob_fondo_verdarillo", 82, 30, 23, 29, 76},
    {"ob_fondo_morazul", 83, 31, 8, 8, 77},
    {"ob_fondo_blanrojo", 84, 32, 26, 15, 78},
    {"ob_fondo_amamora", 85, 33, 21, 29, 79},
    {"ob_fondo_glacister", 86, 34, 28, 30, 80},
    {"ob_fondo_caterre", 87, 35, 29, 31, 81},
    {"ob_fondo_musignis", 88, 36, 31, 33, 82},
    {"ob_fondo_noctaer", 89, 37, 30, 32, 83},
    {"ob_fondo_tenebape", 90, 38, 32, 34, 84},
    {"ob_fondo_aquicem", 91, 39, 33, 35, 85},
    {"ob_fondo_zezorav", 92, 40, 34, 36, 86},
    {"ob_fondo_fresco", 93, 41, 36, 38, 88},
    {"ob_fondo_nieve", 94, 42, 37, 39, 89},
    {"ob_fondo_especial", 95, 43, 38, 40, 90},
    {"ob_fondo_melon", 96, 44, 39, 41, 91},
    {"ob_fondo_cielo", 97, 9, 6, 28, 92},
    {"ob_fondo_halloween", 98, 45, 40, 42, 93},
    {"ob_fondo_circular", 99, 3, 41, 44, 95},
}};
}  // namespace

// Exposes the theme rows as a view over static storage, so nothing is copied and the span stays
// valid while the program runs. A theme's id is its row index, so inserting or moving a row
// renumbers the themes after it. The routine number cannot be computed from the id throughout: it
// is id + 53 from row 5 on, but rows 1 to 4 hold 57, 54, 56 and 55. Backgrounds are not unique
// keys either, as rows 9 and 44 both use 9. Row 12 reads as routine 65, background 12, lower layer
// 29, header 39, item 44. Indexing the span does not check the range.
std::span<const FilaTema> theme_table() { return filas; }

}  // namespace qm::data
