// The save layer's shared state (hash input, album totals) and what every file routine reaches.
#pragma once
#include <string>
#include "core/save_state.hpp"

namespace platform {
class SaveArea;
class Settings;
}  // namespace platform

namespace qm {

/// The save area, the built-in salts and the shared save state, as every file routine needs them.
struct Archivos {
  platform::SaveArea& save;
  const platform::Settings& settings;
  EstadoGuardado& estado;
};

}  // namespace qm
