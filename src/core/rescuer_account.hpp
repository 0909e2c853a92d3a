// CuentaRescatador: the player's account at the online service.
#pragma once
#include <string>

namespace qm {

struct CuentaRescatador {
  /// The service account id; 0 while there is no account. Saved as "hvn_usr".
  double id_code = 0;
  /// The per-account secret the service issued; saved as "hvn_hash".
  std::string sec_code;
  double account_confirmed = 0;
  /// The linked web account's key and rescuer id; saved as "mku_hashkey" and "mku_userid".
  std::string rca_seccode;
  std::string rca_userid;

  bool operator==(const CuentaRescatador&) const = default;
};

}  // namespace qm
