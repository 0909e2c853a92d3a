// The panel and run-menu titles.
#include "data/screen_titles.hpp"

namespace qm::data {

// Serves the panel titles from one shared table, filled by position across both rows: the fifth
// entry, "Veilport", is buzon.
const TitulosPantalla& screen_titles() {
  static const TitulosPantalla t{
      {"Inventario", "Inventory"}, {"Juego", "Game"},   {"Tienda", "Shop"},    {"Perfil", "Profile"},
      {"Veilport", "Veilport"},    {"Pausa", "Pause"},  {"Salir", "Exit"},     {"Seguir", "Continue"},
  };
  return t;
}

}  // namespace qm::data
