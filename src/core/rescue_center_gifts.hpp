// RegalosCentro: the rescue-centre gifts already received or refused; RecepcionRegalos: a gift reply being taken
// in.
#pragma once
#include <nlohmann/json.hpp>

#include <memory>

namespace qm {

struct RegalosCentro {
  /// Gift id (as text) to 1 received, 0 refused.
  nlohmann::json gift_map = nlohmann::json::object();

  bool operator==(const RegalosCentro&) const = default;
};

/// A gift reply being taken in, a slice a frame (shell/gift_reply); it lives with the game, so a room change
/// does not stop it. Not saved.
struct RecepcionRegalos {
  struct Trabajo;
  std::shared_ptr<Trabajo> en_curso;
};

}  // namespace qm
