// Building, posting and checking the orders of the online service.
#include "shell/service_protocol.hpp"

#include <cmath>
#include <limits>

#include "core/game.hpp"
#include "platform/http.hpp"
#include "platform/random.hpp"
#include "platform/settings.hpp"
#include "save/base64.hpp"
#include "save/secure_hash.hpp"

namespace qm {

namespace {

// Builds an order as a form body holding its words and a base64 JSON map, posts it, and unpacks
// the service's replies. Sending joins the host setting, the platform's version number and the
// order's table row, which decides whether a hash is added. Replies go through one check that
// yields either a whole JSON object or nothing, and the two small readers then take values from
// that object.
struct VersionJuego {
  int version, major, minor;
};
constexpr VersionJuego kVersionMovil{2, 99, 7};
constexpr VersionJuego kVersionWindows{5, 0, 0};

// Whole numbers held as reals go out as integers ("5", not "5.0").
void enteros(nlohmann::ordered_json& v) {
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Below 9.0e15 a double holds every whole number exactly, so the conversion loses nothing; 5.5
    // and larger values stay reals.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15) v = static_cast<std::int64_t>(d);
  } else if (v.is_structured()) {
    for (auto& item : v) enteros(item);
  }
}

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int version_servicio(platform::Os os) {
  const VersionJuego& v = os == platform::Os::Windows ? kVersionWindows : kVersionMovil;
  // Two decimal digits each for major and minor: 2, 99, 7 gives 20000 + 9900 + 7 = 29907. A part
  // of 100 or more would spill into the next.
  return v.version * 10000 + v.major * 100 + v.minor;
}

std::string url_servicio(const platform::Settings& settings) {
  std::string host = settings.get("service.host");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + std::string(kRutaServicio);
}

std::string nonce_orden(platform::Random& random) {
  return sha1_hex(std::to_string(random.range(10000, 10000 + 9999999)));
}

std::string parte_entera(double v) {
  // Infinity and NaN have no whole part to round, so they become "0". Halves round away from zero:
  // 2.5 gives "3".
  if (!std::isfinite(v)) return "0";
  return std::to_string(std::llround(v));
}

std::string hash_orden(const std::vector<std::string>& partes) {
  // The parts are joined in the given order with nothing between them, so "12" and "3" are hashed
  // as "123".
  std::string entrada;
  for (const auto& p : partes) entrada += p;
  return sha1_hex(entrada);
}

std::string cuerpo_orden(Orden orden, const nlohmann::ordered_json& campos, int version,
                         const std::vector<std::string>& partes_hash) {
  const data::FilaOrden& fila = data::fila_orden(orden);
  nlohmann::ordered_json mapa = nlohmann::ordered_json::object();
  // The map keeps insertion order: version first, then the caller's fields, then the hash. A
  // caller's own "version" or "hashcode" is skipped, so it cannot replace the values set here.
  mapa["version"] = version;
  if (campos.is_object())
    for (const auto& [k, v] : campos.items())
      if (k != "version" && k != "hashcode") mapa[k] = v;
  if (fila.con_hash) mapa["hashcode"] = hash_orden(partes_hash);
  // Runs once the map is complete, so nested fields are converted too.
  enteros(mapa);

  std::string palabras = fila.palabras;
  for (char& c : palabras)
    if (c == ' ') c = '+';
  // Invalid UTF-8 in a text becomes U+FFFD rather than stopping the order.
  std::string texto = mapa.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return "order=" + palabras + "&data=" + base64_encode(texto);
}

std::int64_t enviar_orden(Game& game, Orden orden, const nlohmann::ordered_json& campos,
                          const std::vector<std::string>& partes_hash) {
  return game.http().post(url_servicio(game.settings),
                          cuerpo_orden(orden, campos, version_servicio(game.device.os), partes_hash));
}

// A limit of 10 seconds at 60 frames a second gives 600 frames.
int plazo_frames(Orden orden, int room_speed) { return data::fila_orden(orden).plazo_s * room_speed; }

std::optional<nlohmann::json> leer_respuesta(const platform::HttpEvent& e,
                                             std::initializer_list<const char*> required_keys) {
  if (e.status != platform::HttpEvent::Status::Finished) return std::nullopt;
  std::string_view texto = e.body;
  while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
  auto bytes = base64_decode(texto);
  if (!bytes || bytes->empty()) return std::nullopt;
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // tests.
  auto mapa = nlohmann::json::parse(*bytes, nullptr, false);
  if (mapa.is_discarded() || !mapa.is_object()) return std::nullopt;
  auto gid = mapa.find("gid");
  // The type is tested before the read because get throws on a value that is not a string.
  if (gid == mapa.end() || !gid->is_string() || gid->get<std::string>() != kGidJuego) return std::nullopt;
  // Only presence is required here; a status that is not text later reads as an empty string.
  if (!mapa.contains("status")) return std::nullopt;
  for (const char* k : required_keys)
    if (!mapa.contains(k)) return std::nullopt;
  return mapa;
}

std::string estado_respuesta(const nlohmann::json& respuesta) {
  auto it = respuesta.find("status");
  return it != respuesta.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<double> numero_respuesta(const nlohmann::json& respuesta, std::string_view key) {
  auto it = respuesta.find(key);
  if (it == respuesta.end()) return std::nullopt;
  // Accepts a number sent either as a JSON number or as text; other types give no value.
  if (it->is_number()) {
    double d = it->get<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
  }
  if (it->is_string()) return qx_numero(it->get<std::string>());
  return std::nullopt;
}

}  // namespace qm
