// The refuge's slide-out info panel for the viewed creature: what it says and how it is drawn.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Instance;
}  // namespace engine

namespace qm {

struct FichaMascota;

struct FilaInfo {
  std::string etiqueta;
  std::string valor;
  /// Set 7 px further left (a long rescuer name).
  bool a_la_izquierda = false;
};

struct ContenidoInfo {
  std::vector<FilaInfo> filas;
  /// After the rows: an egg's warmth, or a dead creature's level.
  std::string linea;
};

/// The panel's rows for a creature, with its kind's name and element name, in the language `qlang`.
ContenidoInfo contenido_panel_info(const FichaMascota& m, const std::string& nom, const std::string& tip, int qlang);

/// Draws the panel's background at `desplazamiento` and, once fully out (72), its rows; `cima` is its top.
void dibujar_panel_info(engine::Canvas& c, const engine::Instance& self, double desplazamiento, double cima,
                        const ContenidoInfo& info);

}  // namespace qm
