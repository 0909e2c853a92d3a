// The nine elements in index order, with their Spanish and English names.
#include "data/element_table.hpp"

#include <array>

namespace qm::data {

namespace {
constexpr std::array<FilaElemento, 9> filas{{
    {"AGU", "Agua", "Water"},
    {"FUE", "Fuego", "Fire"},
    {"VIE", "Viento", "Air"},
    {"TIE", "Tierra", "Earth"},
    {"LUZ", "Luz", "Light"},
    {"OSC", "Oscuridad", "Darkness"},
    {"ALM", "Alma", "Soul"},
    {"COS", "Cosmos", "Cosmic"},
    {"MAT", "Materia", "Matter"},
}};
}  // namespace

const FilaElemento elemento_desconocido{"", "?????", "?????"};

std::span<const FilaElemento> element_table() { return filas; }

}  // namespace qm::data
