// VersionJuego: the game's version, shown as version.major.minor and sent with every online order.
#pragma once

namespace qm {

struct VersionJuego {
  double version = 2;
  double major = 99;
  double minor = 7;

  /// The number the online orders carry.
  double numero() const { return version * 10000 + major * 100 + minor; }
  bool operator==(const VersionJuego&) const = default;
};

}  // namespace qm
