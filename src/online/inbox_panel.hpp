// SocialMenu, the inbox panel the header clock opens, in the refuge and during a run.
#pragma once
#include "shell/templates.hpp"

namespace qm {

class SocialMenu final : public PlantillaPanel {
 public:
  /// Tells the header the inbox is no longer open.
  void on_destroy() override;
  /// Timer 0 is its own close (the refuge's creature view, or the run's map and pad, come back).
  void on_timer(int n) override;
  /// Back toggles the inbox through the header.
  void on_key(const engine::KeyEvent& k) override;
  /// 15 rebuilds the list from the store; 0 refreshes the sign-in page.
  void on_user(int n) override;
  void on_draw(engine::Canvas& c) override;

 protected:
  /// Hides the run's pad and tells the header the inbox is open.
  void build() override;
  void handle_press() override;
};

}  // namespace qm
