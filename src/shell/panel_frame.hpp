// What every full-screen panel draws around its pages: the sheet between the header and the bar, the title and
// the first page's exit button.
#pragma once
#include <string_view>

#include "engine/canvas.hpp"

namespace qm {

class Plantilla;

/// The sheet, the standard title and, when `salir` is not empty, the exit button in the first page's left place.
void dibujar_marco_panel(engine::Canvas& c, const Plantilla& panel, std::string_view titulo, std::string_view salir);

}  // namespace qm
