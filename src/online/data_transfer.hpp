// DataTransferCTRL, the import of a game exported from another device, opened over the first run's choice
// page. For now its id page can only be cancelled, which hands the first run back its choice.
#pragma once
#include "shell/templates.hpp"

namespace qm {

class DataTransferCTRL final : public Plantilla {
 public:
  /// The id of 8 digits, one position each ("_" while empty).
  std::string c = "________";
  int len = 0;

  /// The gate reopens one frame later (timer 1).
  void on_create() override;
  void on_timer(int n) override;
  void on_global_press() override;
  void on_secondary_press() override { on_global_press(); }
  /// Back cancels, as the left button does with nothing typed.
  void on_key(const engine::KeyEvent& k) override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  /// Back to the first run's choice: its step 200, no dialog up, the gate open.
  void cancelar();
};

}  // namespace qm
