// Tienda, the shop panel the bar's shop button opens; while it stands the header shows the purse.
#pragma once
#include "shell/templates.hpp"

namespace qm {

class Tienda final : public PlantillaPanel {
 public:
  void on_draw(engine::Canvas& c) override;

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;
};

}  // namespace qm
