// CTRL_Misiones, the controller of a mission room: the room's enemies counted, the first-visit explanation, the
// avatar's blink after a trap, and the end of the mission (kTimerFinMision) back to the refuge.
#pragma once
#include "dungeon/dungeon_controller.hpp"

namespace qm {

class CTRL_Misiones final : public CTRL_Dungeon {
 public:
  /// The missions' own timers, beside kTimerPiso (the room shown) and kTimerTrasPausa. The avatar arms the blink
  /// after a trap and the reward screen the mission's end.
  enum TimerMision : int {
    kTimerRecuento = 1,
    kTimerFinParpadeo = 2,  // the avatar shown again, the blink stopped
    kTimerParpadeo = 3,     // the avatar shown or hidden, every half second
    kTimerFinMision = 4,    // saved, and home to the refuge
    kTimerSalida = 8,       // whether the room holds an exit
  };

  /// 1 when the room holds an exit (it is not the mission's last room).
  int itae = 0;

  /// The avatar already stands in the room.
  void on_create() override;
  /// kTimerPiso, kTimerTrasPausa, kTimerReanudar and the missions' own.
  void on_timer(int n) override;
  void on_step() override;
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  bool columna_izquierda() const override { return false; }
};

}  // namespace qm
