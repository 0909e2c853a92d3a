// Perfil, the profile and settings panel the bar's profile button opens.
#pragma once
#include "shell/templates.hpp"

namespace qm {

class Perfil final : public PlantillaPanel {
 public:
  void on_draw(engine::Canvas& c) override;

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;
};

}  // namespace qm
