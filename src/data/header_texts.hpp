// The header clock's own texts in both languages.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosCabecera {
  /// Over the purse while the shop or the keepers page is open ("#" breaks the line).
  Texto monedas;
};

const TextosCabecera& header_texts();

}  // namespace qm::data
