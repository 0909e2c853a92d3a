// The item action routines by number, as the item table's action column names them.
#include "items/item_actions.hpp"

#include <array>

#include "items/artifacts.hpp"
#include "items/care_items.hpp"
#include "items/run_items.hpp"

namespace qm {

namespace {

// Number of the routine in the first row. A row's index is its number less 14, so 39 rows reach
// number 52, and a row added or dropped in the middle would shift every later number onto the
// wrong routine.
constexpr int kPrimera = 14;

// Numbers 14 to 52; 42 is used by no item.
constexpr std::array<AccionObjeto, 39> acciones{
    ob_pienso_s,             // 14
    ob_gragea_HP,            // 15
    ob_gragea_ataque,        // 16
    ob_gragea_defensa,       // 17
    ob_gragea_velocidad,     // 18
    ob_pienso_m,             // 19
    ob_piensoL,              // 20
    ob_medicina,             // 21
    ob_fruta_energia,        // 22
    ob_pocima_s,             // 23
    ob_pocima_m,             // 24
    ob_pocima_L,             // 25
    ob_pocima_XL,            // 26
    ob_estrella_protection,  // 27
    ob_buscah,               // 28
    ob_buscas,               // 29
    ob_buscao,               // 30
    ob_vita,                 // 31
    ob_vitsa,                // 32
    ob_vitd,                 // 33
    ob_vitsd,                // 34
    ob_vitv,                 // 35
    ob_vitsv,                // 36
    ob_caramelo,             // 37
    ob_golosina,             // 38
    ob_test_felicidad,       // 39
    ob_dif_nv,               // 40
    ob_dif_felicidad,        // 41
    nullptr,                 // 42
    ob_pase,                 // 43
    ob_salvacion,            // 44
    ob_name_card,            // 45
    ob_rexp,                 // 46
    ob_detectorM,            // 47
    ob_amuletoS,             // 48
    ob_visorT,               // 49
    ob_auraF,                // 50
    ob_capaRey,              // 51
    ob_capaRefuerzo,         // 52
};

}  // namespace

// Number 14 gives index 0 and 52 gives index 38. A number outside the table gives null, and so
// does 42, whose row holds null to keep the later rows in place.
AccionObjeto accion_objeto(int numero) {
  const int i = numero - kPrimera;
  // The lower bound is tested before the cast to size_t, which would turn a negative index into a
  // huge one.
  if (i < 0 || i >= static_cast<int>(acciones.size())) return nullptr;
  return acciones[static_cast<std::size_t>(i)];
}

bool ejecutar_accion(Game& game, int numero, int arg, UsoObjeto& uso) {
  AccionObjeto a = accion_objeto(numero);
  // Covers both an out-of-range number and the empty row; uso is then left as the caller passed
  // it.
  if (!a) return false;
  a(game, arg, uso);
  return true;
}

}  // namespace qm
