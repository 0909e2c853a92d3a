// The result texts of the care items in both languages: every refusal and every outcome.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

/// A title and a body.
struct Resultado {
  Texto cab;
  Texto txt;
};

/// A text around a value (a creature's name, a number): antes + value + despues.
struct Envoltorio {
  Texto antes;
  Texto despues;
};

/// A title and a body around a value.
struct ResultadoCon {
  Texto cab;
  Envoltorio txt;
};

struct TextosCuidado {
  // Food: S and the larger feeds differ in two English texts.
  Resultado comida_no_hambre_s, comida_no_hambre_ml;
  Resultado comida_enfermo;
  Resultado comida_muerto_s, comida_muerto_ml;
  Resultado comida_exito;
  // Medicine and the energy fruit.
  Resultado medicina_no_enfermo, medicina_exito;
  Resultado fruta_no_cansado, fruta_exito;
  Resultado medicina_fruta_muerto;
  // Potions.
  Resultado pocima_lleno, pocima_tarde, pocima_exito;
  // Pills, by stat: HP, attack, defence, speed.
  std::array<Resultado, 4> gragea_rechazo, gragea_exito;
  Resultado gragea_muerto;
  // Candy and heart candy.
  Resultado caramelo_lleno, caramelo_tarde, caramelo_exito, golosina_exito;
  // Happiness test and analyzers.
  Resultado analisis_tarde;
  Texto resultados;
  Envoltorio test_valor;
  /// Gap bands, first that holds: G <= 0, then the three upper bounds, then the rest.
  std::array<Texto, 5> bandas_nivel, bandas_felicidad;
  Texto etapa_maxima;
  // Protection star.
  Resultado estrella_tarde, estrella_ya;
  ResultadoCon estrella_exito;
  // Paradise pass and salvation card.
  ResultadoCon pase_vivo, pase_exito;
  ResultadoCon salvacion_vivo, salvacion_exito;
  // Name card.
  Resultado nombre_muerto;
};

const TextosCuidado& textos_cuidado();

}  // namespace qm::data
