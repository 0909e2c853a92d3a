// The game-data file: "user/gamedata" and its second copy "user/gamedata_bk", in the map form with its hash.
#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Game;
struct Album;

inline constexpr const char* kDatosFile = "user/gamedata";
inline constexpr const char* kDatosBkFile = "user/gamedata_bk";
/// Left by an earlier release; every save deletes it.
inline constexpr const char* kRescuerLoginFile = "user/rescuerlogin";
/// The earlier release's main save and its second copy, and its frozen marker (logical names).
inline constexpr const char* kDatosLegacy = "savedpets";
inline constexpr const char* kDatosLegacyBk = "savedpetsbk";
inline constexpr const char* kMarcaCongelado = "modoF";

/// Saves the whole game into both copies. Nothing while saving is switched off or another save runs.
void guardar_datos(Game& game);
/// A new map of every key of the game data with its hash (the caller discards it).
nlohmann::json qx_saving_map_create(Game& game);
/// The same game data as one copy's text, written straight from the game: qx_map_encode of the map above.
std::string qx_saving_text_create(Game& game);

/// Reads one copy. Its values reach the game only when it decodes and its hash matches (result 1); otherwise
/// nothing of it is kept (result 0). The caller's album is rebuilt from "album/data" on the way.
int qx_saving_map_load(Game& game, Album& album, std::string_view path);

/// Whether a copy's text decodes and its hash matches, touching nothing of the game or the album; the rescuer
/// number it holds when it does.
std::optional<double> comprobar_datos(Game& game, std::string_view text);

/// Reads an earlier release's main save (logical name) into the game; true when it read one.
using LectorDatosLegacy = std::function<bool(Game&, std::string_view)>;

/// Loads the game: the main copy, else the second copy (a damaged main copy is kept aside first, ".rejected");
/// when neither passes its check, an earlier release's save that reads whole (the reader tries "savedpets", then
/// "savedpetsbk"), written at once as the current pair, frozen when its marker says so; its files are deleted once
/// the pair reads back. When copies exist but none of this loads, the game keeps its start values, the damaged
/// copies are kept aside and the damaged-data notice is flagged; the new start keeps the rescuer number of the
/// first intact incubator, keepers or message file, so their eggs, keepers and messages are kept. 1 when a game
/// was loaded.
int cargar_datos(Game& game, Album& album, const LectorDatosLegacy& legacy = {});

}  // namespace qm
