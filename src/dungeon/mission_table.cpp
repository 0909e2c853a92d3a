// The mission table built in the current language.
#include "dungeon/mission_table.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "data/mission_table.hpp"
#include "platform/checked_number.hpp"
#include "shell/item_table.hpp"

namespace qm {

namespace {

// Rows count from 0, so the nineteenth mission is row 18.
constexpr int kFilaMision19 = 18;

std::string cifras(double v) { return std::to_string(std::llround(v)); }

// Coins read as amount and word, an egg as its text alone whatever its amount, and any other type
// as an item looked up by id. Only the egg case looks at epico.
std::string premio(const Globals& g, const data::TierMision& t, bool epico) {
  const int q = platform::to_int(g.config.qlang);
  const auto& tx = data::mission_reward_texts();
  switch (t.tipo) {
    case data::premio::monedas:
      return cifras(t.cantidad) + " " + tx.monedas.in(q);
    case data::premio::huevo:
      return (epico ? tx.huevo_epico : tx.huevo_raro).in(q);
    default: {
      std::string s = ob_info(g.objetos, t.id).nombre;
      // The amount is added only above one: 3 gives the name followed by (x3), 1 the bare name.
      if (t.cantidad > 1) s += " (x" + cifras(t.cantidad) + ")";
      return s;
    }
  }
}

}  // namespace

TablaMisiones carga_misiones(const Globals& g) {
  TablaMisiones t;
  const int q = platform::to_int(g.config.qlang);
  const auto& tx = data::mission_reward_texts();
  const auto filas = data::mission_rows();
  for (int i = 0; i < TablaMisiones::filas; ++i) {
    const auto si = static_cast<std::size_t>(i);
    const data::FilaMision& f = filas[si];
    // A copy, so the final mission's egg can be replaced below without touching the shared row.
    std::array<data::TierMision, 3> tiers = f.tiers;
    if (i == TablaMisiones::fila_final) {
      // The zone is asked for within 0 to 2 because it indexes kHuevoRescateFinal.
      const int zona = platform::to_int(g.ficha.qzone, 0, 2);
      tiers[2].id = data::kHuevoRescateFinal[static_cast<std::size_t>(zona)];
    }
    t.nvmin[si] = f.nvmin;
    t.rmision[si] = f.rmision;
    t.descmi[si] = f.descmi.in(q);
    t.pista1[si] = f.pista1.in(q);
    t.pista2[si] = f.pista2.in(q);
    // Filled before the final mission's early exit below, so that row has its three tiers too.
    for (std::size_t k = 0; k < 3; ++k) {
      t.rec_n[si][k] = tiers[k].id;
      t.rec_tipo[si][k] = tiers[k].tipo;
      t.rec_cantidad[si][k] = tiers[k].cantidad;
    }
    if (i == TablaMisiones::fila_final) {
      // The final mission has one text in place of three tiers: the egg until final_mision_egg_got
      // leaves 0, the coins afterwards. The tiers stored above do not change with it.
      t.recompensas[si] = (g.progreso.final_mision_egg_got == 0 ? tx.rescate_huevo : tx.rescate_monedas).in(q);
      continue;
    }
    std::string r;
    for (std::size_t k = 0; k < 3; ++k) {
      // The tiers are joined by "#" between them, with none before the first or after the last.
      if (k > 0) r += "#";
      // The epic egg text can appear only in the third tier of row 18.
      r += std::string(tx.etiqueta[k].in(q)) + " " + premio(g, tiers[k], i == kFilaMision19 && k == 2);
    }
    t.recompensas[si] = r;
  }
  return t;
}

}  // namespace qm
