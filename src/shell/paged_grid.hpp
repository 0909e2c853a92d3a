// Rejilla, the one paged grid every list of four cells a page shares: the cell selected, the page shown, the edge
// arrows and the page dots, and their sounds. A screen keeps its own numbers; a Rejilla works on them.
#pragma once
#include "engine/canvas.hpp"
#include "engine/instance.hpp"
#include "shell/ui.hpp"

namespace qm {

class Obj;

struct Rejilla {
  static constexpr int kPorPagina = 4;

  int& pagina;
  int& sel;
  /// The entries in the list and the pages it has.
  int entradas;
  int paginas;

  enum class Toque { Nada, Celda, Pagina };
  /// A tap on a cell holding an entry selects it; on an edge arrow with a page that way it turns the page and
  /// selects that page's first entry (forward) or last cell (back). Silent.
  Toque tocar(const engine::Instance& self, const Controles& k) const;
  /// The same with its sound.
  Toque pulsar(Obj& self, const Controles& k) const;
  /// The sound of a touch: the select sound for a cell, the page sound for a page.
  static void sonar(Obj& self, Toque t);
  /// A page on or back, as the arrow keys turn it; false when there is none.
  bool siguiente() const;
  bool anterior() const;
};

/// The arrows (only where a page lies that way) and the page dots under a grid; the dots close up for long
/// lists so they stay on the sheet.
void dibujar_paginas(engine::Canvas& c, const engine::Instance& self, int pagina, int paginas, const Controles& k);

}  // namespace qm
