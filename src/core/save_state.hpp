// EstadoGuardado, the save layer's shared state: the hash input and the album totals.
#pragma once
#include <string>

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

}  // namespace qm
