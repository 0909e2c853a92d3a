// The table of the 85 enemy kinds: each kind's routine name, element and base figures, by kind number.
#pragma once
#include <span>

namespace qm::data {

inline constexpr int kTiposEnemigo = 85;

enum class GrupoEnemigo { ordinario, senuelo, alma, cosmos, materia, final, dragon };

struct FilaEnemigo {
  const char* rutina;
  /// The element's name in Spanish, and its code.
  const char* e_tipn;
  const char* e_tipo;
  int e_hp, e_at, e_def, e_vel;
  int e_exp;
  GrupoEnemigo grupo;
};

/// Kinds 0-84.
std::span<const FilaEnemigo, kTiposEnemigo> enemy_kinds();

}  // namespace qm::data
