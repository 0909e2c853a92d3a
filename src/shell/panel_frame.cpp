// The panels' sheet.
#include "shell/panel_frame.hpp"

#include "engine/engine.hpp"
#include "shell/templates.hpp"

namespace qm {

void dibujar_marco_panel(engine::Canvas& c, const Plantilla& panel, std::string_view titulo, std::string_view salir) {
  // Between the header strip and the bar, so both stay in sight.
  draw_card(c, 8, 50, 280, panel.engine().view_h() - 50);
  draw_title_body(c, panel.hv, titulo, "");
  if (!salir.empty()) draw_button(c, panel, 48, panel.hv - 48, salir);
}

}  // namespace qm
