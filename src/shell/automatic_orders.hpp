// OrdenesAutomaticas: the state of the statistics and gift-check orders that start on their own, and the two
// routines that send them.
#pragma once
#include <cstdint>
#include "core/automatic_orders_record.hpp"

namespace qm {

class Game;

/// Sends "update stats" (the player's figures) when there is an account and a network; stamps statsSent.
void actualizar_stats(Game& game);
/// Sends "check gifts" when the gifts are switched on, the connection is enabled, the last check is 5 minutes
/// or more away (either way) and there is a network; stamps giftSent. Resizer handles the reply.
void comprobar_regalos(Game& game);
/// Whether a reply belongs to one of these orders, which a waiting screen passes over.
bool es_orden_automatica(const OrdenesAutomaticas& o, std::int64_t request_id);

}  // namespace qm
