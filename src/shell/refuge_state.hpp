// EstadoRefugio: the refuge-wide state that outlives one refuge entry (info panel offset, petting counter, the
// feeding hint, the first-entry flags).
#pragma once

namespace qm {

struct EstadoRefugio {
  /// The info panel's offset: 0 closed, 24 and 48 while sliding, 72 open.
  double desplazamiento = 0;
  /// Petting strokes, counted modulo 40.
  int rascando = 0;
  /// The overshoot taken back at the last carousel slide step.
  double factor_rf = 0;
  /// The feeding hint: the inventory button blinks until the inventory opens.
  int parp_c = 0;
  /// 0 until the first refuge entry since the loader ran (the texture flush starts with the second).
  int iniciado = 0;
  /// The game's `____iniciado`: 0 until the first refuge entry since the splash (fade-in, message store).
  int iniciado_sesion = 0;
  /// 1 = no new-kind greeting pending for the naming pads.
  int ya_lotengo = 1;

  bool operator==(const EstadoRefugio&) const = default;
};

}  // namespace qm
