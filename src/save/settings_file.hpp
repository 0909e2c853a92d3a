// The player's settings (ConfigUsuario) and their file "config/userconfig".
#pragma once
#include "core/settings_record.hpp"
#include "save/save_state.hpp"

namespace qm {

/// Writes the seven settings, one base64 line each.
void guardar_config(Archivos& a, const ConfigUsuario& c);
/// Reads the earlier release's settings file when there is one (then deletes it and writes the current file,
/// keeping its zone in a.estado.qzone_legado), else the current file; a missing line or file keeps the values.
void cargar_config(Archivos& a, ConfigUsuario& c);

}  // namespace qm
