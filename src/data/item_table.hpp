// The built-in table of the 97 item kinds: names and descriptions in both languages, action, picture, type,
// prices, most units held, sale and shop flags, theme id.
#pragma once
#include <span>

#include "data/texts.hpp"

namespace qm::data {

struct FilaObjeto {
  int id;
  Texto nombre;
  Texto desc;
  /// Action number (item actions 14-52, theme routines 53-99), -1 for none.
  int accion;
  /// Picture name, "item_<id>" (the pictures of one family look alike).
  const char* ico;
  /// 0 creature care, 1 refuge theme, 2 care or run, 3 treasure, 4 artifact.
  int tipo;
  /// Shop price per unit (item 4's is worked out from the deaths when the table is built).
  double precio;
  /// What the shop pays per unit; -1 for the default theme.
  double precio_v;
  int cantm;
  int venta;
  /// Theme id on a theme row, -1 elsewhere.
  int ida;
  int publico;
};

/// The items the code names by id; the rows below hold them all. (Ids are whole numbers kept as doubles in the
/// records, so these are plain constants rather than an enum.)
inline constexpr int kObjetoPiensoPequeno = 0;  // Feed S, the first food the tutorial points at
inline constexpr int kObjetoTemaBurbujas = 2;   // the default theme, never sold or dropped
inline constexpr int kObjetoPaseParaiso = 4;    // priced by the deaths (precio_pase)
inline constexpr int kObjetoDiamante = 22;
inline constexpr int kObjetoTarjetaNombre = 87;
inline constexpr int kObjetoTemaVeilport = 90;  // every game holds one

/// Rows by id 0-96.
std::span<const FilaObjeto> item_table();

/// The pass's price: 10101 while fewer than 2 creatures died, else 10101 per death, at most 9999999.
double precio_pase(double muertes);

}  // namespace qm::data
