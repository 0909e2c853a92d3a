// EstadoAventura: the accumulators of one run; never saved.
#pragma once

namespace qm {

struct EstadoAventura {
  double mon_ac = 0;       // coins picked up
  double hue_ac = 0;       // eggs picked up
  double regalos = 0;      // items picked up
  double tarjSenUsos = 0;  // floors left under the decoy card, 0-3
  double pisoS = 0;        // the chance of a secret floor

  bool operator==(const EstadoAventura&) const = default;
};

}  // namespace qm
