// Reading the old code-flag files.
#include "hub/legacy_codes.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "save/hashed_names.hpp"

namespace qm {

namespace {

void leer_banderas(const platform::SaveArea& save, const char* logical, std::span<double> flags) {
  auto in = file_open_r(save, logical);
  if (!in) return;
  auto n = in->numero_opt();
  if (!n || !(*n > 0)) return;
  // Only the lines the file has, and only as many as the table has rows.
  const std::size_t count = std::min<std::size_t>(
      {static_cast<std::size_t>(std::min(std::floor(*n), 1e6)), flags.size(), in->quedan()});
  for (std::size_t i = 0; i < count; ++i) flags[i] = in->numero_opt() == 1.0 ? 1 : 0;
}

}  // namespace

PantallaCodigos carga_regalos_legacy(const platform::SaveArea& save, CodigosCanjeados& c) {
  leer_banderas(save, kRegalosLegacy, c.ihvn_code);
  c.ihvn_codes = CodigosCanjeados::max_ihvn;
  return {CodigosCanjeados::max_ihvn, {}};
}

PantallaCodigos carga_glimmets_legacy(const platform::SaveArea& save, CodigosCanjeados& c) {
  leer_banderas(save, kGlimmetsLegacy, c.glimmet_code);
  c.glimmet_codes = CodigosCanjeados::max_glimmet;
  return {CodigosCanjeados::max_glimmet, {}};
}

}  // namespace qm
