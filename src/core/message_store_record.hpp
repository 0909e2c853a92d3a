// BuzonMensajes, the inbox of Veilport as the game holds it.
#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace qm {

struct CopiaBuzon;

struct BuzonMensajes {
  /// Message ids, newest first.
  std::vector<double> vpt_messages;
  /// Every field of every message, under its key prefix followed by the id ("message_type_7").
  nlohmann::json messages_map = nlohmann::json::object();
  /// The id of the next message.
  double vpt_lastID = 0;
  /// The file's last write, whose fields the next write copies where the store still holds the same key and
  /// value (each is checked, so whatever changed is written afresh).
  mutable std::shared_ptr<CopiaBuzon> copia;
};

}  // namespace qm
