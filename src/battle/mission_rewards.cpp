// The mission's score, its reward and the record of its completion.
#include "battle/mission_rewards.hpp"

#include <algorithm>
#include <cmath>

#include "battle/run_rewards.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "data/achievement_tiers.hpp"
#include "data/leaderboards.hpp"
#include "data/mission_requirements.hpp"
#include "data/mission_table.hpp"
#include "data/reward_screen_texts.hpp"
#include "data/room_names.hpp"
#include "dungeon/mission_controller.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "platform/checked_number.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/achievements.hpp"
#include "shell/item_table.hpp"
#include "shell/prewarm.hpp"
#include "shell/run_room.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

// Scores a finished mission, grants the reward of the tier reached and records the completion when
// the screen closes. build() runs puntuar first because conceder uses the opcion it sets to pick
// from the mission's three rewards. The grant happens while the screen is built, not on its OK;
// reward_success_state carries the result to handle_press, which shows the no-room page when it is
// 0. close_own then updates the progress and leaves the mission's end to the room's controller
// through a timer.
const data::TextosPantallaPremio& T() { return data::reward_screen_texts(); }

constexpr double kTopeMonedero = 999999999;

// The limits are strict: with n at 3, two potions pass menos_pociones and three fail. A
// requirement outside the cases counts as not met.
bool cumple(const data::Condicion& c, const DatosPuntuacion& d) {
  using R = data::Requisito;
  switch (c.req) {
    case R::sin_pocion: return d.p_usadas == 0;
    case R::menos_pociones: return d.p_usadas < c.n;
    case R::sin_vitamina: return d.b_usados == 0;
    case R::elemento: return d.elemento == c.elemento;
    // An empty elemento2 means that only one element is barred; without that test the second
    // comparison would be made against an empty code.
    case R::elemento_no: return d.elemento != c.elemento && (c.elemento2.empty() || d.elemento != c.elemento2);
    case R::tipo: return d.tipo == c.n;
    case R::nivel_menor: return d.nv < c.n;
    case R::menos_minutos: return d.minutos < c.n;
    case R::refugio_completo: return d.maxMascotas == c.n;
    case R::formas_sin_epico: return d.totalFormas > c.n && d.final_mision_egg_got_ultimate == 0;
    case R::rescate_pendiente: return d.final_mision_egg_got == 0;
  }
  return false;
}

// Gives null for a room with no scoring row; puntuar_mision then scores 0, which is the lowest
// tier.
const data::FilaPuntuacion* fila_de(std::string_view sala) {
  for (const auto& f : data::mission_scoring())
    if (f.sala == sala) return &f;
  return nullptr;
}

// The mission being played, 1-20, or 0 when none is.
int mision_valida(double m) { return m >= 1 && m <= 20 && m == std::floor(m) ? static_cast<int>(m) : 0; }

}  // namespace

int puntuar_mision(const DatosPuntuacion& d) {
  const data::FilaPuntuacion* f = fila_de(d.sala);
  if (!f) return 0;
  // Silver is worth 2 and gold 1, so the sum tells which were met: 3 both, 2 silver alone, 1 gold
  // alone.
  return (cumple(f->plata, d) ? 2 : 0) + (cumple(f->oro, d) ? 1 : 0);
}

// Gold counts only on top of silver: a score of 1 falls back to tier 0, the same as meeting
// neither condition.
int tier_ganado(int bonif) { return bonif == 3 ? 2 : bonif == 2 ? 1 : 0; }

void Recompensas::build() {
  puntuar();
  conceder();
  // Closing the rewards goes back to the refuge.
  preparar_vuelta(game());
}

