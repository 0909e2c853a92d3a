// The keepers service in both languages: loading, the list with the boarding entry, a boarded creature's card and
// the boarding and pickup dialogs.
#pragma once
#include "data/care_item_texts.hpp"
#include "data/texts.hpp"

namespace qm::data {

struct TextosCuidadores {
  Texto cargando, cargando_texto;
  Texto custodiar, custodiar_texto;
  Texto contratar, no_puedes, lleno;
  /// A boarded creature: kind, level and fee.
  Texto especie, nivel, coste, monedas;
  Texto recoger, monedero, r_lleno;
  Texto atras;
  /// Page 61.
  Texto explicacion, explicacion_atras;
  /// Page 63, around the acting creature's name.
  Envoltorio pregunta;
  Texto cancelar;
  /// Page 62 and page 65, around the name.
  Envoltorio custodiado;
  Envoltorio vuelto;
  Texto aceptar;
};

const TextosCuidadores& textos_cuidadores();

}  // namespace qm::data
