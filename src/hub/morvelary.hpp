// The Morvelary's cache (the album grid with every kind's figures and pictures) and the element hint of an unseen
// kind.
#pragma once
#include <array>
#include <string>

#include "creature/species.hpp"
#include "engine/sprite.hpp"
#include "save/album_file.hpp"

namespace qm::hub {

struct CacheMorvelary {
  Album album;
  std::array<std::string, monstruos> bd_nom;
  /// Element codes.
  std::array<std::string, monstruos> bd_tipo;
  /// Base figures divided by 10, rounded: one bar each.
  std::array<int, monstruos> bd_hp{}, bd_at{}, bd_def{}, bd_vel{}, bd_suerte{};
  std::array<int, monstruos> bd_raro{};
  /// Each form's normal picture, and the kind's own icon.
  std::array<std::array<engine::SpriteId, kMaxFormas>, monstruos> bd_sp{};
  std::array<engine::SpriteId, monstruos> bd_spt{};
};

/// The bars of a base figure: a tenth of it, rounded.
int barras(double base);
/// The album grid read from its file, then every kind's figures and pictures.
void construir_cache(CacheMorvelary& c, Archivos& a);
/// An unseen kind k shows its element on its dungeon line when kind k - 1 or k + 1 has been seen, except the kinds
/// that never do and the five the player's zone does not offer as eggs.
bool pista_elemento(int k, const std::array<double, monstruos>& visto, double qzone);

}  // namespace qm::hub
