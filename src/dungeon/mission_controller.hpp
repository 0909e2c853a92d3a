// CTRL_Misiones, the controller of a mission room: the room's enemies counted, the first-visit explanation, the
// avatar's blink after a trap, and the end of the mission (timer 4) back to the refuge.
#pragma once
#include "dungeon/dungeon_controller.hpp"

namespace qm {

class CTRL_Misiones final : public CTRL_Dungeon {
 public:
  /// 1 when the room holds an exit (it is not the mission's last room).
  int itae = 0;

  /// The avatar already stands in the room.
  void on_create() override;
  /// 0 the walk, 1 the count, 2 and 3 the blink after a trap, 4 the mission over, 5 the return from a pause,
  /// 8 the exit looked for, 11 the resume after a dialog.
  void on_timer(int n) override;
  void on_step() override;
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  bool columna_izquierda() const override { return false; }
};

}  // namespace qm
