// The reply to the automatic gift check: new rescue-centre gifts become inbox messages.
#pragma once

namespace platform {
struct HttpEvent;
}

namespace qm {

class Game;

/// Most gifts one reply may carry; a larger count is taken as this many.
constexpr int kMaxRegalos = 100;

/// Handles an HTTP reply if it is the gift check's; any other reply is left alone. Returns how many gifts
/// were taken.
int recibir_regalos(Game& game, const platform::HttpEvent& e);

}  // namespace qm
