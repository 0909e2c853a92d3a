// The first run.
#include "shell/first_run.hpp"

#include <cmath>

#include "creature/elements.hpp"
#include "creature/species.hpp"
#include "creature/sprites.hpp"
#include "data/first_run_texts.hpp"
#include "data/startup_texts.hpp"
#include "data/zone_questions.hpp"
#include "data/zone_table.hpp"
#include "engine/engine.hpp"
#include "platform/checked_number.hpp"
#include "shell/item_table.hpp"
#include "platform/random.hpp"
#include "save/backups.hpp"
#include "save/gamedata_file.hpp"
#include "save/settings_file.hpp"
#include "shell/creature_figures.hpp"
#include "shell/handoffs.hpp"
#include "shell/naming_pads.hpp"
#include "shell/new_egg.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"
#include "shell/startup_screens.hpp"

namespace qm {

namespace {

// The day's element list is the first six elements in index order.
constexpr const char* kElementosDia[] = {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC"};
// Every kind stops within six seeds; the bound only guards against a table that would not.
constexpr int kMaxDesplazamiento = 6;

// The story's pictures, by role.
constexpr int kCriatura = 0;   // a creature of the first pages
constexpr int kMonstruo = 10;  // the monster that steals eggs
constexpr int kCrece = 2;      // the kind shown early and later
constexpr double kVelocidadHuevo = 0.05;
// Pictures are 48 px: the 32 px tiles drawn half as large again.
constexpr double kEscalaImagen = 1.5;

const data::TextosPrimeraPartida& textos() { return data::first_run_texts(); }

// Null for a step that asks nothing, which is how es_pregunta and the drawing tell questions from
// pages.
const data::PreguntaZona* pregunta(int paso) {
  for (const auto& q : data::zone_questions())
    if (q.paso == paso) return &q;
  return nullptr;
}

// Stage -1 gives the egg. The arguments are swapped on the way, as carga takes the stage first and
// the kind second.
engine::SpriteId forma(int tipo, int etapa) { return carga(etapa, tipo).sp; }

// The kind's last form's stage.
int ultima_forma(int tipo) { return datos_especie(tipo).stages_r - 1; }

}  // namespace

int sortear_zona(int puntus, int puntus2, platform::Random& rnd) {
  // Below 3 the answers lean to zone 0 and above 3 to zone 2. Exactly 3 is a tie, drawn from seven
  // entries: three for zone 0, one for zone 1, three for zone 2.
  int zona = puntus < 3 ? 0 : puntus > 3 ? 2 : rnd.choose({0, 0, 0, 1, 2, 2, 2});
  if (rnd.unit() < 0.05) zona = 1;
  // Zone 1 can replace either result. When puntus2 is 1 and there was no tie, its chance is 1 -
  // 0.95 * 0.7, about 0.34; otherwise the 5% draw above is the only override.
  if (puntus2 == 1 && rnd.unit() < 0.3) zona = 1;
  return zona;
}

int elemento_del_dia(double semilla, const platform::LocalTime& hoy) {
  // A seed of 10 on 15 June 2024 sums to 2055, and 2055 mod 6 is 3, which is TIE in kElementosDia.
  const double v = std::fmod(semilla + hoy.day + hoy.month + hoy.year, 6.0);
  // fmod keeps the sign of its first argument, so a negative sum gives a negative rest: -5 becomes
  // 1.
  return platform::to_int(v < 0 ? v + 6 : v, 0, 5);
}

double desplazar_semilla(double semilla, int tipo, const platform::LocalTime& hoy) {
  const std::string E = datos_especie(tipo).tipo_r;
  // The lambda reads semilla by reference, so each call sees the seed as already advanced. One
  // more on the seed is the next element, so six tries visit all six: from 3 they go 3, 4, 5, 0,
  // 1, 2.
  auto m = [&] { return bonus(E, kElementosDia[elemento_del_dia(semilla, hoy)]); };
  for (int i = 0; i < kMaxDesplazamiento; ++i) {
    // Kinds below 4 need a day that favours them, with a bonus of at least 1.2; the others need a
    // neutral day of exactly 1.
    const bool listo = tipo < 4 ? m() >= 1.2 : m() == 1;
    if (listo) break;
    semilla += 1;
  }
  return semilla;
}

// ---- Creation

void Config_In::on_create() {
  compute_anchors();
  Game& gm = game();
  Globals& g = G();
  request_permission(gm);
  // A rescatador other than "_" means the player already has a name, so the whole first run is
  // skipped. Setting terminado_ keeps presses and drawing off until the room changes.
  if (g.ficha.rescatador != "_") {
    terminado_ = true;
    engine().next_room();
    return;
  }
  g.config.qlang = qlang_de(gm.device.language);
  ob_start(g.objetos, g.config.qlang, g.ficha.muertes);
  g.config.avisosEnabled = 1;
  g.config.VirnakEnabled = 1;
  construir_textos();
  destino = 0;
  paso = kInicio;
  // The opening has its own timer because it leads to kEleccion; kTimerInterludio would only move
  // on to the next step number.
  set_timer(kTimerApertura, 4 * engine().room_speed());
  set_timer(kTimerPuntos, 20);
}

// Texts are stored under their step number, so paso indexes both arrays directly. The greeting,
// the assigned area and the example are written again later, once the name or the zone is known.
void Config_In::construir_textos() {
  for (const auto& p : data::first_run_pages()) {
    cabecera[static_cast<std::size_t>(p.paso)] = tr(p.cabecera);
    cuerpo[static_cast<std::size_t>(p.paso)] = tr(p.cuerpo);
  }
  for (const auto& q : data::zone_questions()) {
    cabecera[static_cast<std::size_t>(q.paso)] = tr(q.cabecera);
    cuerpo[static_cast<std::size_t>(q.paso)] = tr(q.pregunta);
  }
}

// ---- Steps

bool Config_In::es_pagina(int p) const {
  for (const auto& pg : data::first_run_pages())
    if (pg.paso == p) return true;
  return false;
}

bool Config_In::es_pregunta(int p) const { return pregunta(p) != nullptr; }

// These steps have no buttons, so only a timer leads out of them: kTimerApertura for kInicio,
// kTimerInterludio for the rest.
bool Config_In::es_interludio(int p) const {
  return p == kInicio || p == kInterludioHistoria || p == kInterludioTest || p == kInterludioFinal;
}

void Config_In::on_timer(int n) {
  switch (n) {
    case kTimerPuerta:
      pantalla().ok = 1;
      // The greeting is put together here because the name is not known yet when construir_textos
      // runs.
      if (paso == kSaludo) {
        const auto& t = textos();
        cabecera[kSaludo] = std::string(tr(t.hola)) + G().ficha.rescatador + tr(t.hola_fin);
      }
      break;
    case kTimerInterludio:
      pantalla().ok = 1;
      // The step changes without a call to entrar, so a step reached from an interlude gets none
      // of the setup in that switch; what kAreaAsignada needs is done right here.
      ++paso;
      if (paso == kAreaAsignada) {
        Globals& g = G();
        // The zone is drawn once, on reaching this step, and kept in destino for the emblem and
        // the example as well as in the player's record.
        destino = sortear_zona(puntus, puntus2, game().random());
        g.ficha.qzone = destino;
        const auto& t = textos();
        cuerpo[kAreaAsignada] =
            std::string(tr(t.zona)) + tr(data::zone_table()[static_cast<std::size_t>(destino)].nombre) + tr(t.zona_fin);
      }
      break;
    case kTimerApertura:
      pantalla().ok = 1;
      paso = kEleccion;
      break;
    case kTimerPuntos:
      puntos = !puntos;
      set_timer(kTimerPuntos, 20);
      break;
    default:
      break;
  }
}

void Config_In::on_global_press() {
  // A closed gate drops the press, so a second tap during a change of step cannot answer the next
  // one.
  if (terminado_ || !gate_open()) return;
  const Controles ks = k();
  if (paso == kCuenta) {
    // Only the account form's closing leads here; its button opens the form again.
    if (ks.right_button().hit(*this)) {
      close_gate();
      play_FX(game(), sfx::kOpen);
      enlaces_shell(game()).formulario_cuenta.crear(engine());
    }
    return;
  }
  if (paso == kEleccion) {
    if (ks.left_button().hit(*this)) {
      close_gate();
      play_FX(game(), sfx::kOpen);
      paso = kTransferencia;
      enlaces_shell(game()).transferencia.crear(engine());
    } else if (ks.right_button().hit(*this)) {
      close_gate();
      play_FX(game(), sfx::kOpen);
      paso = kNombre;
      abrir_pad();
    }
    return;
  }
  if (es_pregunta(paso)) {
    const bool izq = ks.left_button().hit(*this), der = ks.right_button().hit(*this);
    if (!izq && !der) return;
    close_gate();
    if (paso == kUltimaPregunta) {
      // The last question does not count towards puntus; its right answer only raises the chance
      // of zone 1 in sortear_zona.
      puntus2 = der ? 1 : 0;
      // This interlude is timed here, for three seconds, while entrar times the other two. avanzar
      // sets a different timer, so the two do not collide.
      set_timer(kTimerInterludio, 3 * engine().room_speed());
    } else {
      // Left adds 1 and right adds 2, so one of each makes 3, the tie in sortear_zona.
      puntus += izq ? 1 : 2;
    }
    avanzar();
    return;
  }
  if (es_pagina(paso) && ks.right_button().hit(*this)) {
    if (paso == kUltima) terminar();
    else avanzar();
  }
}

void Config_In::avanzar() {
  close_gate();
  ++paso;
  // The gate stays closed for one frame, so the press that left the old step cannot also act on
  // the new one.
  set_timer(kTimerPuerta, 1);
  play_FX(game(), sfx::kOpen);
  entrar(paso);
}

// Prepares the step just reached. Steps without a case keep the figures already on screen, which
// stay until a later step calls quitar_figuras.
void Config_In::entrar(int p) {
  const double y = hv - 45;
  switch (p) {
    case kCriaturas:
      figura(144, y, forma(kCriatura, 2));
      break;
    case kHuevos:
      quitar_figuras();
      figura(144, y, forma(kCriatura, -1), kVelocidadHuevo);
      break;
    case kMonstruos:
      quitar_figuras();
      figura(96, y, forma(kMonstruo, ultima_forma(kMonstruo)));
      figura(192, y, forma(kCriatura, 2));
      break;
    case kCrecer:
      quitar_figuras();
      figura(96, y, forma(kCrece, 1));
      figura(192, y - 6, forma(kCrece, ultima_forma(kCrece)));
      break;
    case kInterludioHistoria:
    case kInterludioFinal:
      quitar_figuras();
      set_timer(kTimerInterludio, 2 * engine().room_speed());
      break;
    case kPrimeraPregunta:
      puntus = 0;
      break;
    case kEjemplo: {
      // Needs destino, so it must come after the draw made at kAreaAsignada.
      const int k = data::zone_table()[static_cast<std::size_t>(destino)].ejemplo;
      figura(144, y, forma(k, 1));
      const auto& t = textos();
      cuerpo[kEjemplo] = std::string(tr(t.ejemplo)) + datos_especie(k).nombre_r + tr(t.ejemplo_fin);
      break;
    }
    default:
      break;
  }
}

void Config_In::figura(double x, double y, engine::SpriteId s, double velocidad) {
  auto& f = engine().create<MascotaC>(x, y);
  f.sprite = s;
  // Set after creation, because MascotaC::on_create has already put 0.1 here. The id is kept so
  // that quitar_figuras can destroy the figure later.
  f.frame_speed = velocidad;
  figuras_.push_back(f.id());
}

void Config_In::quitar_figuras() {
  for (auto id : figuras_) engine().destroy(id);
  figuras_.clear();
}

void Config_In::abrir_pad() {
  auto& pad = engine().create<NombreUsuario>(0, 0);
  pad.creador = id();
}

// ---- The end: the starter egg, the seed, the saves

void Config_In::terminar() {
  // Set first, so that no further press or drawing is handled while the room is being left.
  terminado_ = true;
  // The refuge opens it.
  close_gate();
  Game& gm = game();
  Globals& g = G();
  play_FX(gm, sfx::kOpen);
  ParametrosHuevo huevo;
  huevo.tipo = tipo_huevo_inicial(gm.random());
  huevo.solo = true;
  huevo.cansancio = 20;
  anadir_huevo(gm, huevo);
  // The seed depends on the kind of egg, so the egg is drawn first. Both must be in place before
  // guardar_datos, or the save would lack the egg or hold the old seed.
  g.mundo.semilla = desplazar_semilla(g.mundo.semilla, static_cast<int>(huevo.tipo), gm.clock().local());
  guardar_datos(gm);
  Archivos a = archivos(gm);
  guardar_config(a, g.config);
  engine().next_room();
}

// ---- Drawing

void Config_In::on_draw_screen(engine::Canvas& c) {
  if (terminado_) return;
  const auto& t = textos();
  const char* veilport = tr(data::startup_texts().veilport);
  auto keep = c.halign();
  c.set_font(engine::Font::font2);
  // Interludes show only the title and the blinking dots. This branch returns early, so it has to
  // restore the alignment itself.
  if (es_interludio(paso)) {
    c.set_halign(engine::HAlign::Center);
    drawText(c, 144, hv - 74, veilport, -1);
    c.set_font(engine::Font::font1);
    if (puntos) drawText(c, 144, hv - 62, t.puntos, -1);
    c.set_halign(keep);
    return;
  }
  c.set_halign(engine::HAlign::Left);
  drawText(c, 24, 14, veilport, -1);

  auto imagen = [&](const char* nombre, double x) {
    draw_scale(c, *this, engine::sprite(nombre), 0, x, hv - 48, kEscalaImagen, kEscalaImagen);
  };
  if (paso == kCuenta) {
    draw_title_body(c, hv, tr(t.cuenta_cabecera), tr(t.cuenta_cuerpo));
    imagen("icon_account", 120);
    draw_button(c, *this, 150, hv + 12, tr(t.boton_vamos));
  } else if (paso == kEleccion) {
    draw_title_body(c, hv, tr(t.eleccion_cabecera), tr(t.eleccion_cuerpo));
    imagen("icon_transfer", 120);
    // The two buttons sit at 48 and 150 on every step that has them; on_global_press tests them
    // through left_button and right_button, so a change of place has to be made on both sides.
    draw_button(c, *this, 48, hv + 12, tr(t.boton_transferir));
    draw_button(c, *this, 150, hv + 12, tr(t.boton_nueva));
  } else if (const auto* q = pregunta(paso)) {
    draw_title_body(c, hv, cabecera[static_cast<std::size_t>(paso)], cuerpo[static_cast<std::size_t>(paso)]);
    imagen(q->izquierda.imagen, 72);
    imagen(q->derecha.imagen, 168);
    draw_button(c, *this, 48, hv + 12, tr(q->izquierda.texto));
    draw_button(c, *this, 150, hv + 12, tr(q->derecha.texto));
  } else if (es_pagina(paso)) {
    draw_title_body(c, hv, cabecera[static_cast<std::size_t>(paso)], cuerpo[static_cast<std::size_t>(paso)]);
    const auto zonas = data::zone_table();
    // The emblems stand 64 px apart, at 56, 120 and 184 for zones 0, 1 and 2. The assigned area
    // then shows its single emblem at 120, the middle place.
    if (paso == kAsignacion)
      for (std::size_t z = 0; z < zonas.size(); ++z) imagen(zonas[z].emblema, 56 + 64.0 * static_cast<double>(z));
    if (paso == kAreaAsignada) imagen(zonas[static_cast<std::size_t>(destino)].emblema, 120);
    draw_button(c, *this, 150, hv + 12, tr(t.boton_siguiente));
  }
  c.set_halign(keep);
}

}  // namespace qm
