// The rescue centre's 21 notices (numbers 0-20): a title and a one-sentence text in both languages.
#pragma once
#include <span>

#include "data/texts.hpp"

namespace qm::data {

struct AvisoCentro {
  Texto titulo;
  Texto texto;
};

/// The notices in number order.
std::span<const AvisoCentro> rescue_center_notices();

}  // namespace qm::data
