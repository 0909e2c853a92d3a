// Element lookups over the element table and the multiplier rules.
#include "creature/elements.hpp"

#include "creature/species.hpp"
#include "data/element_bonus_rules.hpp"
#include "data/element_table.hpp"

namespace qm {

namespace {

// A side that names a code matches only that code; one without a code matches everything but its
// two exceptions, so an unknown code can match there too.
bool coincide(const data::LadoBonus& lado, std::string_view codigo) {
  if (!lado.codigo.empty()) return codigo == lado.codigo;
  return codigo != lado.excepto[0] && codigo != lado.excepto[1];
}

}  // namespace

int get_element(std::string_view codigo) {
  const auto t = data::element_table();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (codigo == t[i].codigo) return static_cast<int>(i);
  return -1;
}

const char* get_type(std::string_view codigo, int qlang) {
  const int i = get_element(codigo);
  // The -1 must be caught before the cast, which would turn it into a huge index.
  const data::FilaElemento& e = i < 0 ? data::elemento_desconocido : data::element_table()[static_cast<std::size_t>(i)];
  return qlang == 0 ? e.nombre_es : e.nombre_en;
}

double bonus(std::string_view atacante, std::string_view defensor) {
  // The first matching rule wins, so the table's order counts where rules overlap; a pair no rule
  // covers gets 1.
  for (const data::ReglaBonus& r : data::element_bonus_rules())
    if (coincide(r.atacante, atacante) && coincide(r.defensor, defensor)) return r.multiplicador;
  return 1;
}

// Position k holds kind k's index, or -1 if its code is not in the element table.
std::vector<int> kind_elements() {
  std::vector<int> out;
  out.reserve(monstruos);
  for (int k = 0; k < monstruos; ++k) out.push_back(get_element(datos_especie(k).tipo_r));
  return out;
}

}  // namespace qm
