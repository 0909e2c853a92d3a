// The sibling game's gift codes (Glimmet), in row order: a row's position less 1 is its redeemed flag.
#pragma once
#include <span>

#include "data/gift_code_row.hpp"

namespace qm::data {

/// 20 rows.
std::span<const PremioCodigo> glimmet_code_table();

}  // namespace qm::data
