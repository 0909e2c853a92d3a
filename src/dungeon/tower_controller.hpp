// CTRL_Tower, the controller of one floor of the Tower of Time (room "Torre"): the floor built from its number,
// the monsters counted, the stairs opened when the last falls, and the countdown that ends in "FinTiempo".
#pragma once
#include <string>

#include "dungeon/dungeon_controller.hpp"

namespace qm {

class CTRL_Tower final : public CTRL_Dungeon {
 public:
  /// The tower's own timers, beside kTimerPiso (the floor built) and kTimerTrasPausa.
  enum TimerTorre : int {
    kTimerRecuento = 1,  // the monsters recounted, and the stairs opened at none (the battle runs it at once)
    kTimerParpadeo = 9,  // every half second
    kTimerCuenta = 10,   // the countdown, one second a step
  };

  /// Whole seconds left; 0 until the floor is built.
  int t_restante = 0;
  /// The time left as "mm:ss".
  std::string str_restante = "00:00";
  /// The blink phase, toggled every half second.
  int mosh = 1;

  void on_create() override;
  /// kTimerPiso, kTimerTrasPausa, kTimerReanudar and the tower's own.
  void on_timer(int n) override;
  void on_step() override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  void escribir_tiempo();
  int medio_segundo() const;
};

/// Seconds as "mm:ss", each part with a leading 0 when it has one digit.
std::string tiempo_texto(int segundos);

}  // namespace qm
