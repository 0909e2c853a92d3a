// The eleven orders of the online service: their words and how long a waiting screen gives each one.
#pragma once
#include <span>

namespace qm::data {

enum class Orden {
  update_stats,
  check_gifts,
  new_rescuer,
  check_box,
  send_morvel,
  magical_change,
  check_code,
  commit_code,
  export_data,
  import_data,
  create_account,
};

struct FilaOrden {
  Orden orden;
  /// The order's words as the service knows them ("check gifts"); the body joins them with "+".
  const char* palabras;
  /// Seconds a waiting screen gives the reply; 0: no time-out.
  int plazo_s;
  /// Whether the map carries a "hashcode".
  bool con_hash;
};

/// Every order, in the order of the enum.
std::span<const FilaOrden> service_orders();
const FilaOrden& fila_orden(Orden o);

}  // namespace qm::data
