// The texts of the seven artifacts in both languages: the two titles and, per artifact, what switching it on
// and off says.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct TextosArtefacto {
  Texto encendido;
  Texto apagado;
};

/// The artifacts in action order: shared EXP, metal detector, luck amulet, thermal visor, happiness aura,
/// King cape, Boost cape.
enum class Artefacto { rexp, detectorM, amuletoS, visorT, auraF, capaRey, capaRefuerzo };

inline constexpr Texto artefacto_activado{"Activado", "Enabled"};
inline constexpr Texto artefacto_desactivado{"Desactivado", "Disabled"};

const TextosArtefacto& textos_artefacto(Artefacto a);

}  // namespace qm::data
