// Equipamiento: the artifacts switched on.
#pragma once

namespace qm {

struct Equipamiento {
  double repartir = 0;  // shared battle EXP
  double capa = 0;      // cape
  /// Happiness aura: every time-based change of happiness in the care update is 1.5 times as large.
  double aura = 0;
  double trimo = 0;  // finder

  bool operator==(const Equipamiento&) const = default;
};

}  // namespace qm
