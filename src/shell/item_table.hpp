// The item table as the game holds it (bdObjetos, built in the current language) and the row lookup.
#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "core/item_table_record.hpp"
#include "engine/sprite.hpp"

namespace qm {

/// One row as ob_info hands it to its caller.
struct FichaObjeto {
  std::string nombre;
  std::string desc;
  /// Action number, -1 for none.
  int accion = -1;
  engine::SpriteId ico = engine::no_sprite;
  int tipo = 0;
  double precio = 0;
  double precio_v = 0;
  /// Most units held; 0 for an id the table does not have.
  int cantm = 0;
  int venta = 0;
  /// Theme id of a theme row.
  int idac = -1;
  int publico = 0;
};

/// Builds the table anew: texts in the language qlang (0 Spanish, else English), the pass's price from the deaths.
void ob_start(TablaObjetos& t, double qlang, double muertes);
/// The row of an id; an id the table does not hold gives an empty row (no action, most units 0).
FichaObjeto ob_info(const TablaObjetos& t, double id);

}  // namespace qm
