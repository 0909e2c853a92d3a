// The run dialogs.
#include "battle/run_dialogs.hpp"

#include <algorithm>
#include <cmath>

#include "creature/care.hpp"
#include "data/run_dialog_texts.hpp"
#include "dungeon/dungeon_day_files.hpp"
#include "dungeon/floor_resume.hpp"
#include "dungeon/run_state.hpp"
#include "engine/engine.hpp"
#include "save/gamedata_file.hpp"
#include "shell/day_number.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosDialogosRun& T() { return data::run_dialog_texts(); }

constexpr double kTopeMonedero = 999999999;

// Back to the refuge with the acting creature on show.
void al_refugio(Plantilla& d) {
  Game& game = d.game();
  actualizar(game, 0);
  guardar_datos(game);
  EstadoPantalla& p = game.g.pantalla;
  p.importante = 0;
  p.vista = p.avista;
  p.ok = 1;
  game.engine().goto_room("room0");
}

}  // namespace

void AvisoRun::on_draw_screen(engine::Canvas& c) {
  PlantillaAviso::on_draw_screen(c);
  draw_title_body(c, hv, titulo(), cuerpo());
  draw_button(c, *this, 150, hv + 12, boton());
}

std::string AvisoRun::boton() const { return tr(T().aceptar); }

void AvisoRun::handle_press() {
  if (!k().right_button().hit(*this)) return;
  choose(true);
  aceptar();
}

// ---- Going up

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
  if (!k().right_button().hit(*this)) return;
  play_FX(game(), sfx::kOpen);
  close_gate();
  Globals& g = G();
  JornadaMazmorra& j = g.jornada;
  j.piso += 1;
  j.record_hoy = std::max(j.record_hoy, j.piso);
  g.progreso.maxRecord = std::max(g.progreso.maxRecord, j.record_hoy);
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

// ---- Found on the floor

std::string NuevoHuevo::titulo() const { return tr(T().huevo_titulo); }
std::string NuevoHuevo::cuerpo() const { return tr(T().huevo_cuerpo); }

std::string NuevoItem::cuerpo() const {
  return std::string(tr(T().objeto_encontrado)) + nombre + tr(bien == 1 ? T().objeto_guardado : T().objeto_no_cabe);
}

void NuevoItem::on_draw_screen(engine::Canvas& c) {
  AvisoRun::on_draw_screen(c);
  if (ico != engine::no_sprite) c.sprite(ico, 0, 128, hv - 40);
}

// ---- The unfit notice

std::string AvisoVolver::titulo() const { return tr(T().volver_titulo); }

std::string AvisoVolver::cuerpo() const {
  const Globals& g = G();
  const int a = g.pantalla.avista;
  std::string nombre;
  if (a >= 0 && a < g.refugio.mascotas && a < Refugio::max_slots)
    nombre = g.refugio.slot[static_cast<std::size_t>(a)].mas_nombre;
  return nombre + tr(T().volver_cuerpo);
}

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

void FinMision::close_own() {
  // The reward comes with its own screen; the mission is over either way.
  if (auto* run = engine().first<RunController>()) run->set_timer(4, 1);
  destroy();
}

// ---- First visits

void Explicacion::handle_press() {
  if (!k().right_button().hit(*this)) return;
  if (paso < 2) {
    play_FX(game(), sfx::kOpen);
    ++paso;
    hold_gate_one_frame();
    return;
  }
  choose(true);
}

std::string EXP_D::titulo() const { return tr(T().exp_d_titulo); }
std::string EXP_D::cuerpo() const { return tr(T().exp_d[static_cast<std::size_t>(std::clamp(paso, 0, 2))]); }
std::string EXP_M::titulo() const { return tr(T().exp_m_titulo); }
std::string EXP_M::cuerpo() const { return tr(T().exp_m[static_cast<std::size_t>(std::clamp(paso, 0, 2))]); }

// ---- The tower

void TorreOkPiso::build() {
  Globals& g = G();
  double& piso = g.progreso.piso_torre;
  done_ = piso >= 50 ? 1 : 0;
  if (done_ == 0) {
    gana = std::ceil(std::pow(piso, 1.65) * 3100);
    g.ficha.total_obtained_coins += gana;
    g.ficha.monedero = std::min(kTopeMonedero, g.ficha.monedero + gana);
    piso += 1;
  }
  actualizar(game(), 0);
  guardar_datos(game());
}

std::string TorreOkPiso::titulo() const { return tr(T().torre_ok_titulo); }

std::string TorreOkPiso::cuerpo() const {
  // The tower's prize for its 50th floor comes with the screen that grants it.
  if (done_ == 1) return "";
  return std::string(tr(T().torre_ok_antes)) + std::to_string(std::llround(gana)) + tr(T().torre_ok_despues);
}

void TorreOkPiso::close_own() {
  if (done_ == 0) {
    Globals& g = G();
    actualizar(game(), 0);
    guardar_datos(game());
    g.pantalla.importante = 0;
    g.pantalla.vista = g.pantalla.avista;
    g.pantalla.ok = 1;
    engine().restart_room();
  } else {
    al_refugio(*this);
  }
  destroy();
}

std::string FalloTiempo::titulo() const { return tr(T().fin_tiempo_titulo); }
std::string FalloTiempo::cuerpo() const { return tr(T().fin_tiempo_cuerpo); }

void FalloTiempo::close_own() {
  al_refugio(*this);
  destroy();
}

}  // namespace qm
