// The Morvelary's pages in both languages: loading, the summary, a kind's figures (seen or not) and its forms.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosMorvelary {
  Texto cargando, cargando_texto;
  /// The summary: its title, and the two counts' labels.
  Texto actuales, especies, formas;
  /// The bar rows' labels, the element line's, and the dungeon hint line's.
  Texto hp, ve, at, df, ra, su, el, maz;
  Texto numero;
  /// An unseen kind's name and figures.
  Texto desconocido, desconocida_cifra;
  Texto ver, atras, etapa;
};

const TextosMorvelary& textos_morvelary();

}  // namespace qm::data
