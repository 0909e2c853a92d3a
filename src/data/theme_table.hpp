// The built-in table of the 47 refuge themes: routine, routine number, the numbers of its three image files and
// the item row that carries it.
#pragma once
#include <span>

namespace qm::data {

struct FilaTema {
  const char* rutina;
  /// In the numbering shared with the item actions.
  int numero;
  /// N of "bg_N.png" (background layer), "bgs_N.png" (lower layer), "bgc_N.png" (header).
  int bg, bgs, bgc;
  int item;
};

/// Rows by theme id 0-46.
std::span<const FilaTema> theme_table();

}  // namespace qm::data
