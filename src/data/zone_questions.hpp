// The three questions of the first run's zone test: header, question, and the two answers with their pictures.
#pragma once
#include <span>

#include "data/texts.hpp"

namespace qm::data {

struct RespuestaZona {
  Texto texto;
  /// The picture over the answer's button.
  const char* imagen;
};

struct PreguntaZona {
  /// The step that asks it.
  int paso;
  Texto cabecera;
  Texto pregunta;
  RespuestaZona izquierda;
  RespuestaZona derecha;
};

/// In the order they are asked (steps 10, 11, 12).
std::span<const PreguntaZona> zone_questions();

}  // namespace qm::data
