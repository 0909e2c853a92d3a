// OrdenesAutomaticas, the state of the statistics and gift-check orders that start on their own.
#pragma once

namespace qm {

struct OrdenesAutomaticas {
  /// Day number of the last statistics order; the loader stamps it with today.
  double statsSent = 0;
  /// Request ids of the orders in flight, -1 none.
  double updateUserStats = -1;
  double MKU_gif = -1;
  /// Minutes: the last gift check.
  double giftSent = 0;
  /// The rescue-centre connection is enabled; saved as "fullStart".
  double enablingConnectionMKU = 0;

  bool operator==(const OrdenesAutomaticas&) const = default;
};

}  // namespace qm
