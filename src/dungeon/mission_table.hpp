// carga_misiones: the twenty adventures played in hand-built rooms (ten missions, the Final Rescue, nine dragons),
// one row each, in the current language.
#pragma once
#include <array>
#include <string>

namespace qm {

struct Globals;

struct TablaMisiones {
  static constexpr int filas = 20;
  /// The Final Rescue's row; the dragons follow it.
  static constexpr int fila_final = 10;
  /// Row r is mission r + 1.
  std::array<int, filas> nvmin{};
  std::array<std::string, filas> descmi;
  /// Three lines joined by "#": Normal, Silver, Gold (the Final Rescue's is one line).
  std::array<std::string, filas> recompensas;
  std::array<std::string, filas> pista1;
  std::array<std::string, filas> pista2;
  /// The room the mission starts in.
  std::array<std::string, filas> rmision;
  /// By row and tier (0 Normal, 1 Silver, 2 Gold): id, kind (0 item, 1 coins, 2 egg), amount.
  std::array<std::array<double, 3>, filas> rec_n{};
  std::array<std::array<double, 3>, filas> rec_tipo{};
  std::array<std::array<double, 3>, filas> rec_cantidad{};
};

/// The table in the language of qlang, with the Final Rescue's text and Gold egg as the zone and its egg stand.
TablaMisiones carga_misiones(const Globals& g);

}  // namespace qm
