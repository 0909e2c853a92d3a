// ControlGuardado: the switches around saving the game data, and the flag of a game data that could not be read.
#pragma once

namespace qm {

struct ControlGuardado {
  /// 1 = saving allowed; a successful export sets it to 0 until the next start.
  int SavingEnabledBK_ = 1;
  /// 1 = no save in progress; held at 0 while the two copies are written.
  int file_av = 1;
  /// 1 = the external backup is switched off; saved as "bk_disabled".
  double deactivated_BK = 0;
  /// 1 while a request for the external-storage write permission awaits its answer; not saved.
  int perm_request = 0;
  /// 1 when neither copy of the game data passed its check at the last load: the game started afresh and the
  /// refuge's notice queue tells the player at its next entry, then clears it.
  int aviso_datos_danados = 0;

  bool operator==(const ControlGuardado&) const = default;
};

}  // namespace qm
