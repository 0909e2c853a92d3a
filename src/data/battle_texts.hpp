// The battle's texts in both languages: page titles, strike lines, buttons, the outcome pages.
#pragma once
#include <array>
#include <string>

#include "data/texts.hpp"

namespace qm::data {

/// A text around one value: antes + value + despues.
struct Frase1 {
  Texto antes, despues;
  std::string con(int q, const std::string& v) const { return std::string(antes.in(q)) + v + despues.in(q); }
};

/// A text around two values: a + first + b + second + c.
struct Frase2 {
  Texto a, b, c;
  std::string con(int q, const std::string& v1, const std::string& v2) const {
    return std::string(a.in(q)) + v1 + b.in(q) + v2 + c.in(q);
  }
};

struct TextosBatalla {
  // The choice page.
  Texto bloquea, luchar, huir;
  Frase1 opt;
  // The charge page.
  Texto prepara, parar;
  Frase1 combo;
  // The monster's strike: title, then the line by the element multiplier (plain, strong, weak), with the name
  // and the damage.
  Texto turno_monstruo;
  std::array<Frase2, 3> golpe_monstruo;
  // The creature's strike: title with the name, then the line by the element multiplier, with the damage.
  Frase1 ataca;
  std::array<Frase1, 3> golpe_criatura;
  // The failed flight.
  Texto agarrado;
  Frase1 no_escapa;
  Texto aceptar;
  // Victory and level-up.
  Texto victoria;
  Frase1 recibes, recibes_enlace;
  Frase2 sube_nivel;
  /// The level-up table's labels: level, HP, attack, defence, speed.
  std::array<Texto, 5> etiquetas;
  // Defeat.
  Texto se_acabo;
  Frase1 al_refugio;
};

const TextosBatalla& textos_batalla();

}  // namespace qm::data
