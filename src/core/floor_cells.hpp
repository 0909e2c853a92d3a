// The floor's cells as the floor generator, the map pieces and the floor files share them: a cell's size, the
// grid's side, a cell and a wall rectangle.
#pragma once

namespace qm {

/// Pixels a cell.
constexpr int kCelda = 24;
/// Rows and columns 0-34; only 1-32 are ever carved.
constexpr int kLadoGrid = 35;

struct Casilla {
  int r = 0, c = 0;
  bool operator==(const Casilla&) const = default;
};

/// A wall rectangle: its top-left cell (column, row), its width in columns and height in rows.
struct RectMuro {
  int col = 0, fila = 0, ancho = 1, alto = 1;
  bool operator==(const RectMuro&) const = default;
};

}  // namespace qm
