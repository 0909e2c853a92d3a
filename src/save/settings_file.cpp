// Reading and writing the settings file, and the earlier release's settings file.
#include "save/settings_file.hpp"

#include "platform/save_area.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"

namespace qm {

namespace {
constexpr const char* kFile = "config/userconfig";
constexpr const char* kLegacy = "configt168";

// A line that is not a number leaves the setting as it was.
void leer(LectorBase64& in, double& field) {
  if (auto v = in.numero_opt()) field = *v;
}
}  // namespace

void guardar_config(Archivos& a, const ConfigUsuario& c) {
  std::string out;
  for (double v : {c.musica, c.FX, c.qcontrol, c.qlang, c.avisosEnabled, c.VirnakEnabled,
                   c.config_social_account_enabled})
    out += base64_linea(qx_texto(v));
  qx_save(a.save, kFile, out);
}

void cargar_config(Archivos& a, ConfigUsuario& c) {
  if (auto legacy = file_open_r(a.save, kLegacy)) {
    leer(*legacy, c.musica);
    leer(*legacy, c.FX);
    leer(*legacy, c.qcontrol);
    leer(*legacy, c.qlang);
    leer(*legacy, a.estado.qzone_legado);
    fil_delete(a.save, kLegacy);
    // The start-up loader sets its defaults and reads the settings again: the current file must carry them.
    guardar_config(a, c);
    return;
  }
  auto text = a.save.read(kFile);
  if (!text) return;
  LectorBase64 in(*text);
  for (double* f : {&c.musica, &c.FX, &c.qcontrol, &c.qlang, &c.avisosEnabled, &c.VirnakEnabled}) {
    if (in.quedan() == 0) return;
    leer(in, *f);
  }
  if (in.quedan() > 0) leer(in, c.config_social_account_enabled);
}

}  // namespace qm
