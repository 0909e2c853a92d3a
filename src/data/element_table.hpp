// The nine elements: code and display name in both languages, by index.
#pragma once
#include <span>

namespace qm::data {

struct FilaElemento {
  const char* codigo;
  const char* nombre_es;
  const char* nombre_en;
};

/// Indexes 0-8 (the element icon's frame).
std::span<const FilaElemento> element_table();
/// The display name of a code outside the table, in both languages.
extern const FilaElemento elemento_desconocido;

}  // namespace qm::data
