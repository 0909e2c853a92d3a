// The adventure page and the launch page in both languages: the five adventures, the information lines, the
// buttons and the launch question.
#pragma once
#include <array>

#include "data/hub_texts.hpp"

namespace qm::data {

struct TextosAventura {
  /// By adventure 0-4: Explorer, Tower of Time, Missions, the Final Rescue, the Dragonfall (cab7, txt7).
  std::array<EntradaHub, 5> entradas;
  Texto atras, aceptar, hecho, no_puede;
  /// Explorer: "P3 (P5)" / "3F (5F)", or the entrance.
  Texto piso_antes, piso_despues;
  Texto en_la_entrada;
  /// Tower: the advised level and the floor of 50.
  Texto nv, piso, de_50;
  /// Missions and the Dragonfall.
  Texto completadas;
  /// The launch page: the question around the creature's name, its labels and buttons.
  Texto ir_con_antes, ir_con_despues;
  Texto etiqueta_nv, etiqueta_hp;
  Texto cancelar, vamos;
};

const TextosAventura& textos_aventura();

}  // namespace qm::data
