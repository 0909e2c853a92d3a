// OrdenesAutomaticas: the state of the statistics and gift-check orders that start on their own, and the two
// routines that send them.
#pragma once
#include <cstdint>

namespace qm {

class Game;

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

/// Sends "update stats" (the player's figures) when there is an account and a network; stamps statsSent.
void actualizar_stats(Game& game);
/// Sends "check gifts" when the gifts are switched on, the connection is enabled, the last check is 5 minutes
/// or more away (either way) and there is a network; stamps giftSent. Resizer handles the reply.
void comprobar_regalos(Game& game);
/// Whether a reply belongs to one of these orders, which a waiting screen passes over.
bool es_orden_automatica(const OrdenesAutomaticas& o, std::int64_t request_id);

}  // namespace qm
