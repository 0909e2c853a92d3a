// Inventario, the inventory panel the bar's inventory button opens.
#pragma once
#include "shell/templates.hpp"

namespace qm {

class Inventario final : public PlantillaPanel {
 public:
  void on_draw(engine::Canvas& c) override;

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;
};

}  // namespace qm
