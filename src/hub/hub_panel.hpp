// The hub panel the bar's game button opens (adventures, incubator, keepers, encyclopedia and codes). Its name is
// the game's own, `Game`; it lives in qm::hub so it does not meet the running game, qm::Game.
#pragma once
#include "shell/templates.hpp"

namespace qm::hub {

class Game final : public PlantillaPanel {
 public:
  /// The step of the keepers page, while which the header shows the purse.
  static constexpr int kPasoCuidadores = 60;

  void on_draw(engine::Canvas& c) override;

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;
};

}  // namespace qm::hub
