// carga_misiones: the mission table in the current language, as the hub keeps it while it is open.
#pragma once
#include <array>
#include <string>

namespace qm {

struct Globals;

/// One mission's rewards: tiers 0 Normal, 1 Silver, 2 Gold.
struct PremioMision {
  std::array<double, 3> rec_n{};
  /// 0 item, 1 coins, 2 egg.
  std::array<double, 3> rec_tipo{};
  std::array<double, 3> rec_cantidad{};
};

struct TablaMisiones {
  static constexpr int filas = 20;
  std::array<int, filas> nvmin{};
  std::array<std::string, filas> descmi, recompensas, pista1, pista2, rmision;
  std::array<PremioMision, filas> premio{};
};

/// Rows 0-19 in the language qlang, with the Final Rescue's Gold egg for the zone and its reward text by whether
/// its egg was received.
TablaMisiones carga_misiones(const Globals& g);

}  // namespace qm
