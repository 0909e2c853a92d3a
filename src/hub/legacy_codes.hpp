// The redeemed-code flags of earlier releases ("regalus" for the maker's codes, "glimmets4" for the sibling
// game's), read once at start-up.
#pragma once
#include <array>

#include "core/redeemed_codes.hpp"

namespace platform {
class SaveArea;
}

namespace qm {

inline constexpr const char* kRegalosLegacy = "regalus";
inline constexpr const char* kGlimmetsLegacy = "glimmets4";

/// A code screen's own copy of one table's flags.
struct PantallaCodigos {
  int regalos = 0;
  std::array<int, CodigosCanjeados::max_ihvn> cogidos{};
};

/// Fills the maker's code flags from the old file when there is one (it is not deleted here). The count stays
/// the table's, so every flag is saved; a flag the file lacks or holds as anything but 1 is not redeemed.
/// Gives the caller's code-screen copy: 24 codes, none taken.
PantallaCodigos carga_regalos_legacy(const platform::SaveArea& save, CodigosCanjeados& c);
/// The same for the sibling game's codes (20).
PantallaCodigos carga_glimmets_legacy(const platform::SaveArea& save, CodigosCanjeados& c);

}  // namespace qm
