// The header clock's texts.
#include "data/header_texts.hpp"

namespace qm::data {

const TextosCabecera& header_texts() {
  static const TextosCabecera t{
      {"Monedas:#", "Coins:#"},
  };
  return t;
}

}  // namespace qm::data
