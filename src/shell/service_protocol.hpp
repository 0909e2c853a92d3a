// The envelope of every order to the online service and the check of its reply.
#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/service_orders.hpp"
#include "platform/device.hpp"

namespace platform {
struct HttpEvent;
class Random;
class Settings;
}  // namespace platform

namespace qm {

class Game;
using data::Orden;

/// The endpoint's path under the service host.
inline constexpr std::string_view kRutaServicio = "/srvs/quillmora";
/// The game's code in every reply.
inline constexpr std::string_view kGidJuego = "QX";

/// The game's version as one number: 29907 (2.99.7), 50000 on the Windows build (5.0.0).
int version_servicio(platform::Os os);
/// The service host of the settings followed by the endpoint's path.
std::string url_servicio(const platform::Settings& settings);

/// A fresh nonce for "test": the SHA-1 of the decimal text of a whole number drawn from 10000 to 10009999.
std::string nonce_orden(platform::Random& random);
/// A whole number as it enters a hash: plain decimal digits.
std::string parte_entera(double v);
/// "hashcode": the lower-case hex SHA-1 of the parts written one after another.
std::string hash_orden(const std::vector<std::string>& partes);

/// The request body: "order=" + the words joined by "+" + "&data=" + base64 of the JSON map. The map is
/// "version", then the caller's fields, then "hashcode" from the parts when the order has one.
std::string cuerpo_orden(Orden orden, const nlohmann::ordered_json& campos, int version,
                         const std::vector<std::string>& partes_hash);

/// Posts an order to the service and returns its request id. The caller keeps the id and, for a screen,
/// sets its `final` to 0 and arms its time-out (plazo_frames) in the same step.
std::int64_t enviar_orden(Game& game, Orden orden, const nlohmann::ordered_json& campos,
                          const std::vector<std::string>& partes_hash);

/// A screen's time-out for the order in frames (seconds × frame rate); 0 when the order has none.
int plazo_frames(Orden orden, int room_speed);

/// The reply map when the notice is valid: a finished transfer whose body is base64 of a JSON object
/// holding "gid" equal to "QX", "status" and every required key. Nothing otherwise, including for a
/// transfer still running or failed.
std::optional<nlohmann::json> leer_respuesta(const platform::HttpEvent& e,
                                             std::initializer_list<const char*> required_keys = {});
/// The reply's "status" as a text ("" when it is not a text).
std::string estado_respuesta(const nlohmann::json& respuesta);
/// A number of the reply that may come as a JSON number or as its decimal text; nothing otherwise.
std::optional<double> numero_respuesta(const nlohmann::json& respuesta, std::string_view key);

}  // namespace qm
