// The refuge tick and its run variant.
#include "shell/refuge_tick.hpp"

#include <algorithm>

#include "core/achievements.hpp"
#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/evolution.hpp"
#include "creature/species.hpp"
#include "data/achievement_tiers.hpp"
#include "data/leaderboards.hpp"
#include "platform/checked_number.hpp"
#include "shell/achievements.hpp"
#include "save/gamedata_file.hpp"

namespace qm {

namespace {

constexpr double kAvisoMorvelaryCompleto = 20;

int slots_vivos(const Refugio& r) { return std::clamp(r.mascotas, 0, Refugio::max_slots); }

// A hatch ends in the naming pad, which makes the hatchling the acting creature: it waits until no panel or
// question stands over the refuge, so what they ask acts on the creature they were opened for, and the player sees
// the egg break.
bool refugio_a_la_vista(const EstadoPantalla& p) { return p.ok == 1 && p.importante == 0 && p.vista > -1; }

void avanzar_comida(FichaMascota& m, double hora) {
  if (m.comida >= 0 && hora >= m.comida_hora) {
    m.comida += 1;
    if (m.comida > 4 || hora > m.comida_hora + 1) m.comida = -1;
  }
}

void registrar_forma(Game& game, CamposTick& c, int kind, int form) {
  Globals& g = game.g;
  if (!marcar_forma(c.album, g.guardado, kind, form)) return;
  hvn_social_post_score(game, data::kMarcadorFormas, g.guardado.totalFormas);
  // The album, the notice and the game data with the new form land together.
  platform::SaveArea::Transaction tx(game.save);
  Archivos a{game.save, game.settings, g.guardado};
  guardar_bbdd(a, c.album);
  if (g.guardado.totalFormas == g.guardado.maxFormasE) {
    Tareas t;
    cargar_tareas(t);
    t.anadir(kAvisoMorvelaryCompleto, 0);
    g.ficha.avisos = 1;
    ContextoBuzon cb{a, g.buzon, g.ficha.IDR, game.clock(), c.avisos};
    guardar_tareas(cb, t);
  }
  actualizar(game, 1);
  guardar_datos(game);
}

// Keeps the share of the capacity as the capacity grows; a new form is recorded.
void evolucionar(Game& game, CamposTick& c, FichaMascota& m) {
  const double s = m.nivel;
  m.hambre = m.hambre / (100 * (s + 1)) * (100 * (s + 2));
  m.nivel = s + 1;
  const int kind = platform::to_int(m.tipo);
  const int form = platform::to_int(s);
  if (kind >= 0 && kind < monstruos && form >= 0 && form < kMaxFormas && c.album.bd_[kind][form] == 0)
    registrar_forma(game, c, kind, form);
}

void logros_formas(Game& game) {
  const auto& formas = data::achievement_groups()[data::kGrupoFormas];
  for (const auto& e : formas.escalones)
    if (game.g.guardado.totalFormas >= e.umbral) hvn_social_achieve(game, e.indice);
}

}  // namespace

void llenar_evo(const Refugio& r, std::array<int, Refugio::max_slots>& evo) {
  for (int i = 0; i < slots_vivos(r); ++i)
    evo[static_cast<std::size_t>(i)] = datos_especie(platform::to_int(r.slot[static_cast<std::size_t>(i)].tipo)).evo_r;
}

void check(Game& game, CamposTick& c, FigurasRefugio& figuras) {
  Globals& g = game.g;
  c.problem = -1;
  c.c_muertos = 0;
  g.tiempo.hora_actual = ahora_minutos(game.clock());
  for (int i = 0; i < slots_vivos(g.refugio); ++i) {
    const auto si = static_cast<std::size_t>(i);
    FichaMascota& m = g.refugio.slot[si];
    if (m.muerto == 0 && m.salud > 0) {
      avanzar_comida(m, g.tiempo.hora_actual);
      if (comprobar_evolucion(c.evo[si], m) == 1) {
        if (m.nivel >= 0) {
          evolucionar(game, c, m);
          figuras.recargar(i);
        } else if (refugio_a_la_vista(g.pantalla) && figuras.huevo_entero(i)) {
          figuras.iniciar_eclosion(i);
          // The naming pad opens the gate again.
          g.pantalla.ok = 0;
          const int kind = platform::to_int(m.tipo);
          if (kind >= 0 && kind < monstruos && c.album.bd_[kind][0] == 0) registrar_forma(game, c, kind, 0);
        }
      }
      if (m.nivel >= 0 && m.mas_nombre == " ") c.problem = i;
    } else {
      figuras.tumba(i);
      c.c_muertos += 1;
    }
  }
  logros_formas(game);
}

void check_dungeon(Game& game, CamposTick& c) {
  Globals& g = game.g;
  c.problem = -1;
  g.tiempo.hora_actual = ahora_minutos(game.clock());
  for (int i = 0; i < slots_vivos(g.refugio); ++i) {
    const auto si = static_cast<std::size_t>(i);
    FichaMascota& m = g.refugio.slot[si];
    if (m.nivel < 0) continue;
    avanzar_comida(m, g.tiempo.hora_actual);
    if (comprobar_evolucion(c.evo[si], m) == 1) evolucionar(game, c, m);
  }
  logros_formas(game);
}

}  // namespace qm
