// The 70 evolution rules, one per kind, in rule-number order.
#pragma once
#include <span>

#include "creature/evolution.hpp"

namespace qm::data {

/// Rules by number 0-69 (a kind's species row names its rule by this number).
std::span<const ReglaEvolucion> evolution_rules();

}  // namespace qm::data
