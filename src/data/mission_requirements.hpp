// What a mission's end is scored on: per final room, the Silver requirement (worth 2) and the Gold one (worth 1),
// and the rescue-centre notices a first completion of each mission queues.
#pragma once
#include <span>
#include <string_view>

namespace qm::data {

/// The kinds of requirement, each with its one figure (a count, a kind, a level, minutes) or element codes.
enum class Requisito {
  /// No potion used.
  sin_pocion,
  /// Fewer potions than `n`.
  menos_pociones,
  /// No vitamin used.
  sin_vitamina,
  /// The creature's element is `elemento`.
  elemento,
  /// The creature's element is neither `elemento` nor `elemento2` (empty: only the first counts).
  elemento_no,
  /// The creature is of kind `n`.
  tipo,
  /// The creature's level is below `n`.
  nivel_menor,
  /// Fewer than `n` whole minutes since the launch.
  menos_minutos,
  /// Every refuge extension bought (`n` slots).
  refugio_completo,
  /// More than `n` forms discovered while mission 19's egg was never received.
  formas_sin_epico,
  /// The Final Rescue's egg not received yet.
  rescate_pendiente,
};

struct Condicion {
  Requisito req;
  double n = 0;
  std::string_view elemento = {};
  std::string_view elemento2 = {};
};

struct FilaPuntuacion {
  /// The room the mission ends in.
  std::string_view sala;
  Condicion plata;
  Condicion oro;
};

/// Missions 1-20 in order; a room not listed scores nothing.
std::span<const FilaPuntuacion> mission_scoring();

struct AvisosMision {
  int mision;
  /// Rescue-centre notice numbers, appended in this order.
  std::span<const int> avisos;
};

/// Missions 1-20 in order.
std::span<const AvisosMision> mission_first_notices();

}  // namespace qm::data
