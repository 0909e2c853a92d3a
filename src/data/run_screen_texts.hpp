// The texts of the run screens: the loading card, the side figures, the tower's and the missions' header lines
// and the secret-floor curtain.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosRun {
  Texto al_rescate;
  Texto torre;
  Texto cargando;
  Texto nv;
  Texto hp;
  Texto pi;
  Texto monstruos_torre;
  Texto encuentra_salida;
  Texto tiempo;
  Texto mision;
  Texto rescate_final;
  Texto dragon;
  Texto enemigos;
  Texto enemigos_jefe;
  Texto piso_secreto;
};

const TextosRun& run_screen_texts();

}  // namespace qm::data
