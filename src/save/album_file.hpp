// The album of forms seen (a holder's own copy) and its file "album/data".
#pragma once
#include <array>
#include <string_view>

#include "creature/species.hpp"
#include "save/save_state.hpp"

namespace qm {

/// The most forms a kind has.
constexpr int kMaxFormas = 4;

struct Album {
  /// [kind][form]: 1 once seen; form f is stage f + 1.
  std::array<std::array<int, kMaxFormas>, monstruos> bd_{};
  /// Forms per kind (the kind's stage count less the egg).
  std::array<int, monstruos> bd_max{};
  /// 1 when any form of the kind has been seen.
  std::array<int, monstruos> alguna{};
  /// Kinds with any form seen.
  int totalVistas = 0;
};

/// An empty album; counts every kind's forms into e.maxFormasE.
void construir_bbdd(Album& al, EstadoGuardado& e);
/// Fills the album from the file (converting the earlier release's album first when there is one), and counts
/// what is seen. A file that fails its check gives an empty album and is kept as "album/data.rejected".
void cargar_bbdd(Archivos& a, Album& al);
/// Whether an album file's text reads whole and passes its check (nothing is kept).
bool comprobar_bbdd(Archivos& a, std::string_view text);
/// Writes the album file.
void guardar_bbdd(Archivos& a, const Album& al);
/// Reads the earlier release's album into al when it exists (counting what is seen); false when there is none.
bool cargar_bbdd_legacy(Archivos& a, Album& al);
/// Marks a form seen; true when it was new (the counts then rise and the holder writes the file).
bool marcar_forma(Album& al, EstadoGuardado& e, int kind, int form);

inline constexpr const char* kAlbumFile = "album/data";
/// The earlier release's album's logical name.
inline constexpr const char* kAlbumLegacy = "petBBDD3";

}  // namespace qm
