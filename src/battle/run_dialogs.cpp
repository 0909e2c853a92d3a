// The run dialogs.
#include "battle/run_dialogs.hpp"

#include <algorithm>
#include <cmath>

#include "battle/mission_rewards.hpp"
#include "battle/run_rewards.hpp"
#include "creature/care.hpp"
#include "data/achievement_ids.hpp"
#include "data/achievement_tiers.hpp"
#include "data/item_table.hpp"
#include "data/leaderboards.hpp"
#include "data/legendary_floors.hpp"
#include "data/room_names.hpp"
#include "data/run_dialog_texts.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/daily_floor.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "dungeon/floor_resume.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "save/day_number.hpp"
#include "save/dungeon_day_files.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/achievements.hpp"
#include "shell/new_egg.hpp"
#include "shell/prewarm.hpp"
#include "shell/run_room.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosDialogosRun& T() { return data::run_dialog_texts(); }

// Cap applied to the purse when a tower floor pays; the running total of coins obtained is not cut
// by it.
constexpr double kTopeMonedero = 999999999;
constexpr double kUltimoPisoTorre = 50;
constexpr int kHuevoTorre = 69;

// Back to the refuge with the acting creature on show. The gate stays closed until the refuge opens it.
void al_refugio(Plantilla& d) {
  Game& game = d.game();
  actualizar(game, 0);
  guardar_datos(game);
  EstadoPantalla& p = game.g.pantalla;
  p.importante = 0;
  p.vista = p.avista;
  game.engine().goto_room(sala::kRefugio);
}

// A kind from a floor that is not one of ours is taken as kind 10, before anything looks at it.
double tipo_valido(double tipo) { return tipo >= 0 && tipo < monstruos && tipo == std::floor(tipo) ? tipo : 10; }

}  // namespace

void AvisoRun::on_draw_screen(engine::Canvas& c) {
  PlantillaAviso::on_draw_screen(c);
  draw_title_body(c, hv, titulo(), cuerpo());
  draw_button(c, *this, 150, hv + 12, boton());
}

std::string AvisoRun::boton() const { return tr(T().aceptar); }

// A press outside the right button is ignored. The choice is registered first and aceptar() then
// runs in the same press, so a derived notice puts its work there and need not test the button
// again.
void AvisoRun::handle_press() {
  if (!k().right_button().hit(*this)) return;
  choose(true);
  aceptar();
}

// ---- Going up

double probabilidad_secreto(const LimpiezaPiso& l) {
  // Leaving a secret floor gives 0, so two secret floors cannot follow one another through this
  // chance.
  if (l.secreto) return 0;
  double suma = 0;
  // Each of the four kinds adds up to 0.2 by the share cleared: 10 made and 5 left add 0.1. A kind
  // the floor never had adds 0.2 × 0.2 = 0.04, which also avoids dividing by zero.
  for (int i = 0; i < 4; ++i)
    suma += 0.2 * (l.creadas[i] > 0 ? 1 - l.quedan[i] / l.creadas[i] : 0.2);
  suma += 0.2 * std::min(l.piso / 50, 1.0);
  // Clearing and height weigh at most 0.28 and diamonds at most 0.17, reached at 32 of them. With
  // shares 0.1, 0.2, 0.04 and 0.1, floor 25 (0.1) and 16 diamonds, the result is 0.28 × 0.54 +
  // 0.085 = 0.2362.
  return 0.28 * suma + std::min(l.diamantes / 32 * 0.17, 0.17);
}

// Chooses the text only. The press reads the date again, and that second reading decides whether
// the climb is kept.
void SubirPiso::build() { bn = G().jornada.lastf == fecha_hoy(game().clock()) ? 1 : 0; }

void SubirPiso::on_draw_screen(engine::Canvas& c) {
  PlantillaAviso::on_draw_screen(c);
  draw_title_body(c, hv, tr(T().subir_titulo), tr(bn == 1 ? T().subir_cuerpo : T().subir_fin_dia));
  draw_button(c, *this, 48, hv + 12, tr(T().cancelar));
  draw_button(c, *this, 150, hv + 12, tr(T().si));
}