void Recompensas::puntuar() {
  Game& gm = game();
  Globals& g = G();
  DatosPuntuacion d;
  d.sala = engine().room();
  const int a = g.pantalla.avista;
  // The index must lie within both the creatures owned and the slots that exist. Otherwise the
  // element, type and level keep their defaults and the rest is still scored.
  if (a >= 0 && a < std::min(g.refugio.mascotas, Refugio::max_slots)) {
    const FichaMascota& m = g.refugio.slot[static_cast<std::size_t>(a)];
    const int tipo = platform::to_int(m.tipo, 0, monstruos - 1);
    d.elemento = datos_especie(tipo).b_tipo;
    d.tipo = m.tipo;
    d.nv = m.nv;
  }
  d.p_usadas = g.mision.p_usadas;
  d.b_usados = g.mision.b_usados;
  // The absolute value keeps the time positive if the clock now reads earlier than the start: a
  // start at 500 and an end at 470 count as 30 minutes.
  d.minutos = std::abs(ahora_minutos(gm.clock()) - g.mision.inicio_mision);
  d.maxMascotas = g.refugio.maxMascotas;
  d.final_mision_egg_got = g.progreso.final_mision_egg_got;
  d.final_mision_egg_got_ultimate = g.progreso.final_mision_egg_got_ultimate;
  // The album is loaded only when the room's gold condition needs the count of forms; for other
  // rooms totalFormas keeps its default, which no other condition reads.
  const data::FilaPuntuacion* f = fila_de(d.sala);
  if (f && f->oro.req == data::Requisito::formas_sin_epico) {
    // The forms are counted from the album as it stands now.
    Archivos arch = archivos(gm);
    Album album;
    construir_bbdd(album, g.guardado);
    cargar_bbdd(arch, album);
    d.totalFormas = g.guardado.totalFormas;
  }
  bonif = puntuar_mision(d);
  opcion = tier_ganado(bonif);
}

void Recompensas::conceder() {
  Game& gm = game();
  Globals& g = G();
  // The tier, 0 to 2, indexes three parallel arrays: what is given, its type and its amount.
  const auto i = static_cast<std::size_t>(opcion);
  recompensa = g.mision.reco[i];
  tipo_re = platform::to_int(g.mision.reco_tipo[i]);
  reco_cantidad = g.mision.reco_cantidad[i];
  FichaRescatador& f = g.ficha;
  if (tipo_re == data::premio::monedas) {
    ico = engine::sprite("icon_coin");
    f.monedero += reco_cantidad;
    f.total_obtained_coins += reco_cantidad;
    hvn_social_post_score(gm, data::kMarcadorMonedas, f.total_obtained_coins);
    // Only the purse is capped: 999999990 plus 50 stops at 999999999, while the total obtained,
    // already posted, grows by the full 50.
    f.monedero = std::min(f.monedero, kTopeMonedero);
    reward_success_state = 1;
  } else if (tipo_re == data::premio::huevo) {
    ico = engine::sprite("icon_egg");
    // The egg, its incubator file and the game data land together.
    platform::SaveArea::Transaction tx(gm.save);
    reward_success_state = huevo_premio(gm, recompensa).destino != DestinoHuevo::ninguno ? 1 : 0;
    // Leaving here keeps the rescue counters and the final-egg flags untouched when no place took
    // the egg.
    if (reward_success_state == 0) return;
    g.aventura.hue_ac += 1;
    f.rescates += 1;
    hvn_social_post_score(gm, data::kMarcadorRescates, f.rescates);
    // These flags feed the scoring conditions of later runs. This run was already scored with
    // their former values, so setting them here cannot change its own tier.
    if (engine().room_is(sala::kRescateFinal)) g.progreso.final_mision_egg_got = 1;
    if (engine().room_is(sala::kMision19)) g.progreso.final_mision_egg_got_ultimate = 1;
    actualizar(gm, 0);
    guardar_datos(gm);
  } else {
    // Any type other than coins or egg is treated as an object, and the field is rewritten so that
    // later readers find one of the three known types.
    tipo_re = data::premio::objeto;
    const FichaObjeto o = ob_info(g.objetos, recompensa);
    nombre = o.nombre;
    ico = o.ico;
    reward_success_state = ob_anadirM(gm, recompensa, reco_cantidad);
  }
}

