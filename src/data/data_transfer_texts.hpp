// The texts of the game import's pages.
#pragma once
#include "shell/texts.hpp"

namespace qm::data {

struct TextosTransferencia {
  /// The id page's title.
  Texto introduce_id;
  /// The left button with nothing typed.
  Texto cancelar;
};

const TextosTransferencia& data_transfer_texts();

}  // namespace qm::data
