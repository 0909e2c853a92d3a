// Teclado, the one letter pad every name and code is typed on: four keys a page between the edge arrows, the
// positions row above them ("_" while empty), the highlighted key, and the key sounds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.hpp"
#include "shell/ui.hpp"

namespace qm {

class Obj;

/// One character of a text each: an ASCII byte, or a whole multi-byte sequence.
std::vector<std::string> caracteres(std::string_view s);
/// a-z in capitals; every other byte as it is.
std::string mayusculas(std::string s);

struct Teclado {
  static constexpr int kPorPagina = 4;
  /// The positions a pad shows and types.
  static constexpr int mlen = 8;

  /// The keys in pad order, one byte each.
  std::string simbolos;
  /// The positions, "_" while empty; an older name set on the pad may hold more than eight.
  std::vector<std::string> c = std::vector<std::string>(mlen, "_");
  /// The characters entered.
  int len = 0;
  /// The page shown and the highlighted key (an index in `simbolos`).
  int pagina = 0;
  int sel = 0;

  static Teclado alfabeto() { return {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}; }
  static Teclado numeros() { return {"0123456789"}; }

  int maxP() const { return (static_cast<int>(simbolos.size()) + kPorPagina - 1) / kPorPagina; }
  bool lleno() const { return len >= mlen; }
  /// The characters entered, joined.
  std::string texto() const;
  /// Every position joined, "_" for the empty ones.
  std::string fila() const;
  /// Empties the positions and goes back to the first page and key.
  void vaciar();
  /// Sets the characters entered (the page and the key stay).
  void poner(std::string_view texto);

  /// A tap on a key highlights it and, while a position is free, writes it (the select sound); an edge arrow
  /// turns the page (the page sound).
  void pulsar(Obj& self, const Controles& k);
  /// Turns one page on (highlighting its first key) or back (its last key), silently; false when there is none.
  bool siguiente();
  bool anterior();
  /// Removes the last character with the close sound; false, silently, when none was entered.
  bool borrar(Obj& self);

  /// The positions row from x0 at height y (eight positions), the page's keys, the highlight, the arrows and the
  /// page dots. The text alignment is left as it was.
  void dibujar(engine::Canvas& cv, const engine::Instance& self, const Controles& k, double x0, double y) const;
  /// The row's first position when the row is centred on the screen.
  static constexpr double x_centrada() { return 144 - (mlen - 1) * kSeparacion / 2; }

 private:
  /// One position every 16 px.
  static constexpr double kSeparacion = 16;
};

}  // namespace qm
