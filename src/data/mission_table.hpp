// The table of the twenty adventures played in hand-built rooms: ten missions, the Final Rescue (row 10) and
// nine dragons, each with its advised level, first room, three reward tiers, story and requirement texts.
#pragma once
#include <array>
#include <span>

#include "data/texts.hpp"

namespace qm::data {

/// A reward tier's kind.
namespace premio {
constexpr int objeto = 0;
constexpr int monedas = 1;
constexpr int huevo = 2;
}  // namespace premio

struct TierMision {
  /// An item id, or a creature kind for an egg; not read for coins.
  double id;
  int tipo;
  /// Units, coins, or 1 for an egg.
  double cantidad;
};

struct FilaMision {
  /// The advised level; 0 for the Final Rescue, which shows none.
  int nvmin;
  const char* rmision;
  /// Normal, Silver, Gold.
  std::array<TierMision, 3> tiers;
  Texto descmi;
  Texto pista1;
  Texto pista2;
};

/// Rows 0-19 (row = mission number - 1).
std::span<const FilaMision> mission_rows();

/// The Final Rescue's Gold egg for zones 0, 1 and 2.
constexpr std::array<int, 3> kHuevoRescateFinal{60, 61, 62};

/// The pieces of a reward text.
struct TextosPremio {
  std::array<Texto, 3> etiqueta;
  Texto monedas;
  Texto huevo_raro;
  Texto huevo_epico;
  Texto rescate_huevo;
  Texto rescate_monedas;
};
const TextosPremio& mission_reward_texts();

}  // namespace qm::data
