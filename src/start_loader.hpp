// LOADER, the start-up loader: the start value of every record, the files of earlier releases converted, the
// backup restored on a device without a game, then the settings, the game data, the theme, the incubator, the
// album and the item table, all in its room's first frame.
#pragma once
#include "core/obj.hpp"
#include "save/album_file.hpp"

namespace qm {

/// The logical names of the earlier releases' files the loader handles itself.
inline constexpr const char* kConfigLegacy = "petconf1";
inline constexpr const char* kAyudaVista = "hasmiraolaayudaya";
inline constexpr const char* kTareasLegacyFile = "savedtaks";
inline constexpr const char* kCuentaConfirmada = "ehehea";
inline constexpr const char* kCuentaLegacy = "halvornconfig";

/// The loader's whole work, in order; leaves the room alone. `album` is the caller's own copy of the album,
/// which the game-data reader rebuilds.
void cargar_juego(Game& game, Album& album);

class LOADER final : public Obj {
 public:
  Album album;
  /// Loads everything, then moves to the next room.
  void on_create() override;
};

}  // namespace qm
