// The player's settings (ConfigUsuario) and their file "config/userconfig".
#pragma once
#include "save/save_state.hpp"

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

/// Writes the seven settings, one base64 line each.
void guardar_config(Archivos& a, const ConfigUsuario& c);
/// Reads the earlier release's settings file when there is one (then deletes it and writes the current file,
/// keeping its zone in a.estado.qzone_legado), else the current file; a missing line or file keeps the values.
void cargar_config(Archivos& a, ConfigUsuario& c);

}  // namespace qm
