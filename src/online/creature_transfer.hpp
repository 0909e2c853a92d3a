// A creature on its way to or from the online service: its record on the wire (FichaEnvio), the copy kept while
// it travels and its giving back, the saves of a send with its record on disk, and the adding of a received
// creature with the album and counters it moves.
#pragma once
#include <nlohmann/json.hpp>

#include <optional>

#include "creature/creature_record.hpp"

namespace qm {

class Game;
struct Album;

/// The 15 keys of a creature as the service takes it: numbers, and the name and first owner as texts.
nlohmann::ordered_json ficha_envio(const FichaMascota& m);

/// The creature a reply hands over, with the fresh care values of a new arrival ("time" kept as the time it
/// was first obtained, growth time `ahora`). Nothing when a key is missing or not of its kind, or when the kind
/// or the stage is not one the game has: such a reply brings nothing into the refuge.
std::optional<FichaMascota> criatura_recibida(const nlohmann::json& respuesta, double ahora);

/// Puts a creature that left for the service back as the refuge's last slot, every field as it was (the rubs
/// at the start set to 10), makes it the acting one, brings the creatures up to date and saves.
void devolver_criatura(Game& game, const FichaMascota& copia);

/// The send's removal: the acting creature leaves the refuge, the rest are brought up to date, and the game data
/// and the record of the creature on its way (`copia`) are saved together. False when they could not be saved:
/// then the order must not go, since nothing on disk would bring the creature back after a kill.
bool retirar_para_envio(Game& game, const FichaMascota& copia);

/// The send succeeded: the creatures brought up to date, the game data saved with the record dropped, the backup.
void envio_entregado(Game& game);

/// A sent creature that never reached the service comes back as devolver_criatura does, its record dropped in the
/// same save.
void devolver_envio(Game& game, const FichaMascota& copia);

/// A received creature joins the refuge as its last slot and the acting one; the album (rebuilt on `album` from
/// its file), the kinds seen, the notices of a completed collection, the leaderboards and the achievements are
/// brought up to date; the game is saved and backed up and the carousel rebuilt a frame later.
void anadir_recibida(Game& game, Album& album, const FichaMascota& nueva);

}  // namespace qm
