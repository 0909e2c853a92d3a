// The game import's texts.
#include "data/data_transfer_texts.hpp"

namespace qm::data {

const TextosTransferencia& data_transfer_texts() {
  static const TextosTransferencia t{
      {"Introduce tu ID", "Enter your ID"},
      {"Cancelar", "Cancel"},
  };
  return t;
}

}  // namespace qm::data
