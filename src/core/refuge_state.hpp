// EstadoRefugio: the refuge-wide state that outlives one refuge entry (petting counter, the last slide's
// overshoot, the first-entry flag of this run, the new-kind greeting flag).
#pragma once

namespace qm {

struct EstadoRefugio {
  /// Petting strokes, counted modulo 40.
  int rascando = 0;
  /// The overshoot taken back at the last carousel slide step.
  double factor_rf = 0;
  /// The game's `____iniciado`: 0 until the first refuge entry since the splash (fade-in, message store).
  int iniciado_sesion = 0;
  /// 1 = no new-kind greeting pending for the naming pads.
  int ya_lotengo = 1;

  bool operator==(const EstadoRefugio&) const = default;
};

}  // namespace qm
