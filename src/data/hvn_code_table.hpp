// The maker's gift codes (HVN), in row order: a row's position less 1 is its redeemed flag.
#pragma once
#include <span>

#include "data/gift_code_row.hpp"

namespace qm::data {

/// 24 rows.
std::span<const PremioCodigo> hvn_code_table();

}  // namespace qm::data
