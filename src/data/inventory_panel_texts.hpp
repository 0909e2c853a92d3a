// The inventory panel's texts in both languages: the header cell, the list's buttons, the confirmation
// questions and the buttons of the confirmation and result pages.
#pragma once
#include "data/care_item_texts.hpp"
#include "data/texts.hpp"

namespace qm::data {

struct TextosInventario {
  Texto cabecera_nombre;
  /// Around the coins held when the panel opened.
  Envoltorio cabecera_desc;
  Texto salir;
  Texto sin_uso;
  Texto huevo;
  Texto usar;
  Texto ordenar;
  /// Before the count held.
  Texto tienes;
  /// Questions: antes + item + enlace + creature + despues.
  Texto dar_antes, dar_enlace, dar_despues;
  Envoltorio usar_en;
  Envoltorio activar;
  Envoltorio dejar_tema;
  Texto cancelar, dar, desactivar, activar_boton, aceptar;
};

const TextosInventario& textos_inventario();

}  // namespace qm::data
