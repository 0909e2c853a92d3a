// The settings page's table: the seven settings in list order, with their names, descriptions, icons, the
// question each one asks and its two answers with the value each answer sets.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct FilaAjuste {
  /// The icon, drawn strong while the stored value is `valor_activo`, faint otherwise (-1: always strong).
  const char* icono;
  Texto nombre;
  Texto descripcion;
  Texto pregunta;
  Texto izquierda;
  double valor_izquierda;
  Texto derecha;
  double valor_derecha;
  double valor_activo;
};

struct TextosAjustes {
  /// By sel8: music, effects, control, language, notifications, gifts, backup.
  std::array<FilaAjuste, 7> filas;
  Texto atras, aceptar;
};

const TextosAjustes& settings_page_texts();

}  // namespace qm::data
