// CodigosCanjeados: which gift codes of the two code tables have been redeemed.
#pragma once
#include <array>

namespace qm {

struct CodigosCanjeados {
  static constexpr int max_ihvn = 24;
  static constexpr int max_glimmet = 20;
  /// The maker's codes.
  int ihvn_codes = max_ihvn;
  std::array<double, max_ihvn> ihvn_code{};
  /// The sibling game's codes.
  int glimmet_codes = max_glimmet;
  std::array<double, max_glimmet> glimmet_code{};

  bool operator==(const CodigosCanjeados&) const = default;
};

}  // namespace qm
