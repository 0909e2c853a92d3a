// The rescuer rank names, by grade 1-7.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

/// The name of a grade 1-7; a grade outside them reads as the nearest one.
const Texto& rescuer_rank_name(int grade);

}  // namespace qm::data