void SubirPiso::handle_press() {
  if (k().left_button().hit(*this)) {
    choose(false);
    return;
  }
  // The gate is taken before anything changes, so the floor number rises once per dialog.
  if (!k().right_button().hit(*this) || !take_gate()) return;
  play_FX(game(), sfx::kOpen);
  Globals& g = G();
  JornadaMazmorra& j = g.jornada;
  // Raised first: both records and the secret chance below work with the number of the floor being
  // entered.
  j.piso += 1;
  j.record_hoy = std::max(j.record_hoy, j.piso);
  g.progreso.maxRecord = std::max(g.progreso.maxRecord, j.record_hoy);

  // The counts must be taken before restart_room(), while the objects of the floor being left
  // still exist.
  const EstadoPiso& ep = g.estado_piso;
  LimpiezaPiso l;
  l.creadas[0] = ep.mon_creadas;
  l.creadas[1] = ep.ene_creados;
  l.creadas[2] = ep.hue_creados;
  l.creadas[3] = ep.obj_creados;
  l.quedan[0] = engine().count<Moneda>();
  l.quedan[1] = engine().count<Enemigo>();
  l.quedan[2] = engine().count<HuevoM>();
  l.quedan[3] = engine().count<Objeto>();
  l.piso = j.piso;
  l.diamantes = ob_cantidad(game(), data::kObjetoDiamante);
  l.secreto = ep.enPisoS != 0;
  g.aventura.pisoS = probabilidad_secreto(l);

  // The chance was stored before this test, so the branch for a finished day can set it back to 0.
  // That branch also clears the day's record, but maxRecord keeps the raise made above.
  if (j.lastf == fecha_hoy(game().clock())) {
    guardar_piso(game());
  } else {
    // The day is over: the dungeon starts the new day from its first floor.
    j.piso = 0;
    g.aventura.pisoS = 0;
    j.record_hoy = 0;
  }
  play_FX(game(), sfx::kUp);
  actualizar(game(), 0);
  guardar_datos(game());
  j.FloorRemember = 1;
  j.FloorGeneration = 1;
  // The next floor starts with no notice up.
  pantalla().importante = 0;
  engine().restart_room();
}

// ---- An egg found

void NuevoHuevo::build() {
  // Tries the refuge first, then the incubator. The refuge's limit is the smaller of maxMascotas
  // and the slots the array really has, so a larger maxMascotas cannot promise a place that does
  // not exist.
  const Globals& g = G();
  if (g.refugio.mascotas < std::min(g.refugio.maxMascotas, Refugio::max_slots))
    bien = kRefugio;
  else if (g.huevera.huevera_n < kMaxHuevos)
    bien = kIncubadora;
  else
    bien = kPerdido;
  // kRefugio and kIncubadora already serve as picture indexes 0 and 1; kPerdido is -1 and needs
  // index 2.
  ico = bien == kPerdido ? 2 : bien;
}

std::string NuevoHuevo::titulo() const {
  return tr(paso == kPaginaLlena ? T().incubadora_llena_titulo : T().huevo_titulo);
}

std::string NuevoHuevo::cuerpo() const {
  if (paso == kPaginaLlena) return tr(T().incubadora_llena_cuerpo);
  return tr(T().huevo_cuerpo[static_cast<std::size_t>(std::clamp(ico, 0, 2))]);
}

void NuevoHuevo::on_draw_screen(engine::Canvas& c) {
  AvisoRun::on_draw_screen(c);
  // The destination picture belongs to the first page; the full-incubator warning shows text
  // alone.
  if (paso != kPasoInicial) return;
  static const char* const kDestinos[] = {"icon_refuge", "icon_incubator", "icon_rescuer"};
  draw(c, *this, engine::sprite(kDestinos[std::clamp(ico, 0, 2)]), 0, 62, hv + 12);
}

