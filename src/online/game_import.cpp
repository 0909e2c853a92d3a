// Checking, writing and loading an imported game.
#include "online/game_import.hpp"

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "platform/settings.hpp"
#include "save/album_file.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"

namespace qm {

namespace {

constexpr const char* kIncubadora[] = {"user/incubator", "user/incubator_bk"};
constexpr const char* kCuidadores[] = {"user/keepers", "user/keepers_bk"};
constexpr const char* kConfig = "config/userconfig";

std::optional<std::string> texto(const nlohmann::json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool solo_digitos(const std::string& s) {
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// The album file from the exported map: the kind count, one line per digit, the check line.
std::optional<std::string> texto_album(const std::string& decodificado) {
  auto m = nlohmann::json::parse(decodificado, nullptr, false);
  if (m.is_discarded() || !m.is_object()) return std::nullopt;
  auto cantidad = numero_respuesta(m, "monster_amount");
  auto datos = texto(m, "album_data");
  auto codigo = texto(m, "sec_album_code");
  if (!cantidad || !datos || !codigo || !solo_digitos(*datos)) return std::nullopt;
  std::string out = qx_texto(*cantidad) + "\n";
  for (char ch : *datos) {
    out += ch;
    out += '\n';
  }
  return out + *codigo + "\n";
}

}  // namespace

std::optional<PartidaImportada> leer_importacion(Game& game, const nlohmann::json& r) {
  auto game_data = texto(r, "game_data");
  auto incubator = texto(r, "incubator_data");
  auto keepers = texto(r, "keepers_data");
  auto messages = texto(r, "messages_data");
  auto config = texto(r, "config_data");
  auto morvelary = texto(r, "morvelary_data");
  if (!game_data || !incubator || !keepers || !messages || !config || !morvelary || morvelary->empty())
    return std::nullopt;

  // Checks run on scratch state: nothing of the game changes until every file has passed.
  EstadoGuardado estado;
  Archivos a{game.save, game.settings, estado};
  PartidaImportada p;
  auto IDR = comprobar_datos(game, *game_data);
  if (!IDR) return std::nullopt;
  p.gamedata = *game_data;
  // An empty text is a file the exporting device did not have: it is written empty, and reads as empty.
  if (!incubator->empty() && !leer_huevos(a, *incubator, *IDR)) return std::nullopt;
  if (!keepers->empty() && !leer_crias(a, *keepers, *IDR)) return std::nullopt;
  if (!messages->empty()) {
    BuzonMensajes b;
    if (!qx_messages_map_load_text(a, b, *IDR, *messages)) return std::nullopt;
  }
  p.incubator = *incubator;
  p.keepers = *keepers;
  p.messages = *messages;
  auto digitos = base64_decode(*config);
  if (!digitos || !solo_digitos(*digitos)) return std::nullopt;
  if (!digitos->empty()) {
    std::string lineas;
    for (char ch : *digitos) lineas += base64_linea(std::string(1, ch));
    p.config = lineas;
  }
  auto mapa = base64_decode(*morvelary);
  if (!mapa) return std::nullopt;
  auto album = texto_album(*mapa);
  if (!album || !comprobar_bbdd(a, *album)) return std::nullopt;
  p.album = *album;
  return p;
}

void escribir_importacion(Game& game, Album& album, const PartidaImportada& p) {
  Globals& g = game.g;
  platform::SaveArea& save = game.save;
  {
    // The whole imported game, or after a kill none of it: never its game data beside this device's eggs.
    platform::SaveArea::Transaction tx(save);
    qx_save(save, kDatosFile, p.gamedata);
    qx_save(save, kDatosBkFile, p.gamedata);
    for (const char* f : kIncubadora) qx_save(save, f, p.incubator);
    for (const char* f : kCuidadores) qx_save(save, f, p.keepers);
    qx_save(save, kMensajesFile, p.messages);
    if (p.config) qx_save(save, kConfig, *p.config);
    qx_save(save, kAlbumFile, p.album);
  }

  cargar_datos(game, album);
  // The time between the export and the import is not lived by the creatures.
  g.pantalla.bloqueo_t = 1;
  actualizar(game, 0);
  g.pantalla.bloqueo_t = 0;
  guardar_datos(game);
  Archivos a = archivos(game);
  cargar_config(a, g.config);
  cargar_huevos(a, g.huevera, g.ficha.IDR);
}

}  // namespace qm
