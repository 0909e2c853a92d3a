// The main save of earlier releases ("savedpets", "savedpetsbk"): its reader, checked line by line, and the
// marker files that went with it.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "creature/creature_record.hpp"

namespace platform {
class SaveArea;
}

namespace qm {

class Game;

/// Markers beside it (its files' logical names are in gamedata_file.hpp): the stored times stay in force; the
/// first-dungeon egg was placed; the dungeon and mission explanations were shown.
inline constexpr const char* kMarcaTiempos = "nverda_";
inline constexpr const char* kMarcaHuevoInicial = "huevoinicial";
inline constexpr const char* kMarcaDungeon = "AV_Dungeon";
inline constexpr const char* kMarcaMisiones = "AV_Misiones";

/// What an earlier release's main save holds, read whole before anything of it reaches the game.
struct PartidaLegacy {
  /// The later variant (a marker line first, the pills of each creature).
  bool con_pastillas = false;
  std::string rescatador;
  double ultima_sesion = 0;
  int mascotas = 0;
  std::array<FichaMascota, Refugio::max_slots> slot{};
  double monedero = 0;
  double tema = 0;
  int n_objetos = 0;
  std::array<double, 48> objeto{};
  std::array<double, 48> cobjeto{};
  double muertes = 0;
  double rescates = 0;
  double maxMascotas = 3;
  double maxVistos = -1;
  /// Kinds stored; entries from there on keep their start values.
  int kinds = 0;
  std::array<double, 70> visto{};
  std::array<double, 70> maxiEvo{};
  double maxRecord = 0;
  double misiones_c = 0;
  int misiones = 0;
  std::array<double, 20> segunda{};
  int legendarios = 0;
  std::array<double, 6> legend{};
  double repartir = 0, capa = 0, aura = 0, trimo = 0;
  /// Lines a short file may lack.
  std::optional<double> avisos;
  std::optional<double> piso_torre;
  /// From the markers.
  double tutorial_hinicial = 0, tutorial_dungeon = 0, tutorial_misiones = 0;
};

/// Reads one file's text. `tiempos` is whether the marker "nverda_" exists; without it every stored time is
/// `ahora`. Nothing when the file is truncated, has lines left over, or holds a value that is not a number or
/// out of its bounds (a count past its record, a kind or stage the game does not have, an item id past the table).
std::optional<PartidaLegacy> leer_partida_legacy(std::string_view text, bool tiempos, double ahora);

/// Reads the file of a logical name into the game and sets the tutorial flags from their markers: 1 when it was
/// read, 0 when there is none or it is damaged (the game is then untouched). Deletes nothing.
int carga_legacy(Game& game, std::string_view logical);
/// After the converted game has been written and read back: deletes both old saves and their markers.
void borrar_partida_legacy(platform::SaveArea& save);

}  // namespace qm
