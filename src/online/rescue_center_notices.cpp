// The rescue-centre notice table in the language asked for.
#include "online/rescue_center_notices.hpp"

#include <algorithm>
#include <cmath>

#include "data/rescue_center_notices.hpp"
#include "platform/checked_number.hpp"

namespace qm {

// Copies the notice table into one language's titles and texts, stopping at the shorter of the
// two, and turns stored numbers into indexes of it.
AvisosCentro carga_avisos(int qlang) {
  AvisosCentro a;
  const auto tabla = data::rescue_center_notices();
  for (std::size_t n = 0; n < a.av_n.size() && n < tabla.size(); ++n) {
    a.av_n[n] = tabla[n].titulo.in(qlang);
    a.av_d[n] = tabla[n].texto.in(qlang);
  }
  return a;
}

int indice_aviso(double numero) {
  // NaN and infinities become notice 0.
  if (!std::isfinite(numero)) return 0;
  return platform::to_int(std::floor(numero), 0, kAvisosCentro - 1);
}

}  // namespace qm
