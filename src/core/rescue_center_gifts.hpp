// RegalosCentro: the rescue-centre gifts already received or refused.
#pragma once
#include <nlohmann/json.hpp>

namespace qm {

struct RegalosCentro {
  /// Gift id (as text) to 1 received, 0 refused.
  nlohmann::json gift_map = nlohmann::json::object();

  bool operator==(const RegalosCentro&) const = default;
};

}  // namespace qm
