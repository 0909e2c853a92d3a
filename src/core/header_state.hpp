// EstadoCabecera: what the header clock shares with every screen (the blink phase of the hints).
#pragma once

namespace qm {

struct EstadoCabecera {
  /// The blink phase 0/1, flipped by the header every half second; hints draw at (1 + 2·hqver) / 3.
  int hqver = 1;

  bool operator==(const EstadoCabecera&) const = default;
};

}  // namespace qm
