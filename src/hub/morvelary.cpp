// The Morvelary's cache and hint.
#include "hub/morvelary.hpp"

#include <algorithm>
#include <cmath>

#include "creature/sprites.hpp"
#include "data/morvelary_hint_table.hpp"

namespace qm::hub {

// 74 gives 7 bars and 75 gives 8, as halves round away from zero. The result is held to 0 to 100
// before it becomes an int, and a non-finite base gives 0.
int barras(double base) {
  const double b = std::round(base / 10);
  return std::isfinite(b) ? static_cast<int>(std::clamp(b, 0.0, 100.0)) : 0;
}

void construir_cache(CacheMorvelary& c, Archivos& a) {
  // The grid is built first and the file read into it; the loop then needs bd_max from the album.
  construir_bbdd(c.album, a.estado);
  cargar_bbdd(a, c.album);
  for (int k = 0; k < monstruos; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const FichaEspecie& e = datos_especie(k);
    c.bd_nom[i] = e.nombre_r;
    c.bd_tipo[i] = e.tipo_r;
    c.bd_hp[i] = barras(e.hp_r);
    c.bd_at[i] = barras(e.at_r);
    c.bd_def[i] = barras(e.def_r);
    c.bd_vel[i] = barras(e.vel_r);
    c.bd_suerte[i] = barras(e.suerte_r);
    c.bd_raro[i] = static_cast<int>(e.raro_r);
    const int formas = std::clamp(c.album.bd_max[i], 0, kMaxFormas);
    // Entry f holds form f + 1. Unused places get no_sprite, so building the cache again leaves no
    // old picture.
    for (int f = 0; f < kMaxFormas; ++f)
      c.bd_sp[i][static_cast<std::size_t>(f)] = f < formas ? carga(f + 1, k).sp : engine::no_sprite;
    c.bd_spt[i] = carga(1, k).sp_x;
  }
}

bool pista_elemento(int k, const std::array<double, monstruos>& visto, double qzone) {
  if (k < 0 || k >= monstruos) return false;
  // The first and last kinds have a single neighbour; the bounds are tested before each read.
  const bool vecino = (k > 0 && visto[static_cast<std::size_t>(k - 1)] != 0) ||
                      (k + 1 < monstruos && visto[static_cast<std::size_t>(k + 1)] != 0);
  if (!vecino) return false;
  if (std::find(data::kSinPista.begin(), data::kSinPista.end(), k) != data::kSinPista.end()) return false;
  // The zone picks one of three rows: 1.7 reads row 1, and a non-finite zone reads row 0.
  const int zona = std::isfinite(qzone) ? std::clamp(static_cast<int>(qzone), 0, 2) : 0;
  const auto& fuera = data::kFueraDeZona[static_cast<std::size_t>(zona)];
  return std::find(fuera.begin(), fuera.end(), k) == fuera.end();
}

}  // namespace qm::hub
