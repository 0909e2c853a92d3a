// FichaRescatador: the player's own figures, saved with the game data.
#pragma once
#include <array>
#include <string>

#include "core/creature_kinds.hpp"

namespace qm {

struct FichaRescatador {
  /// 2-8 letters A-Z; "_" until the first run gives a name.
  std::string rescatador = "_";
  /// Local rescuer number, 10000 to 10009999: drawn at start-up, then fixed by the first save.
  double IDR = 0;
  double monedero = 520;  // 0 to 999999999
  double total_obtained_coins = 520;
  double rescates = 0;
  double muertes = 0;
  /// Best rescuer grade 1-7; 0 none yet.
  double bestRanked = 0;
  double battle_victories = 0, battle_defeated = 0, battle_run = 0;
  double recordCombo = 0;
  /// Not saved: 0 at start-up and at a day change.
  double todayRecordCombo = 0;
  double totalDiamonds = 0;
  /// Highest kind index seen, -1 none.
  double maxVistos = -1;
  std::array<double, monstruos> visto{};
  /// Highest stage each kind has reached.
  std::array<double, monstruos> maxiEvo = [] {
    std::array<double, monstruos> a{};
    a.fill(1);
    return a;
  }();
  double insurances = 0;
  /// 1 while the notice of a spent insurance is still to be shown.
  double aviso_seguro = 0;
  /// 1 once any local notice has been queued.
  double avisos = 0;
  /// Minutes: the last care update.
  double ultima_sesion = 0;
  /// 0 Harmonic Meadow, 1 Sidereal Peak, 2 Corpuscular Forest; fixed by the first run.
  double qzone = 0;

  bool operator==(const FichaRescatador&) const = default;
};

}  // namespace qm
