// ProgresoAventura: the saved adventure progress (missions, final eggs, tower, best floor, legendary eggs).
#pragma once
#include <array>

namespace qm {

struct ProgresoAventura {
  static constexpr int max_misiones = 20;
  static constexpr int max_legendarios = 6;
  /// Missions completed, 0-20; they unlock in order.
  double misiones_c = 0;
  /// The number of missions.
  int misiones_t = max_misiones;
  /// Per mission: a silver or gold reward was won.
  std::array<double, max_misiones> segunda{};
  /// The Final Rescue's egg has been received.
  double final_mision_egg_got = 0;
  /// The egg of mission 19 has been received.
  double final_mision_egg_got_ultimate = 0;
  /// Best daily-dungeon floor ever.
  double maxRecord = 0;
  double secret_floors_found = 0;
  int legendarios = max_legendarios;
  /// Per legendary egg: it has been taken.
  std::array<double, max_legendarios> legend{};
  /// The next tower floor, 1-51.
  double piso_torre = 1;

  bool operator==(const ProgresoAventura&) const = default;
};

}  // namespace qm
