// TecladoCodigo, the pad on which the online screens take an 8-character code: four keys a page, page arrows
// at the screen's edges, the eight positions above it ("_" while empty) and the highlighted key.
#pragma once
#include <string>
#include <string_view>

#include "engine/canvas.hpp"
#include "shell/ui.hpp"

namespace qm {

struct TecladoCodigo {
  static constexpr int mlen = 8;
  static constexpr int kPorPagina = 4;

  /// The keys in pad order ("0".."9" or "A".."Z").
  std::string simbolos;
  /// The eight positions, "_" while empty.
  std::string c = std::string(mlen, '_');
  int len = 0;
  int pagina = 0;
  /// The index in `simbolos` of the highlighted key.
  int sel = 0;

  static TecladoCodigo letras() { return {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}; }
  static TecladoCodigo numeros() { return {"0123456789"}; }

  int maxP() const { return (static_cast<int>(simbolos.size()) + kPorPagina - 1) / kPorPagina; }
  bool lleno() const { return len >= mlen; }
  /// The characters entered.
  std::string texto() const { return c.substr(0, static_cast<std::size_t>(len)); }
  /// Empties the positions and goes back to the first page and key.
  void vaciar();
  /// Fills the eight positions at once (the text must hold exactly eight keys).
  void poner(std::string_view ocho);

  enum class Toque { Nada, Tecla, Pagina };
  /// A tap on a key highlights it and, while a position is free, writes it; an edge arrow turns the page.
  /// Sounds are the caller's.
  Toque pulsar(const engine::Instance& self, const Controles& k);
  /// Turns one page on (highlighting its first key) or back (its last key); false when there is none.
  bool siguiente();
  bool anterior();
  /// Removes the last character; false when none was entered.
  bool borrar();

  /// The positions row at height y and the page's keys, the highlight, the arrows and the page dots.
  void dibujar(engine::Canvas& c, const engine::Instance& self, const Controles& k, double y) const;
};

}  // namespace qm
