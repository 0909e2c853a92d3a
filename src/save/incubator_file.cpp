// Writing, loading and converting the incubator files.
#include "save/incubator_file.hpp"

#include <algorithm>
#include <cmath>

#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"

namespace qm {

using nlohmann::json;

namespace {
constexpr const char* kFiles[] = {"user/incubator", "user/incubator_bk"};

struct CopiaHuevos {
  Huevera huevera;
  /// The file held more eggs than the incubator: the first ones were kept.
  bool recortada = false;
};

std::optional<CopiaHuevos> leer_copia(Archivos& a, std::string_view text, double IDR) {
  auto map = qx_map_decode(text);
  if (!map) return std::nullopt;
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  std::string probe;
  if (!map->contains("rescuer_id") || qx_map_load_real(*map, probe, "rescuer_id") != IDR) return std::nullopt;

  CopiaHuevos out;
  Huevera& h = out.huevera;
  const CuentaLeida cuenta = qx_map_load_count(*map, code, "eggs_n", kMaxHuevos);
  out.recortada = cuenta.recortada;
  h.huevera_n = cuenta.tomadas;
  for (int n = 0; n < cuenta.guardadas; ++n) {
    // Eggs beyond the incubator's room enter the hash only.
    FichaHuevo sobrante;
    FichaHuevo& e = n < cuenta.tomadas ? h.huevos[static_cast<std::size_t>(n)] : sobrante;
    auto real = [&](const char* key) { return qx_map_load_real(*map, code, qx_key(key, n)); };
    e.mfelicidad = real("egg_happiness_");
    e.mhambre = real("egg_hunger_");
    e.msucio = real("egg_param1_");
    e.mcansancio = real("egg_energy_");
    e.msalud = real("egg_health_");
    e.mtipo = real("egg_kind_");
    e.mmaxHP = real("egg_maxHP_");
    e.mHP = real("egg_HP_");
    e.mexpe = real("egg_exp_");
    e.mataque = real("egg_atk_");
    e.mdefensa = real("egg_def_");
    e.mvelocidad = real("egg_agi_");
    e.mfrot = real("egg_rubbing_");
    e.mhora_conseguido = real("egg_gottime_");
    e.mmas_idr = acotar_nombre(qx_map_load_string(*map, code, qx_key("egg_rescuer_name_", n)));
    e.mmas_idrn = real("egg_rescuer_");
    e.maz_piso = real("egg_floor_");
    e.maz_el = lugar_huevo_codigo(real("egg_place_"));
  }
  qx_map_load_real(*map, code, "rescuer_id");
  if (!qx_map_check(*map, code, a.settings.get("salt.incubator"))) return std::nullopt;
  return out;
}
}  // namespace

std::optional<Huevera> leer_huevos(Archivos& a, std::string_view text, double IDR) {
  auto copia = leer_copia(a, text, IDR);
  if (!copia) return std::nullopt;
  return std::move(copia->huevera);
}

double lugar_huevo(const std::string& maz_el) {
  static const char* codes[] = {"FUE", "AGU", "LUZ", "OSC", "TIE"};
  for (int i = 0; i < 5; ++i)
    if (maz_el == codes[i]) return i;
  return 5;
}

std::string lugar_huevo_codigo(double n) {
  static const char* codes[] = {"FUE", "AGU", "LUZ", "OSC", "TIE"};
  for (int i = 0; i < 5; ++i)
    if (n == i) return codes[i];
  return "VIE";
}

void guardar_huevos(Archivos& a, const Huevera& h, double IDR) {
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  json map = json::object();
  int count = acotar_cuenta(h.huevera_n, kMaxHuevos);
  qx_map_add(map, code, "eggs_n", count);
  for (int n = 0; n < count; ++n) {
    const FichaHuevo& e = h.huevos[n];
    auto add = [&](const char* key, double v) { qx_map_add(map, code, qx_key(key, n), v); };
    add("egg_happiness_", e.mfelicidad);
    add("egg_hunger_", e.mhambre);
    add("egg_param1_", e.msucio);
    add("egg_energy_", e.mcansancio);
    add("egg_health_", e.msalud);
    add("egg_kind_", e.mtipo);
    add("egg_maxHP_", e.mmaxHP);
    add("egg_HP_", e.mHP);
    add("egg_exp_", e.mexpe);
    add("egg_atk_", e.mataque);
    add("egg_def_", e.mdefensa);
    add("egg_agi_", e.mvelocidad);
    add("egg_rubbing_", e.mfrot);
    add("egg_gottime_", e.mhora_conseguido);
    qx_map_add(map, code, qx_key("egg_rescuer_name_", n), e.mmas_idr);
    add("egg_rescuer_", e.mmas_idrn);
    add("egg_floor_", e.maz_piso);
    add("egg_place_", lugar_huevo(e.maz_el));
  }
  qx_map_add(map, code, "rescuer_id", IDR);
  qx_map_seal(map, code, a.settings.get("salt.incubator"));
  std::string text = qx_map_encode(map);
  for (const char* f : kFiles) qx_save(a.save, f, text);
}

void cargar_huevos(Archivos& a, Huevera& h, double IDR) {
  for (const char* f : kFiles) {
    auto text = a.save.read(f);
    auto copia = text ? leer_copia(a, *text, IDR) : std::nullopt;
    if (!copia) continue;
    // The next save writes only what the incubator holds: the file as it was is kept aside first.
    if (copia->recortada) apartar_rechazado(a.save, f);
    h = std::move(copia->huevera);
    return;
  }
  h.huevera_n = 0;
  // Refused copies are kept aside before the next save replaces them.
  for (const char* f : kFiles)
    if (auto t = a.save.read(f); t && !t->empty()) apartar_rechazado(a.save, f);
}

void cargar_huevos_legacy(Archivos& a, Huevera& h) {
  auto in = file_open_r(a.save, kHuevosLegacy);
  if (!in) return;
  h.huevera_n = acotar_cuenta(in->numero(), kMaxHuevos);
  for (int n = 0; n < h.huevera_n; ++n) {
    FichaHuevo& e = h.huevos[n];
    e.mfelicidad = in->numero();
    e.mhambre = in->numero();
    e.msucio = in->numero();
    e.mcansancio = in->numero();
    e.msalud = in->numero();
    e.mtipo = in->numero();
    e.mmaxHP = in->numero();
    e.mHP = in->numero();
    e.mexpe = in->numero();
    e.mataque = in->numero();
    e.mdefensa = in->numero();
    e.mvelocidad = in->numero();
    e.mfrot = in->numero();
    e.mhora_conseguido = in->numero();
    e.mmas_idr = acotar_texto(in->texto());
    e.mmas_idrn = in->numero();
    e.maz_piso = in->numero();
    e.maz_el = lugar_huevo_codigo(in->numero());
  }
}

void convertir_huevos_legacy(Archivos& a, Huevera& h, double IDR) {
  if (!fil_exists(a.save, kHuevosLegacy)) {
    cargar_huevos(a, h, IDR);
    return;
  }
  cargar_huevos_legacy(a, h);
  guardar_huevos(a, h, IDR);
  // The old file goes only once the new pair reads back as written.
  auto text = a.save.read(kFiles[0]);
  auto leido = text ? leer_huevos(a, *text, IDR) : std::nullopt;
  if (leido && leido->huevera_n == h.huevera_n) fil_delete(a.save, kHuevosLegacy);
}

}  // namespace qm
