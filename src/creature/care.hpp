// The time base (whole minutes since 1899-12-30 local time) and the care update that applies the minutes elapsed
// since the last update to every creature of the refuge; the frozen mode that stops the clock.
#pragma once
#include "platform/clock.hpp"

namespace qm {

class Game;

/// Whole minutes from 1899-12-30 00:00 to a local date and time, rounded on the seconds (30 s and up go up).
double time_format(const platform::LocalTime& t);
/// time_format of the clock's current local date and time.
double ahora_minutos(const platform::Clock& clock);

/// The care update's flags for its caller.
struct ResultadoCuidado {
  int a_muerto = 0;    // a creature died in this update
  int fin_seguro = 0;  // an insurance saved a creature in this update
};

/// Mode 1: the minutes passed away from the creatures; mode 0: the minutes passed in play.
ResultadoCuidado actualizar(Game& game, int modo);

/// Freezes the game: the care update then changes no creature and only moves the last-update time on.
void modo_cong(Game& game);
/// 1 while the game is frozen.
int is_cong(const Game& game);

}  // namespace qm
