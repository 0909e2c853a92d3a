// EstadoArranque: what the start-up screens learn for later screens (the system's name, the export key).
#pragma once
#include <string>

namespace qm {

struct EstadoArranque {
  /// "Android", "Windows", "iOS" or "Unknown"; the rescuer-account form sends it.
  std::string sys_myOS = "Unknown";
  /// The export key the transfer lock read from "key_reminder" (the export sets it too).
  std::string export_key_;

  bool operator==(const EstadoArranque&) const = default;
};

}  // namespace qm
