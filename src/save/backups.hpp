// External backups (Android): the twelve save files copied into a folder of the external storage, the restore
// on a device without a game, and the road of the storage permission.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "core/obj.hpp"

namespace qm {

/// The backup-result icon: the saved icon when `saved`, else the failure icon; fades out after a second.
class ErrorGuarda final : public Obj {
 public:
  enum Timer : int { kTimerDesvanecer = 0 };  // the fade-out starts
  bool saved = false;
  double opacity = 1;
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  bool fading_ = false;
};

/// Under the storage folder, before each file's own path.
inline constexpr const char* kCarpetaCopias = "Halvorn Development/Quillmora/";

/// The twelve files, in the order they are copied and restored.
std::span<const char* const> archivos_copia();

/// The storage folder ending with "/", or "" (always "" off Android).
std::string get_bk_directory(Game& game);
/// Backs the twelve files up when backups can run, then (on Android, backups on) shows the result icon unless
/// `icono` is false (the online screen, which shows none). 1 when every copy is in place.
int guardar_bk(Game& game, bool icono = true);
/// Backs one file up: a file that passes its check is copied through a checked temporary; a file the game has
/// deleted loses its backup copy. 1 when the backup copy is as it should be afterwards.
int file_bk(Game& game, std::string_view relative);
/// Restores from the backup when no local copy of the game data passes its check and the backup's does: only
/// the files that are missing or fail their own check (bound to the backup's rescuer number), all in one group;
/// every local file replaced or removed is kept aside (".rejected").
void cargar_bk(Game& game);
/// Restores one file the same way: a local file that passes its check stays; else the backup's copy when that
/// passes its check; a failing file the backup lacks is put aside.
void file_bk_load(Game& game, std::string_view relative);
/// Deletes one file's backup copy.
void file_bk_del(Game& game, std::string_view relative);
/// Android 6 and later: asks for the write permission when it is missing and backups are on.
void request_permission(Game& game);
/// Settles a pending permission request: backups off when the permission was refused, on when granted.
void tomar_permiso(Game& game);

}  // namespace qm
