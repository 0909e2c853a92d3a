// The moving traps of the mission rooms: Trap runs straight on and turns counter-clockwise when blocked, one
// sub-step each time the avatar takes one; TrapD and TrapI place one heading right or left.
#pragma once
#include "dungeon/map_pieces.hpp"

namespace qm {

class Trap final : public PiezaMapa {
 public:
  /// Raised by the avatar once per sub-step of its own.
  enum Evento : int { kEventoSubPaso = 0 };
  /// Heading in degrees: 0 right, 90 up, 180 left, 270 down.
  double dire = 0;
  /// Direction of the current step 0-3, or -1 while it stays.
  int dir = -1;
  /// 1 once this step's direction is chosen.
  int comp = 0;

  ClasePieza clase() const override { return ClasePieza::Trap; }
  /// A heading drawn from the four; the placer sets its own right after.
  void on_create() override;
  void on_step() override;
  /// kEventoSubPaso: one sub-step.
  void on_user(int n) override;
  void on_draw(engine::Canvas& c) override;

 private:
  int sub_ = 0;
  double anim_ = 0;
};

/// What the placers TrapD (heading 0) and TrapI (heading 180) do.
Trap& poner_trampa(engine::Engine& e, double x, double y, double dire);

}  // namespace qm
