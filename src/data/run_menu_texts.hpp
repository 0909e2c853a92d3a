// The run pause menus' texts in both languages: the options with their explanations, the State figures, the item
// list, the use question and result, and the leave questions; with the three texts the mission and tower menus
// say their own way.
#pragma once
#include <array>

#include "data/care_item_texts.hpp"
#include "data/texts.hpp"

namespace qm::data {

/// One option of the main page: its name and explanation (State shows its figures instead).
struct OpcionMenu {
  Texto nombre;
  Texto explicacion;
};

/// What differs between the menus of the daily dungeon, the missions and the tower.
struct VarianteMenu {
  /// The explanation of Go back to the refuge.
  Texto explica_refugio;
  /// The leave question's body (the missions and the tower ask before leaving).
  Texto pregunta_salir;
  /// Before the count held on the list page.
  Texto tienes;
  /// The only button of the empty list.
  Texto salir_vacia;
};

struct TextosMenusRun {
  /// State, Inventory, Go back to the refuge, Go back to floor 1 (the explanation of 2 is the variant's).
  std::array<OpcionMenu, 4> opciones;
  Texto cancelar, seleccionar;
  /// The label in place of Go back to floor 1's button while on floor 1.
  Texto estas;
  // State figures.
  Texto hp, at, df, ve, exp;
  Texto exp_maxima;
  // Go back to floor 1.
  Texto p1_titulo, p1_pregunta, p1_si;
  // The item list.
  Texto vacia_titulo, vacia_texto;
  Texto atras, usar;
  // The use question and result.
  Envoltorio usar_en;
  /// antes + item + enlace + creature + despues.
  Texto dar_antes, dar_enlace, dar_despues;
  Texto dar, aceptar;
  // The leave question of the missions and the tower.
  Texto salir_titulo, salir_si;
  VarianteMenu mazmorra, mision, torre;
};

const TextosMenusRun& run_menu_texts();

}  // namespace qm::data
