// Building the export and giving the game up.
#include "online/game_export.hpp"

#include <algorithm>

#include "core/game.hpp"
#include "creature/species.hpp"
#include "platform/settings.hpp"
#include "save/album_file.hpp"
#include "save/backups.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"
#include "shell/startup_screens.hpp"

namespace qm {

namespace {
// The importer writes to these same three paths, so a rename has to be made on both sides.
constexpr const char* kIncubadora = "user/incubator";
constexpr const char* kCuidadores = "user/keepers";
constexpr const char* kConfig = "config/userconfig";
}  // namespace

// Line ends are dropped, and the importer makes one line of each character. A setting therefore
// has to be a single digit to come back in its own place.
std::string config_data(Archivos& a) {
  auto text = a.save.read(kConfig);
  if (!text) return "";
  std::string out;
  LectorBase64 in(*text);
  // A line that is no number keeps its place as 0, so the settings after it stay where they are.
  while (in.quedan() > 0) out += qx_texto(in.numero());
  return out;
}

// A kind with three forms, the first and last of them marked 1, gives "3101". The count in front
// tells a reader how many flags follow, so the clamp has to bound both the written count and the
// loop.
std::string album_data(const Album& album) {
  std::string out;
  for (int g = 0; g < monstruos; ++g) {
    const int formas = std::clamp(album.bd_max[static_cast<std::size_t>(g)], 0, kMaxFormas);
    out += std::to_string(formas);
    for (int f = 0; f < formas; ++f)
      out += album.bd_[static_cast<std::size_t>(g)][static_cast<std::size_t>(f)] == 1 ? '1' : '0';
  }
  return out;
}

std::string sec_album_code(Archivos& a, std::string_view album_digits) {
  // The kind count goes in front of the digits, so the same digits under another number of kinds
  // give another check line.
  return qx_hash(std::to_string(monstruos) + std::string(album_digits), a.settings.get("salt.album"));
}

std::string primera_linea_json(Archivos& a, std::string_view path) {
  auto text = a.save.read(path);
  if (!text) return "";
  // A first line that does not decode gives "" too, the same as a file that cannot be read.
  return base64_decode(primera_linea(*text)).value_or("");
}

nlohmann::ordered_json campos_exportacion(Game& game, Album& album, const std::string& export_key) {
  Globals& g = game.g;
  Archivos a = archivos(game);
  // The replace handler puts a substitute character where a text is not valid UTF-8; the default
  // handler would throw and end the export.
  const std::string game_data =
      qx_saving_map_create(game).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  construir_bbdd(album, g.guardado);
  cargar_bbdd(a, album);
  const std::string digitos = album_data(album);
  // The album map travels as text inside a text field, so it is dumped on its own before it joins
  // the outer object.
  nlohmann::ordered_json morvelary = {
      {"monster_amount", monstruos}, {"album_data", digitos}, {"sec_album_code", sec_album_code(a, digitos)}};
  return {{"rescuer_id", g.cuenta.id_code},
          {"game_data", game_data},
          {"incubator_data", primera_linea_json(a, kIncubadora)},
          {"keepers_data", primera_linea_json(a, kCuidadores)},
          {"messages_data", primera_linea_json(a, kMensajesFile)},
          {"config_data", config_data(a)},
          {"morvelary_data", morvelary.dump()},
          {"export_key", export_key}};
}

std::string texto_recordatorio(double id_code, std::string_view export_key) {
  return base64_encode(parte_entera(id_code)) + "\n" + base64_encode(export_key);
}

void ceder_partida(Game& game) {
  Globals& g = game.g;
  // The reminder is written before anything is deleted. It takes the key from arranque, which must
  // already hold the one exported.
  game.save.write(kKeyReminder, texto_recordatorio(g.cuenta.id_code, g.arranque.export_key_));
  // Switched off ahead of the deletion, so that a save that heeds the flag cannot put the folders
  // back.
  g.control.SavingEnabledBK_ = 0;
  for (const char* carpeta : kCarpetasPartida) game.save.remove_folder(carpeta);
  if (game.device.os == platform::Os::Android && game.external.folder_exists("/sdcard/"))
    for (const char* f : archivos_copia()) file_bk_del(game, f);
}

}  // namespace qm