// One or two presses long. The first press takes the egg and either closes through kTimerCierre
// or, if this egg filled the incubator, turns to the warning page and lets kTimerPuerta reopen the
// gate. The press on the warning page just closes.
void NuevoHuevo::handle_press() {
  if (!k().right_button().hit(*this)) return;
  if (paso == kPaginaLlena) {
    choose(true);
    return;
  }
  if (!take_gate()) return;
  // Must come before tomar(), which stores the kind and compares it with the legendary rows. Kinds
  // such as -1, 3.5 or monstruos itself become 10.
  id_mas = tipo_valido(id_mas);
  play_FX(game(), sfx::kOpen);
  // With no place for the egg nothing is added, counted or saved, and the dialog closes by the
  // same timer.
  if (bien != kPerdido) tomar();
  if (avisar == 1) {
    paso = kPaginaLlena;
    set_timer(kTimerPuerta, 1);
  } else {
    set_timer(kTimerCierre, 1);
  }
}

void NuevoHuevo::tomar() {
  Game& gm = game();
  Globals& g = G();
  ResultadoHuevo r;
  {
    // The egg, the game data and the floor without it land together: a kill in between neither loses the egg
    // nor leaves it on the floor to be taken twice.
    platform::SaveArea::Transaction tx(gm.save);
    ParametrosHuevo p;
    p.tipo = id_mas;
    // The dungeon's type and floor go with the egg only when it is bound for the incubator.
    if (bien == kIncubadora) {
      p.maz_el = g.jornada.dun_tipo;
      p.maz_piso = g.jornada.piso;
    }
    r = anadir_huevo(gm, p);
    // Nothing has been counted yet, so a refused egg leaves the rescue figures as they were.
    // avisar stays 0 and the dialog closes without a warning.
    if (r.destino == DestinoHuevo::ninguno) return;
    g.ficha.rescates += 1;
    // Every row with this kind is marked, not just the first one found.
    for (const auto& fila : data::legendary_floors())
      if (fila.tipo == id_mas) g.progreso.legend[static_cast<std::size_t>(fila.legend)] = 1;
    g.aventura.hue_ac += 1;
    // Compared after the egg is in, so the warning comes with the egg that takes the last place.
    if (r.destino == DestinoHuevo::incubadora && g.huevera.huevera_n == kMaxHuevos) avisar = 1;
    actualizar(gm, 0);
    guardar_datos(gm);
    // The incubator's file is rewritten only when the egg went there; a refuge egg is covered by
    // the game data.
    if (r.destino == DestinoHuevo::incubadora) {
      Archivos a = archivos(gm);
      guardar_huevos(a, g.huevera, g.ficha.IDR);
    }
    dungeon_save(gm);
  }
  // Worked out again because the legend flags may have just changed: an egg that completes its row
  // can leave the floor with no legendary event.
  if (auto* ctrl = engine().first<CTRL_Dungeon>())
    ctrl->floorEvent_ = fila_legendaria(g.jornada.piso, g.progreso.misiones_c, g.progreso.legend) >= 0 ? 1 : 0;
  logros_rescate(gm);
  // The achievements and the score go out after the transaction's block has ended, with the new
  // rescue count.
  hvn_social_post_score(gm, data::kMarcadorRescates, g.ficha.rescates);
}

// ---- An item found

void NuevoItem::on_timer(int n) {
  // Leaves the hidden step before the base class handles the same timer. Without this the notice
  // would stay at -1, where on_draw_screen() returns at once.
  if (n == kTimerPuerta && paso < kPasoInicial) paso = kPasoInicial;
  AvisoRun::on_timer(n);
}

std::string NuevoItem::cuerpo() const {
  // One sentence in three pieces: the opening, the item's name, and an ending that says whether it
  // was stored or did not fit.
  return std::string(tr(T().objeto_encontrado)) + nombre + tr(bien == 1 ? T().objeto_guardado : T().objeto_no_cabe);
}

void NuevoItem::on_draw_screen(engine::Canvas& c) {
  if (paso < kPasoInicial) return;
  AvisoRun::on_draw_screen(c);
  if (ico != engine::no_sprite) draw(c, *this, ico, 0, 128, hv - 40);
}

