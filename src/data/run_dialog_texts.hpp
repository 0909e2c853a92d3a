// The texts of the dialogs met during a run: going up, an egg or item found, the unfit notice, the opened way,
// the first-visit explanations, a cleared tower floor and the tower's time-out.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

struct TextosDialogosRun {
  Texto aceptar;
  Texto ok;
  Texto cancelar;
  Texto si;
  Texto ver;
  // Going up.
  Texto subir_titulo;
  Texto subir_cuerpo;
  Texto subir_fin_dia;
  // Found on the floor.
  Texto huevo_titulo;
  /// By destination: the refuge, the incubator, the rescue centre (no room anywhere).
  std::array<Texto, 3> huevo_cuerpo;
  /// The page after the egg that filled the incubator.
  Texto incubadora_llena_titulo;
  Texto incubadora_llena_cuerpo;
  Texto objeto_encontrado;
  Texto objeto_guardado;
  Texto objeto_no_cabe;
  // The unfit notice: the creature's name goes before its body.
  Texto volver_titulo;
  Texto volver_cuerpo;
  // The way opened in a mission.
  Texto camino_titulo;
  Texto camino_cuerpo;
  Texto camino2_titulo;
  Texto camino2_cuerpo;
  // The mission's end.
  Texto fin_mision_titulo;
  Texto fin_mision_cuerpo;
  // The first visits.
  Texto exp_d_titulo;
  std::array<Texto, 3> exp_d;
  Texto exp_m_titulo;
  std::array<Texto, 3> exp_m;
  // The tower.
  Texto torre_ok_titulo;
  Texto torre_ok_antes;
  Texto torre_ok_despues;
  Texto torre_completada;
  /// The 50th floor cleared with no room for its egg.
  Texto torre_sin_sitio;
  Texto fin_tiempo_titulo;
  Texto fin_tiempo_cuerpo;
};

const TextosDialogosRun& run_dialog_texts();

}  // namespace qm::data
