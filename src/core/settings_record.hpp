// ConfigUsuario, the player's settings.
#pragma once

namespace qm {

struct ConfigUsuario {
  double musica = 1;
  double FX = 1;
  /// 1 two-handed map controls, 0 one-handed.
  double qcontrol = 1;
  /// 0 Spanish, anything else English.
  double qlang = 0;
  double avisosEnabled = 0;
  double VirnakEnabled = 0;
  double config_social_account_enabled = 1;
};

}  // namespace qm