void NuevoItem::aceptar() {
  Game& gm = game();
  if (bien == 1) {
    // The unit, the game data and the floor without it land together.
    platform::SaveArea::Transaction tx(gm.save);
    // The run's gift count rises only if the inventory reports the unit as added; the data and the
    // floor are saved either way.
    if (ob_anadirM(gm, idobjeto, 1) == 1) G().aventura.regalos += 1;
    actualizar(gm, 0);
    guardar_datos(gm);
    dungeon_save(gm);
  }
  // Also when it stayed on the floor.
  const int diamantes = ob_cantidad(gm, data::kObjetoDiamante);
  // The thresholds are tested separately, so holding five diamonds reports both achievements.
  if (diamantes >= 1) hvn_social_achieve(gm, data::kLogroDiamante);
  if (diamantes >= 5) hvn_social_achieve(gm, data::kLogroCincoDiamantes);
}

// ---- The unfit notice

std::string AvisoVolver::titulo() const { return tr(T().volver_titulo); }

std::string AvisoVolver::cuerpo() const {
  const Globals& g = G();
  // avista is checked against the creatures owned and the size of the slot array before it is used
  // as an index. Out of range, the text simply has no name.
  const int a = g.pantalla.avista;
  std::string nombre;
  if (a >= 0 && a < g.refugio.mascotas && a < Refugio::max_slots)
    nombre = nombre_en_texto(game().canvas(), g.refugio.slot[static_cast<std::size_t>(a)].mas_nombre,
                             engine::Font::font1);
  return nombre + tr(T().volver_cuerpo);
}

// The way home is prepared while the notice is being read, ahead of the OK that changes room.
void AvisoVolver::build() { preparar_vuelta(game()); }

void AvisoVolver::close_own() {
  // The floor is kept with what is left on it; the run's coins are not paid.
  dungeon_save(game());
  al_refugio(*this);
  destroy();
}

// ---- The way opened

std::string CaminoLibre::titulo() const { return tr(T().camino_titulo); }
std::string CaminoLibre::cuerpo() const { return tr(T().camino_cuerpo); }
std::string CaminoLibre2::titulo() const { return tr(T().camino2_titulo); }
std::string CaminoLibre2::cuerpo() const { return tr(T().camino2_cuerpo); }

std::string FinMision::titulo() const { return tr(T().fin_mision_titulo); }
std::string FinMision::cuerpo() const { return tr(T().fin_mision_cuerpo); }
std::string FinMision::boton() const { return tr(T().ver); }

// The reward screen is created before this notice goes. It scores and grants in its own build(),
// so nothing of the reward is done here.
void FinMision::close_own() {
  engine().create<Recompensas>(0, 0);
  destroy();
}

// ---- First visits

void Explicacion::handle_press() {
  // Each press before the last page advances one page and holds the gate for a frame, so one press
  // cannot turn two pages. On page kUltimaPagina the press closes the notice.
  if (!k().right_button().hit(*this)) return;
  if (paso < kUltimaPagina) {
    hold_gate_one_frame();
    play_FX(game(), sfx::kOpen);
    ++paso;
    return;
  }
  choose(true);
}

std::string EXP_D::titulo() const { return tr(T().exp_d_titulo); }
std::string EXP_D::cuerpo() const {
  return tr(T().exp_d[static_cast<std::size_t>(std::clamp(paso, kPasoInicial, kUltimaPagina))]);
}
std::string EXP_M::titulo() const { return tr(T().exp_m_titulo); }
std::string EXP_M::cuerpo() const {
  return tr(T().exp_m[static_cast<std::size_t>(std::clamp(paso, kPasoInicial, kUltimaPagina))]);
}

// ---- The tower

double monedas_torre(double piso_torre) { return std::ceil(std::pow(piso_torre, 1.65) * 3100); }

