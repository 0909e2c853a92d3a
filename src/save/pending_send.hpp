// The record of a creature on its way to the online service ("user/sending"): written with the game data that no
// longer holds the creature and dropped with the save that settles the send, so a kill while the order is out
// never loses the creature.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/creature_record.hpp"
#include "save/save_state.hpp"

namespace qm {

inline constexpr const char* kEnvioFile = "user/sending";

/// The record's text: every field of the creature as it left, bound to the rescuer number and sealed.
std::string escribir_envio(Archivos& a, const FichaMascota& m, double IDR);
/// Writes the record (inside the caller's transaction, beside the game data).
void guardar_envio(Archivos& a, const FichaMascota& m, double IDR);
/// A record's text read and checked: its hash, its rescuer number, and a creature that could have travelled
/// (hatched, alive, of a kind and stage the game has, every number finite); names cut to what the pads write.
/// Nothing when it fails.
std::optional<FichaMascota> leer_envio(Archivos& a, std::string_view text, double IDR);
/// The record on disk, if one waits. One that fails its check is kept aside (".rejected") and removed, never used.
std::optional<FichaMascota> cargar_envio(Archivos& a, double IDR);
/// Drops the record, if there is one.
void borrar_envio(platform::SaveArea& save);

}  // namespace qm
