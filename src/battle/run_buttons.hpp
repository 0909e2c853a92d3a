// The run rooms' bar buttons: each opens and closes its room's pause menu.
#pragma once
#include "shell/bottom_bar.hpp"

namespace qm {

/// The run button of the daily dungeon and the tower: opens and closes the pause menu; the back key presses it.
class Bot_Home final : public BotonBarra {
 public:
  void on_press() override;
  void on_key(const engine::KeyEvent& k) override;

 protected:
  const char* imagen() const override { return "bar_home"; }
};

/// The run button of the mission rooms.
class Bot_HomeM final : public BotonBarra {
 public:
  void on_press() override;
  void on_key(const engine::KeyEvent& k) override;

 protected:
  const char* imagen() const override { return "bar_home"; }
};

}  // namespace qm
