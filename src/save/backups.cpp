// Backing up and restoring the save files on external storage.
#include "save/backups.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "core/game.hpp"
#include "engine/engine.hpp"
#include "save/album_file.hpp"
#include "save/floor_file_check.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/shop_file.hpp"

namespace qm {

namespace {

constexpr std::array<const char*, 12> kArchivos{
    kDatosFile,         kDatosBkFile,       "user/incubator", "user/incubator_bk", "user/keepers", "user/keepers_bk",
    kDungeonMapFile,    kDungeonDataFile,   kAlbumFile,       kMensajesFile,       kTiendaFile,    "config/userconfig"};

// A backup copy is outside input: nothing larger than this is read.
constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

constexpr const char* kCarpetasRespaldo[] = {"/sdcard2/",     "/mnt/sdcard/ext_sd/", "/storage/sdcard0/ext_sd/",
                                             "/storage/extSdCard", "/sdcard/", "/mnt/sdcard/", "/storage/sdcard/"};

bool es_android(const Game& game) { return game.device.os == platform::Os::Android; }

// The settings file has no hash: six or seven lines, each the base64 of a number.
bool comprobar_config(std::string_view text) {
  LectorBase64 in(text);
  if (in.lineas() < 6 || in.lineas() > 7) return false;
  while (in.quedan() > 0)
    if (!in.numero_opt()) return false;
  return true;
}

// Whether a file's text passes the check its reader makes; files bound to the rescuer number check against IDR.
bool comprobar(Game& game, std::string_view path, std::string_view text, double IDR) {
  EstadoGuardado estado;
  Archivos a{game.save, game.settings, estado};
  if (path == kDatosFile || path == kDatosBkFile) return comprobar_datos(game, text).has_value();
  if (path.starts_with("user/incubator")) return leer_huevos(a, text, IDR).has_value();
  if (path.starts_with("user/keepers")) return leer_crias(a, text, IDR).has_value();
  if (path == kDungeonMapFile) return comprobar_dungeonmap(a, text);
  if (path == kDungeonDataFile) return comprobar_dungeondata(a, text);
  if (path == kAlbumFile) return comprobar_bbdd(a, text);
  if (path == kMensajesFile) {
    BuzonMensajes b;
    return qx_messages_map_load_text(a, b, IDR, text);
  }
  // Any day's stock will do: the shop itself replaces one of another day.
  if (path == kTiendaFile)
    return leer_tienda(text, game.settings.get("salt.shop"), game.g.objetos.maxObjetosE).has_value();
  if (path == "config/userconfig") return comprobar_config(text);
  return false;
}

std::string carpeta_copias(Game& game) {
  std::string dir = get_bk_directory(game);
  return dir.empty() ? dir : dir + kCarpetaCopias;
}

std::string carpeta_de(std::string_view relative) {
  auto slash = relative.rfind('/');
  return std::string(kCarpetaCopias) + std::string(slash == std::string_view::npos ? "" : relative.substr(0, slash));
}

// The backup's copy of the game data that passes its check, with its rescuer number.
std::optional<double> datos_copia(Game& game, const std::string& root) {
  for (const char* f : {kDatosFile, kDatosBkFile}) {
    auto text = game.external.read(root + f, kMaxBytes);
    if (!text) continue;
    if (auto idr = comprobar_datos(game, *text)) return idr;
  }
  return std::nullopt;
}

// A local file that passes its own check is never touched; one that is missing or fails takes the backup's copy
// when that passes its check, and a failing one the backup lacks goes. Whatever is replaced is kept aside.
void restaurar(Game& game, const std::string& root, std::string_view relative, double IDR) {
  const auto local = game.save.read(relative);
  if (local && comprobar(game, relative, *local, IDR)) return;
  const std::string copia = root + std::string(relative);
  if (!game.external.exists(copia)) {
    if (local) {
      apartar_rechazado(game.save, relative);
      game.save.remove(relative);
    }
    return;
  }
  auto text = game.external.read(copia, kMaxBytes);
  // A backup copy that fails its check restores nothing: what the device holds stays.
  if (!text || !comprobar(game, relative, *text, IDR)) return;
  if (local) apartar_rechazado(game.save, relative);
  game.save.write(relative, *text);
}

int copiar(Game& game, const std::string& dir, const std::string& root, std::string_view relative, double IDR) {
  const std::string copia = root + std::string(relative);
  auto text = game.save.exists(relative) ? game.save.read(relative) : std::nullopt;
  // An empty file holds nothing (an imported game without keepers, say): it is backed up as no file.
  const bool vacio = text && text->empty();
  if (game.save.exists(relative) && !vacio) {
    // A local file that fails its check would spoil a good backup: the backup keeps what it has.
    if (!text || !comprobar(game, relative, *text, IDR)) return 0;
    game.external.make_private(dir, carpeta_de(relative));
    auto origen = game.save.resolve(relative);
    const std::string tmp = copia + ".tmp";
    if (!origen || !game.external.copy(origen->string(), tmp)) return 0;
    if (game.external.read(tmp, kMaxBytes) != text || !game.external.rename(tmp, copia)) {
      game.external.remove(tmp);
      return 0;
    }
    return game.external.exists(copia) ? 1 : 0;
  }
  if (game.external.exists(copia)) game.external.remove(copia);
  return game.external.exists(copia) ? 0 : 1;
}

}  // namespace

std::span<const char* const> archivos_copia() { return kArchivos; }

std::string get_bk_directory(Game& game) {
  if (!es_android(game)) return "";
  std::string dir = game.external.GetDirectory();
  if (dir.empty()) {
    for (const char* p : kCarpetasRespaldo) {
      if (game.external.folder_exists(p)) {
        dir = p;
        break;
      }
    }
  }
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

int file_bk(Game& game, std::string_view relative) {
  const std::string dir = get_bk_directory(game);
  if (dir.empty()) return 0;
  return copiar(game, dir, dir + kCarpetaCopias, relative, game.g.ficha.IDR);
}

int guardar_bk(Game& game, bool icono) {
  Globals& g = game.g;
  const std::string dir = get_bk_directory(game);
  const bool puede = es_android(game) && g.control.deactivated_BK == 0 && !dir.empty() &&
                     game.external.folder_exists(dir);
  int resultado = 0;
  if (puede) {
    resultado = 1;
    const std::string root = dir + kCarpetaCopias;
    for (const char* f : kArchivos)
      if (copiar(game, dir, root, f, g.ficha.IDR) != 1) resultado = 0;
  }
  if (es_android(game) && g.control.deactivated_BK == 0 && icono) {
    auto& e = game.engine().create<ErrorGuarda>(240, game.engine().view_h() - 64);
    e.saved = resultado == 1;
  }
  return resultado;
}

void cargar_bk(Game& game) {
  const std::string root = carpeta_copias(game);
  if (root.empty()) return;
  // A local game that passes its check is never overwritten.
  for (const char* f : {kDatosFile, kDatosBkFile}) {
    auto text = game.save.read(f);
    if (text && comprobar_datos(game, *text)) return;
  }
  auto IDR = datos_copia(game, root);
  if (!IDR) return;
  // All of it or, after a kill, none: a half restore would pass for a good local game at the next start.
  platform::SaveArea::Transaction tx(game.save);
  for (const char* f : kArchivos) restaurar(game, root, f, *IDR);
  tx.commit();
}

void file_bk_load(Game& game, std::string_view relative) {
  const std::string root = carpeta_copias(game);
  if (root.empty()) return;
  auto IDR = datos_copia(game, root);
  restaurar(game, root, relative, IDR.value_or(game.g.ficha.IDR));
}

void file_bk_del(Game& game, std::string_view relative) {
  const std::string root = carpeta_copias(game);
  if (root.empty()) return;
  const std::string copia = root + std::string(relative);
  if (game.external.exists(copia)) game.external.remove(copia);
}

void request_permission(Game& game) {
  if (!es_android(game)) return;
  // The system's major version; the permission is asked for from Android 6 on.
  auto v = qx_numero(game.device.os_version.substr(0, game.device.os_version.find('.')));
  if (!v || *v < 6) return;
  if (game.external.ChkWriteExtStor() == 0 && game.g.control.deactivated_BK == 0) {
    game.g.control.perm_request = 1;
    game.external.WriteExtStor();
  }
}

void tomar_permiso(Game& game) {
  ControlGuardado& c = game.g.control;
  if (c.perm_request != 1) return;
  c.perm_request = 0;
  c.deactivated_BK = game.external.ChkWriteExtStor() == 0 ? 1 : 0;
}

// ---- The result icon

void ErrorGuarda::on_create() {
  depth = -99990;
  set_timer(kTimerDesvanecer, engine().room_speed());
}

void ErrorGuarda::on_timer(int n) {
  if (n == kTimerDesvanecer) fading_ = true;
}

void ErrorGuarda::on_step() {
  if (!fading_) return;
  opacity = std::round((opacity - 0.1) * 10) / 10;
  if (opacity <= 0) destroy();
}

void ErrorGuarda::on_draw_screen(engine::Canvas& c) {
  double keep = c.alpha();
  c.set_alpha(opacity);
  // The game's shadowed look: the icon, then a faint black copy 3 px lower right.
  const engine::SpriteId s = engine::sprite(saved ? "backup_saved" : "backup_failed");
  c.sprite(s, 0, x + 11, y + 8, 1, 1, engine::white, c.alpha());
  c.sprite(s, 0, x + 14, y + 11, 1, 1, engine::black, 0.2);
  c.set_alpha(keep);
}

}  // namespace qm
