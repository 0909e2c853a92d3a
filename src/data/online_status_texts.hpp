// What the online screen's error page says for each status word of the service, in both languages.
#pragma once
#include <span>
#include <string_view>

#include "data/texts.hpp"

namespace qm::data {

struct TextoEstado {
  /// The status word; "" for a reply that is not valid (or an OK reply without what the order needs), "*" for
  /// any word the table does not list.
  const char* estado;
  Texto texto;
};

/// The rows in table order.
std::span<const TextoEstado> online_status_texts();
/// The text for a status word ("" for no valid status).
const Texto& texto_estado_online(std::string_view estado);

}  // namespace qm::data