void Recompensas::on_draw_screen(engine::Canvas& c) {
  PlantillaAviso::on_draw_screen(c);
  std::string cuerpo;
  // The no-room page names the egg or the object only; coins never reach it, since their grant
  // always sets the success state to 1.
  if (paso == kSinSitio) {
    cuerpo = tr(tipo_re == data::premio::huevo ? T().sin_sitio_huevo : T().sin_sitio_objeto);
    draw_title_body(c, hv, tr(T().sin_sitio_titulo), cuerpo);
  } else {
    if (tipo_re == data::premio::monedas)
      cuerpo = std::string(tr(T().monedas_antes)) + qx_texto(reco_cantidad) + tr(T().monedas_despues);
    else if (tipo_re == data::premio::huevo)
      cuerpo = tr(T().huevo);
    else
      cuerpo = std::string(tr(T().objeto_antes)) + nombre + tr(T().objeto_x) + qx_texto(reco_cantidad) +
               tr(T().objeto_despues);
    draw_title_body(c, hv, tr(T().titulo), cuerpo);
    if (ico != engine::no_sprite) draw(c, *this, ico, 0, 56, hv - 44);
    drawText(c, 96, hv - 36, tr(T().etiqueta[static_cast<std::size_t>(std::clamp(opcion, 0, 2))]), 150);
  }
  draw_button(c, *this, 150, hv + 12, tr(T().aceptar));
}

void Recompensas::handle_press() {
  if (!k().right_button().hit(*this)) return;
  // The first OK on a reward that found no room turns the page instead of closing; the next one
  // passes this test because paso has changed.
  if (paso == kPremio && reward_success_state == 0) {
    play_FX(game(), sfx::kRefuse);
    paso = kSinSitio;
    return;
  }
  // Read before choose(true), so closing cannot alter the answer. It is false on the no-room page,
  // where the rescue achievements are skipped.
  const bool concedido = paso == kPremio;
  choose(true);
  if (concedido) logros_rescate(game());
}

// Does not look at reward_success_state, so a mission counts as completed even when its reward
// found no room.
void Recompensas::close_own() {
  Game& gm = game();
  Globals& g = G();
  ProgresoAventura& pr = g.progreso;
  const int m = mision_valida(g.mision.mision_actual);
  if (m > 0) {
    // Stands outside the first-completion test, so replaying an old mission can still earn its
    // silver mark. Missions count from 1, hence the index m - 1.
    if (opcion >= 1) pr.segunda[static_cast<std::size_t>(m - 1)] = 1;
    // Notices go out only when the furthest mission advances: with misiones_c at 4, finishing
    // mission 5 sends them, and replaying 3 sends none.
    if (pr.misiones_c < m) {
      Tareas t;
      cargar_tareas(t);
      for (const auto& fila : data::mission_first_notices())
        if (fila.mision == m)
          for (int aviso : fila.avisos) t.anadir(aviso, 0);
      g.ficha.avisos = 1;
      Archivos a = archivos(gm);
      ContextoBuzon cb{a, g.buzon, g.ficha.IDR, gm.clock(), avisos_buzon(gm)};
      guardar_tareas(cb, t);
    }
    // The maximum keeps a replay of an earlier mission from lowering the progress.
    pr.misiones_c = std::max(pr.misiones_c, static_cast<double>(m));
  }
  hvn_social_ios_update_achieve(gm, data::kGrupoIosMisiones, pr.misiones_c);
  hvn_social_achieve_reached(gm, data::kGrupoMisiones, pr.misiones_c);
  // Missions end with this screen; the end is the mission controller's.
  if (auto* run = engine().first<RunController>()) run->set_timer(CTRL_Misiones::kTimerFinMision, 1);
  // The timer belongs to the controller, so it still runs out after this screen is gone.
  destroy();
}

}  // namespace qm