// Everything is granted on opening, so OK has only to report achievements and leave. piso is a
// reference into the saved progress: it names the floor just cleared until it is raised below, and
// the floor to play next afterwards.
void TorreOkPiso::build() {
  Game& gm = game();
  Globals& g = G();
  FichaRescatador& f = g.ficha;
  double& piso = g.progreso.piso_torre;
  // The prize egg, its incubator file and the floor raised land together.
  platform::SaveArea::Transaction tx(gm.save);
  // Floors 1 to 49 pay coins. The 50th pays none, gana keeps its 0 and the egg is the prize.
  if (piso < kUltimoPisoTorre) {
    gana = monedas_torre(piso);
    // The whole amount enters the total even when the purse is full and takes only part of it.
    f.total_obtained_coins += gana;
    hvn_social_post_score(gm, data::kMarcadorMonedas, f.total_obtained_coins);
    f.monedero = std::min(kTopeMonedero, f.monedero + gana);
  }
  piso += 1;
  done_ = 0;
  conti = 1;
  // Clearing floor 49 makes piso 50, which is still a normal step. Clearing floor 50 makes it 51,
  // and only that enters here.
  if (piso > kUltimoPisoTorre) {
    done_ = 1;
    if (huevo_premio(gm, kHuevoTorre).destino != DestinoHuevo::ninguno) {
      g.aventura.hue_ac += 1;
      f.rescates += 1;
      hvn_social_post_score(gm, data::kMarcadorRescates, f.rescates);
      conti = 0;
    } else {
      // No room for the prize: the 50th floor can be played again for it.
      piso = kUltimoPisoTorre;
    }
  }
  actualizar(gm, 0);
  guardar_datos(gm);
  // The last floor's OK goes back to the refuge.
  if (done_ == 1) preparar_vuelta(gm);
}

std::string TorreOkPiso::titulo() const { return tr(T().torre_ok_titulo); }

std::string TorreOkPiso::cuerpo() const {
  // After the 50th floor conti tells the two endings apart: 0 when the egg was placed, 1 when it
  // was not.
  if (done_ == 1) return tr(conti == 0 ? T().torre_completada : T().torre_sin_sitio);
  return std::string(tr(T().torre_ok_antes)) + qx_texto(gana) + tr(T().torre_ok_despues);
}

void TorreOkPiso::aceptar() {
  Game& gm = game();
  const Globals& g = G();
  hvn_social_achieve_reached(gm, data::kGrupoRescates, g.ficha.rescates);
  // piso_torre was already raised in build(), so one less is the last floor cleared: 50 when the
  // prize was taken, 49 when the 50th floor was put back to be played again.
  hvn_social_achieve_reached(gm, data::kGrupoTorre, g.progreso.piso_torre - 1);
  hvn_social_ios_update_achieve(gm, data::kGrupoIosRescates, g.ficha.rescates);
  hvn_social_ios_update_achieve(gm, data::kGrupoIosTorre, g.progreso.piso_torre - 1);
}

void TorreOkPiso::close_own() {
  // Below the 50th floor the same room restarts with the raised piso_torre; after it the player
  // goes home.
  if (done_ == 0) {
    Globals& g = G();
    actualizar(game(), 0);
    guardar_datos(game());
    g.pantalla.importante = 0;
    g.pantalla.vista = g.pantalla.avista;
    // The next floor's controller opens the gate.
    engine().restart_room();
  } else {
    al_refugio(*this);
  }
  destroy();
}

// The sound is stopped and the way home prepared before the base class sets the notice up.
void FalloTiempo::on_create() {
  game().audio().stop_all();
  preparar_vuelta(game());
  AvisoRun::on_create();
}

void FalloTiempo::on_step() {
  // Acts only while the game is paused. The one-frame timer set below then calls actualizar() with
  // 1 instead of the 0 used for saving.
  if (!engine().paused()) return;
  actualizar(game(), 0);
  guardar_datos(game());
  notificar(game());
  set_timer(kTimerTrasPausa, 1);
}

void FalloTiempo::on_timer(int n) {
  if (n == kTimerTrasPausa) actualizar(game(), 1);
  else AvisoRun::on_timer(n);
}

std::string FalloTiempo::titulo() const { return tr(T().fin_tiempo_titulo); }
std::string FalloTiempo::cuerpo() const { return tr(T().fin_tiempo_cuerpo); }

void FalloTiempo::close_own() {
  al_refugio(*this);
  destroy();
}

}  // namespace qm
