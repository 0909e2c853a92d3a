// The item action protocol and the table of action routines by number (14-52; 53-99 are the theme routines).
#pragma once
#include <string>

namespace qm {

class Game;

/// The result an action leaves on its caller: the title and the body shown on the result page.
struct UsoObjeto {
  std::string usa_cab;
  std::string usa_txt;
};

/// An item action. For an item of type 0 or 2 `arg` is the inventory slot of the unit used, for an artifact 1
/// switches it on and 0 off. It acts on the acting creature, removes the unit itself when it takes effect, plays
/// the refusal sound when it refuses, writes its texts on `uso` and saves nothing.
using AccionObjeto = void (*)(Game& game, int arg, UsoObjeto& uso);

/// Action numbers the callers test.
inline constexpr int kAccionPiensoS = 14;
inline constexpr int kAccionMedicina = 21;
inline constexpr int kAccionBuscaHuevos = 28;
inline constexpr int kAccionBuscaObjetos = 30;
inline constexpr int kAccionTarjetaNombre = 45;

/// The routine of an action number, or null when no routine has that number.
AccionObjeto accion_objeto(int numero);
/// Runs the routine of `numero`; false (nothing run) when there is none.
bool ejecutar_accion(Game& game, int numero, int arg, UsoObjeto& uso);

}  // namespace qm
