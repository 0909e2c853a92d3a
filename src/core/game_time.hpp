// TiempoJuego: the current minute as last read from the clock by the care update or a tick.
#pragma once

namespace qm {

struct TiempoJuego {
  /// Whole minutes since 1899-12-30 00:00 local time; saved as "saving_time".
  double hora_actual = 0;

  bool operator==(const TiempoJuego&) const = default;
};

}  // namespace qm
