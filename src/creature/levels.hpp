// Level-ups: the stat growth of one level and the EXP needed for the next.
#pragma once

namespace platform {
class Random;
}

namespace qm {

struct FichaMascota;
struct Globals;

/// The gains a level-up actually applied (after the 999 caps).
struct GananciasNivel {
  double factor_hp = 0, factor_at = 0, factor_def = 0, factor_vel = 0;
};

/// Raises the creature one level: grows maximum HP (and HP by as much), attack, defence and speed from its kind's
/// base values and its happiness, and sets the EXP needed for the next level. At level 100 nothing changes and the
/// gains are 0. Saves nothing.
GananciasNivel subir_nivel(FichaMascota& m, platform::Random& rnd);
/// The same for refuge slot `slot`.
GananciasNivel subir_nivel(Globals& g, int slot, platform::Random& rnd);

/// The gain of one stat of base value `base` on reaching level L, before the bonus from happiness.
double crecimiento_base(double base, double L);
/// EXP still needed after reaching level L.
double exp_necesaria(double L);

}  // namespace qm
