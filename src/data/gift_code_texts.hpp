// The gift codes' texts: the refusals by error number and the pieces of the success titles.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct TextosCodigos {
  /// By error 1-5 (index 0 is error 1): wrong code, redeemed before, refuge full, inventory full, wallet full.
  std::array<Texto, 5> errores;
  /// A hatched creature: antes + the kind's name + despues.
  Texto criatura_antes, criatura_despues;
  Texto huevo;
  /// An item: antes + its name + "(x" + units + ")!".
  Texto objeto_antes;
  /// Coins: antes + the amount + despues.
  Texto monedas_antes, monedas_despues;
};

const TextosCodigos& gift_code_texts();

}  // namespace qm::data
