// FichaHuevo, one egg kept in the incubator, and Huevera, the incubator (oldest first).
#pragma once
#include <array>
#include <string>

namespace qm {

struct FichaHuevo {
  double mfelicidad = 0;
  double mhambre = 0;
  double msucio = 0;
  double mcansancio = 0;
  double msalud = 0;
  double mtipo = 0;
  double mmaxHP = 0;
  double mHP = 0;
  double mexpe = 0;
  double mataque = 0;
  double mdefensa = 0;
  double mvelocidad = 0;
  double mfrot = 0;
  double mhora_conseguido = 0;
  std::string mmas_idr;
  double mmas_idrn = 0;
  double maz_piso = 0;
  /// The day's dungeon element where it was found, or "MIS" for a mission or tower reward.
  std::string maz_el;

  bool operator==(const FichaHuevo&) const = default;
};

constexpr int kMaxHuevos = 48;

struct Huevera {
  int huevera_n = 0;
  std::array<FichaHuevo, kMaxHuevos> huevos{};
};

}  // namespace qm
