// The hub panel's main page in both languages: its eight entries, their labels while disabled, the two hand-off
// notices and the wait page before a hand-off.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct EntradaHub {
  Texto nombre;
  Texto desc;
};

struct TextosHub {
  /// By entry 0-7: Adventure, Contest, Morvelary, Incubator, giving, Keepers, Transfer, Glimmet codes.
  std::array<EntradaHub, 8> entradas;
  Texto salir;
  Texto aceptar;
  /// Labels of a disabled entry.
  Texto huevo, fallecido, no_puede, pronto, unico, conexion;
  /// The Adventure description while the acting creature is unfit.
  Texto desc_no_apta;
  /// Page 1200, page 1400, the read-first label, their accept, and the wait page 500.
  Texto aviso_titulo, aviso_texto;
  Texto info_titulo, info_texto;
  Texto lee, ok;
  Texto espera_titulo, espera_texto;
};

const TextosHub& textos_hub();

}  // namespace qm::data
