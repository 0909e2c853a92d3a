// Pictures queued ahead of the screens that show them: the refuge's (its bar, header, carousel and stats, its theme
// and creatures) at start-up and on a run's way home, a run room's backgrounds, a theme about to be tried on.
#include "shell/prewarm.hpp"

#include <algorithm>
#include <vector>

#include "core/game.hpp"
#include "engine/engine.hpp"
#include "shell/themes.hpp"
#include "shell/creature_figures.hpp"

namespace qm {

namespace {
constexpr const char* kImagenesRefugio[] = {
    "bar_inventory", "bar_hub",     "bar_shop",    "bar_profile", "bar_home",     "header_inbox", "header_mail",
    "header_insurance", "slot_dot", "arrow_left",  "arrow_right", "gauge",        "gauge_cover",  "icon_hungry",
    "icon_sick",     "icon_tired",  "icon_egg_care", "icon_star", "backup_saved", "backup_failed", kSpriteComida,
    kSpriteCorazon,  "info_panel",  "element",     "button",      "page_dot",     "cursor"};

std::vector<engine::SpriteId> imagenes_inicio() {
  std::vector<engine::SpriteId> s;
  for (const char* n : kImagenesRefugio) s.push_back(engine::sprite(n));
  return s;
}

// A theme's layers, then the refuge's creatures over it.
std::vector<engine::SpriteId> imagenes_refugio(const Globals& g, const CapasTema& tema) {
  // The theme first: its pictures are the largest, and the screens before the refuge show its background.
  std::vector<engine::SpriteId> s{tema.tema_fondo_b.sp, tema.tema_fondo.sp, tema.tema_cabecera.sp};
  const int n = std::min(g.refugio.mascotas, Refugio::max_slots);
  for (int i = 0; i < n; ++i) {
    const auto f = imagenes_figura(g.refugio.slot[static_cast<std::size_t>(i)]);
    s.insert(s.end(), f.begin(), f.end());
  }
  return s;
}

}  // namespace

void preparar_inicio(Game& game) { game.canvas().prewarm(imagenes_inicio()); }

void preparar_refugio(Game& game) { game.canvas().prewarm(imagenes_refugio(game.g, game.g.capas)); }

void preparar_vuelta(Game& game) {
  std::vector<engine::SpriteId> s = imagenes_refugio(game.g, game.g.capas);
  const auto barra = imagenes_inicio();
  s.insert(s.end(), barra.begin(), barra.end());
  game.canvas().prewarm(s);
}

void preparar_run(Game& game, std::string_view argumento) {
  CapasTema capas;
  carga_fondos_maz(capas, argumento);
  game.canvas().prewarm({capas.sp_bg_mazmorra.sp, capas.sp_bg_batalla.sp});
}

void preparar_tema(Game& game, double id) {
  CapasTema capas;
  double tema = game.g.tema.tema;
  aplicar_tema(capas, tema, id);
  // The creatures show over the theme on trial.
  game.canvas().prewarm(imagenes_refugio(game.g, capas));
}

}  // namespace qm
