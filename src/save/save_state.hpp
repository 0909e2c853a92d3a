// The save layer's shared state (hash input, album totals) and what every file routine reaches.
#pragma once
#include <string>

namespace platform {
class SaveArea;
class Settings;
}  // namespace platform

namespace qm {

struct EstadoGuardado {
  /// The hash input of the map-form file being written or read.
  std::string secureSaveCode;
  /// Forms of all kinds (counted by construir_bbdd).
  int maxFormasE = 0;
  /// Forms seen (counted by cargar_bbdd, raised when a holder marks a new form).
  int totalFormas = 0;
  /// The zone of a settings file of an earlier release, -1 none; the start-up loader hands it to the game data.
  double qzone_legado = -1;
};

/// The save area, the built-in salts and the shared save state, as every file routine needs them.
struct Archivos {
  platform::SaveArea& save;
  const platform::Settings& settings;
  EstadoGuardado& estado;
};

}  // namespace qm
