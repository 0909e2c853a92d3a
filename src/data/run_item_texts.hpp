// The result texts of the run items in both languages: the vitamins, the seekers and the decoy card.
#pragma once
#include <array>

#include "data/care_item_texts.hpp"

namespace qm::data {

struct TextosObjetosRun {
  // Vitamins.
  Resultado vitamina_refugio, vitamina_lleno;
  /// By member: A, SA, D, SD, V, SV; the creature's name goes in the body.
  std::array<ResultadoCon, 6> vitamina_exito;
  // Seekers: outside the daily dungeon, found, none.
  Resultado buscah_fuera, buscao_fuera;
  Resultado buscah_si, buscah_no, buscao_si, buscao_no;
  // Decoy card: a floor where it cannot work, a card still running, activated.
  Resultado tarjeta_bloqueada, tarjeta_activa, tarjeta_exito;
};

const TextosObjetosRun& textos_objetos_run();

}  // namespace qm::data
