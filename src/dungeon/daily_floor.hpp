// The daily dungeon's floors: the day's element, the legendary-egg floors, the generator new_dungeon, and the
// pieces a floor is shown by.
#pragma once
#include <array>
#include <string>

#include "dungeon/floor_grid.hpp"
#include "dungeon/spawn_tables.hpp"
#include "platform/clock.hpp"
#include "save/floor_files.hpp"

namespace engine {
class Engine;
}

namespace qm {

class Game;
class CTRL_Dungeon;

/// The element of the day: entry (semilla + day + month + year) mod 6 of "AGU", "FUE", "VIE", "TIE", "LUZ", "OSC".
int indice_elemento_dia(double semilla, const platform::LocalTime& hoy);
std::string elemento_dia(double semilla, const platform::LocalTime& hoy);

/// The row 0-5 of the legendary-egg floors that floor `piso` makes with this progress (its flag still 0), or -1.
int fila_legendaria(double piso, double misiones_c, const std::array<double, 6>& legend);
/// The legendary egg's kind of a row.
int huevo_legendario(int fila);

/// What a floor is made from.
struct EntradaPiso {
  double piso = 1;
  double pisoS = 0;
  /// The finder artifact: 0 none, 1 Metal Detector, 2 Luck Amulet, 3 Thermal Visor.
  double trimo = 0;
  double suerte_r = 0;
  double misiones_c = 0;
  std::array<double, 6> legend{};
  double tarjSenUsos = 0;
  double tutorial_hinicial = 1;
  /// The secret-floor flag as it stands; generation only ever raises it.
  double enPisoS = 0;
  std::string dun_tipo = "VIE";
  EntradaReparto reparto;
};

/// One floor as the generator leaves it.
struct PisoGenerado {
  int aceptable_dungeon = 0;
  Cueva cueva;
  Casilla escalera, inicio;
  std::vector<PiezaPiso> monedas, monstruos, objetos, huevos;
  std::vector<RectMuro> muros;
  double enPisoS = 0, legendSeek = 0;
  double mon_creadas = 0, hue_creados = 0, obj_creados = 0, ene_creados = 0;
  double tarjSenUsos = 0, tutorial_hinicial = 1;
};

/// Carves and fills one floor. A cave of fewer than 24 cells is refused (aceptable_dungeon 0) and nothing
/// else is worked out.
PisoGenerado generar_piso(const EntradaPiso& in, platform::Random& rnd);

/// The floor generator on its controller: on an accepted floor it writes both floor files, stamps the day,
/// saves the game and creates the pieces; the controller calls it again while aceptable_dungeon is 0.
void new_dungeon(Game& game, CTRL_Dungeon& ctrl);

/// The pieces of a floor: its wall rectangles, stairs, coins, monsters, items, eggs and the frame.
void crear_piezas_piso(engine::Engine& e, const MapaPiso& mapa, const DatosPiso& datos);

}  // namespace qm
