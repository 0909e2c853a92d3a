// Writing, checking and dropping the record of a creature sent online.
#include "save/pending_send.hpp"

#include <cmath>
#include <type_traits>

#include "creature/species.hpp"
#include "platform/checked_number.hpp"
#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"

namespace qm {

namespace {

// The record holds one creature's slot: it shares the game data's seal.
constexpr const char* kSal = "salt.gamedata";
constexpr const char* kRescatador = "rescuer_id";
// A record is a single line: its two names at their longest (each character up to six bytes once written, and
// a third more in base64) beside a few numbers. Anything far longer is not one of ours and is not decoded.
constexpr std::size_t kLargoMaximo = 32 * kLargoTexto;

// Only a hatched, living creature of a kind and stage the game has ever leaves for the service.
bool puede_viajar(const FichaMascota& m) {
  bool finitos = true;
  FichaMascota::visitar(m, [&](const char*, const auto& v) {
    if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::string>) finitos = finitos && std::isfinite(v);
  });
  if (!finitos || m.muerto != 0) return false;
  if (m.tipo != std::floor(m.tipo) || m.tipo < 0 || m.tipo >= monstruos) return false;
  const int etapas = datos_especie(platform::to_int(m.tipo, 0, monstruos - 1)).stages_r;
  return m.nivel == std::floor(m.nivel) && m.nivel >= 1 && m.nivel < etapas;
}

}  // namespace

std::string escribir_envio(Archivos& a, const FichaMascota& m, double IDR) {
  std::string code;
  nlohmann::json map = nlohmann::json::object();
  FichaMascota::visitar(m, [&](const char* clave, const auto& v) { qx_map_add(map, code, clave, v); });
  qx_map_add(map, code, kRescatador, IDR);
  qx_map_seal(map, code, a.settings.get(kSal));
  return qx_map_encode(map);
}

void guardar_envio(Archivos& a, const FichaMascota& m, double IDR) {
  qx_save(a.save, kEnvioFile, escribir_envio(a, m, IDR));
}

std::optional<FichaMascota> leer_envio(Archivos& a, std::string_view text, double IDR) {
  if (text.size() > kLargoMaximo) return std::nullopt;
  auto map = qx_map_decode(text);
  if (!map) return std::nullopt;
  std::string code;
  FichaMascota m;
  bool completo = true;
  FichaMascota::visitar(m, [&](const char* clave, auto& v) {
    completo = completo && map->contains(clave);
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
      v = acotar_texto(qx_map_load_string(*map, code, clave));
    else
      v = qx_map_load_real(*map, code, clave);
  });
  if (!completo || !map->contains(kRescatador) || qx_map_load_real(*map, code, kRescatador) != IDR) return std::nullopt;
  if (!qx_map_check(*map, code, a.settings.get(kSal)) || !puede_viajar(m)) return std::nullopt;
  return m;
}

std::optional<FichaMascota> cargar_envio(Archivos& a, double IDR) {
  auto text = a.save.read(kEnvioFile);
  if (!text) return std::nullopt;
  auto m = leer_envio(a, *text, IDR);
  if (m) return m;
  platform::SaveArea::Transaction tx(a.save);
  apartar_rechazado(a.save, kEnvioFile);
  a.save.remove(kEnvioFile);
  return std::nullopt;
}

void borrar_envio(platform::SaveArea& save) { save.remove(kEnvioFile); }

}  // namespace qm
