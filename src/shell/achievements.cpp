// The start-up's achievement set-up and check pass, the tier posts, the leaderboard catch-ups and the rescuer rank.
#include "shell/achievements.hpp"

#include <algorithm>
#include <cmath>

#include "core/game.hpp"
#include "data/achievement_ids.hpp"
#include "data/achievement_texts.hpp"
#include "data/achievement_tiers.hpp"
#include "data/leaderboards.hpp"
#include "save/album_file.hpp"

namespace qm {

namespace {

using platform::Os;

double unidades(const Mochila& m, double objeto) {
  double total = 0;
  // The stored slot count is bounded to the array, so a count outside it can't index past the
  // slots.
  int n = std::clamp(m.n_objetos, 0, Mochila::max_ranuras);
  for (int i = 0; i < n; ++i)
    if (m.ranura[static_cast<std::size_t>(i)].objeto == objeto) total += m.ranura[static_cast<std::size_t>(i)].cobjeto;
  return total;
}

const data::GrupoLogros& grupo(data::GrupoLogro g) {
  // The enum value is the index into the table, so the two must keep the same order.
  return data::achievement_groups()[static_cast<std::size_t>(g)];
}

void informar_grupo(Game& game, const data::GrupoLogros& gr, double valor) {
  double previo = gr.base;
  for (const auto& e : gr.escalones) {
    // A tier not reached is held between 0 and 100: a value of 30 with the previous threshold at
    // 50 would give a negative share and reports 0.
    double pct = valor >= e.umbral ? 100 : std::clamp(std::floor(100 * (valor - previo) / e.umbral), 0.0, 100.0);
    // The iOS progress report takes indexes from 1 on.
    if (e.indice > 0) hvn_social_achieve_ios(game, e.indice, pct);
    // Moves on even when the tier was not reported, so the next one still measures from its direct
    // predecessor.
    previo = e.umbral;
  }
}

// The album's counts as its file holds them now.
void recontar_album(Game& game, Album& album) {
  // The album is built first and then loaded from its file; both steps also receive g.guardado, so
  // callers read its totals only after this.
  Archivos a{game.save, game.settings, game.g.guardado};
  construir_bbdd(album, game.g.guardado);
  cargar_bbdd(a, album);
}

}  // namespace

void hvn_social_achievements_init(Game& game) {
  EstadoLogros& l = game.g.logros;
  l.qx_achievements_total = EstadoLogros::max_logros;
  bool android = game.device.os == Os::Android;
  auto ids = android ? data::achievement_ids_android() : data::achievement_ids_other();
  // Stops at the shorter of the record and the table; entries beyond the table stay as they were.
  for (std::size_t i = 0; i < l.qx_achievements_ID.size() && i < ids.size(); ++i) l.qx_achievements_ID[i] = ids[i];
  auto boards = data::leaderboards();
  for (std::size_t i = 0; i < l.qx_leaderboard_ID.size() && i < boards.size(); ++i)
    l.qx_leaderboard_ID[i] = android ? boards[i].id_android : boards[i].id_otro;
  l.qx_achievements_got.fill(0);
  // The service lists each one by its name and what earns it (or what the board ranks).
  auto describe = [&](const std::string& id, const data::TextoServicio& t) {
    game.social.describe(id, {t.nombre.es, t.nombre.en, t.descripcion.es, t.descripcion.en});
  };
  const auto logros = data::achievement_texts();
  for (std::size_t i = 0; i < l.qx_achievements_ID.size() && i < logros.size(); ++i)
    describe(l.qx_achievements_ID[i], logros[i]);
  const auto marcadores = data::leaderboard_texts();
  for (std::size_t i = 0; i < l.qx_leaderboard_ID.size() && i < marcadores.size(); ++i)
    describe(l.qx_leaderboard_ID[i], marcadores[i]);
}

void hvn_social_achieve_reached(Game& game, data::GrupoLogro g, double valor) {
  // Tests each tier on its own, so one call posts all those the value has reached, not just the
  // highest.
  for (const auto& e : grupo(g).escalones)
    if (valor >= e.umbral) hvn_social_achieve(game, e.indice);
}

void hvn_social_ios_update_achieve(Game& game, int grupo_ios, double valor) {
  if (game.device.os != Os::iOS || !game.social.available()) return;
  // A group with a negative iOS number is never matched, so passing such a number reports the rank
  // alone.
  for (const auto& gr : data::achievement_groups())
    if (gr.grupo_ios >= 0 && gr.grupo_ios == grupo_ios) informar_grupo(game, gr, valor);
  // The rank goes out on every call, whichever group was asked for, which is why the check pass
  // makes no iOS call of its own for it.
  informar_grupo(game, grupo(data::kGrupoRango), rango_rescatador(game.g).myrankg);
}

void hvn_social_check_all_achievements(Game& game, Album& album) {
  // Must come before the figures below: the rank, the forms and the species seen are read from
  // what the recount works on.
  recontar_album(game, album);
  Globals& g = game.g;
  const int rango = rango_rescatador(g).myrankg;
  const double diamantes = unidades(g.mochila, 22);
  // One less than the stored floor: a piso_torre of 11 is checked as 10.
  const double torre = g.progreso.piso_torre - 1;
  struct Paso {
    data::GrupoLogro grupo;
    double valor;
  };
  const Paso pasos[] = {
      {data::kGrupoVistas, static_cast<double>(album.totalVistas)},
      {data::kGrupoRescates, g.ficha.rescates},
      {data::kGrupoPiso, g.jornada.piso},
      {data::kGrupoFormas, static_cast<double>(g.guardado.totalFormas)},
      {data::kGrupoMisiones, g.progreso.misiones_c},
      {data::kGrupoCapacidad, static_cast<double>(g.refugio.maxMascotas)},
  };
  for (const auto& p : pasos) {
    hvn_social_achieve_reached(game, p.grupo, p.valor);
    hvn_social_ios_update_achieve(game, grupo(p.grupo).grupo_ios, p.valor);
  }
  hvn_social_achieve_reached(game, data::kGrupoRango, rango);
  hvn_social_achieve_reached(game, data::kGrupoDiamantes, diamantes);
  hvn_social_ios_update_achieve(game, grupo(data::kGrupoDiamantes).grupo_ios, diamantes);
  hvn_social_achieve_reached(game, data::kGrupoTorre, torre);
  hvn_social_ios_update_achieve(game, grupo(data::kGrupoTorre).grupo_ios, torre);
}

void adapt_leaderboards(Game& game, Album& album) {
  Globals& g = game.g;
  EstadoLogros& l = g.logros;
  FichaRescatador& f = g.ficha;
  // The flag is set only once the service is available and signed in, so until then each later
  // call tries again.
  if (l.LeadBAdapter == 0 && game.social.available() && game.social.signed_in()) {
    hvn_social_post_score(game, data::kMarcadorPiso, g.progreso.maxRecord);
    hvn_social_post_score(game, data::kMarcadorCombo, f.recordCombo);
    hvn_social_post_score(game, data::kMarcadorRescates, f.rescates);
    l.LeadBAdapter = 1;
  }
  // The flag also protects the figures stored below: another pass would overwrite them with values
  // rebuilt from the current state.
  if (l.LeadBAdapter2 == 0) {
    recontar_album(game, album);
    // What the refuge extensions bought so far cost.
    double S = 0;
    // The terms telescope to 9000 * ((maxMascotas - 3)^4 - 1): 4 slots give 0, 5 give 135000 and 6
    // give 720000.
    for (int i = 4; i <= g.refugio.maxMascotas - 1; ++i) S += 9000 * (std::pow(i - 2, 4) - std::pow(i - 3, 4));
    f.total_obtained_coins = 520 + std::ceil(1.05 * S) + f.monedero;
    hvn_social_post_score(game, data::kMarcadorMonedas, f.total_obtained_coins);
    hvn_social_post_score(game, data::kMarcadorFormas, g.guardado.totalFormas);
    hvn_social_post_score(game, data::kMarcadorEspecies, album.totalVistas);
    l.LeadBAdapter2 = 1;
    // Taken after the recount, since the rank depends on totalFormas.
    f.bestRanked = rango_rescatador(g).myrankg;
    hvn_social_post_score(game, data::kMarcadorRango, f.bestRanked);
    hvn_social_post_score(game, data::kMarcadorMuertes, f.muertes);
    f.totalDiamonds = unidades(g.mochila, 22);
    hvn_social_post_score(game, data::kMarcadorDiamantes, f.totalDiamonds);
  }
}

RangoRescatador rango_rescatador(const Globals& g) {
  const ProgresoAventura& p = g.progreso;
  // A save with no mission count adds nothing for missions rather than dividing by zero.
  double misiones = p.misiones_t > 0 ? p.misiones_c / p.misiones_t : 0;
  // The weights 0.4, 0.3, 0.1 and 0.2 add up to 1. The refuge share is full at 12 slots, (12 - 3)
  // / 9. The rescue share is capped at 300 net rescues but turns negative when deaths exceed
  // rescues, hence the lower bound below.
  double r = g.guardado.totalFormas / 217.0 * 0.4 + misiones * 0.3 +
             std::min(1.0, (g.ficha.rescates - g.ficha.muertes) / 300) * 0.1 +
             (g.refugio.maxMascotas - 3) / 9.0 * 0.2;
  // Keeps the fraction under 1, whatever the counts add up to.
  if (r >= 1) r = 0.9999;
  if (r < 0) r = 0;
  RangoRescatador out;
  out.rango = r;
  // Grades 1 to 5 each span a sixth, and grade 6 runs on to 0.92: 0.5 gives 4, 0.9 gives 6 and
  // 0.92 gives 7.
  out.myrankg = r < 0.92 ? static_cast<int>(std::floor(6 * r)) + 1 : 7;
  return out;
}

}  // namespace qm
