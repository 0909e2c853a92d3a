// EstadoLogros: the achievements and leaderboards as the game knows them (platform ids, got flags, catch-ups).
#pragma once
#include <array>
#include <string>

namespace qm {

struct EstadoLogros {
  static constexpr int max_logros = 64;
  static constexpr int max_marcadores = 16;
  int qx_achievements_total = max_logros;
  /// The running system's ids, filled at start-up.
  std::array<std::string, max_logros> qx_achievements_ID{};
  std::array<std::string, max_marcadores> qx_leaderboard_ID{};
  /// Posted (or reported at 100 percent); never posted again once set.
  std::array<double, max_logros> qx_achievements_got{};
  /// Time code MMDDhhmmss of the last post; not saved.
  double qx_achievements_last_update = 0;
  /// The two one-time leaderboard catch-ups are done.
  double LeadBAdapter = 0;
  double LeadBAdapter2 = 0;

  bool operator==(const EstadoLogros&) const = default;
};

}  // namespace qm
