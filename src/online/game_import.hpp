// The files a game import brings: the texts of a successful "import data" reply, checked with the save files'
// own readers before any of them is written, then written whole and loaded.
#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qm {

class Game;
struct Album;

/// The texts to write, each as the export sent it (an empty text for a file the exporting device lacked).
struct PartidaImportada {
  std::string gamedata;
  std::string incubator, keepers, messages;
  /// config/userconfig, or nothing when the reply held no settings (the file then stays as it is).
  std::optional<std::string> config;
  std::string album;
};

/// The reply's six fields turned into file texts, each passing its reader's check (the game data its hash,
/// the incubator, keepers and messages their hash and the game's rescuer number, the album its check line, the
/// settings digits). Nothing when a field is missing, not a text, or fails: then no file may be written.
std::optional<PartidaImportada> leer_importacion(Game& game, const nlohmann::json& respuesta);

/// Writes the files whole (each file and its second copy), all in one group, then loads the game without ageing
/// its creatures, saves it, and loads the settings and the incubator.
void escribir_importacion(Game& game, Album& album, const PartidaImportada& p);

}  // namespace qm
