// RegaloPendiente: a rescue-centre gift the gift check has brought and the player has not yet taken.
#pragma once
#include <string>

namespace qm {

struct RegaloPendiente {
  /// -1 everywhere: no gift pending.
  double mku_g_id = -1;
  double mku_g_type = -1;
  double mku_g_element = -1;
  double mku_g_level = -1;
  double mku_g_stage = -1;
  std::string mku_g_name;

  bool operator==(const RegaloPendiente&) const = default;
};

}  // namespace qm
