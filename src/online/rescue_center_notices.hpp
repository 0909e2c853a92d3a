// carga_avisos: the rescue centre's notices in the current language, the table the inbox's local notices
// point into.
#pragma once
#include <array>
#include <string>

namespace qm {

constexpr int kAvisosCentro = 21;
/// The notices posted when the last kind, and the last form, is recorded.
constexpr int kAvisoEspecies = 19;
constexpr int kAvisoMorvelary = 20;

struct AvisosCentro {
  /// Titles and texts by notice number 0-20.
  std::array<std::string, kAvisosCentro> av_n, av_d;
};

/// The 21 notices, all in Spanish for qlang 0, all in English otherwise.
AvisosCentro carga_avisos(int qlang);
/// A stored notice number as an index of the table: whole, and kept within 0-20 (a damaged store cannot
/// reach outside it).
int indice_aviso(double numero);

}  // namespace qm
