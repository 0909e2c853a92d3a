// The hub panel: what its pages share, its frame (creation, timers, the family whose page shows), its main page
// and the two hand-off notices.
#include "hub/hub_panel.hpp"

#include <algorithm>
#include <cmath>

#include "creature/elements.hpp"
#include "data/hub_texts.hpp"
#include "engine/engine.hpp"
#include "hub/code_screens.hpp"
#include "hub/handoffs.hpp"
#include "hub/hub_drawing.hpp"
#include "hub/hub_rules.hpp"
#include "items/refuge_links.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/first_run.hpp"
#include "shell/paged_grid.hpp"
#include "shell/panel_frame.hpp"
#include "shell/sound.hpp"

namespace qm::hub {

namespace {

const data::TextosHub& T() { return data::textos_hub(); }

// Over the refuge, under the creature portrait it shows.
constexpr int kProfundidad = -40;
// The notices before a hand-off are read before they can be accepted.
constexpr int kLectura = 30;
// Frames the waiting page stays up between accepting the notice and the timer that opens the other
// screen.
constexpr int kAntesDeEntregar = 4;

// Indexed by entry number, so the order must match enum Entrada: icon_globe at 6 is kEntTransfer.
constexpr std::array<const char*, kEntradas> kIconos = {"icon_compass", "icon_trophy", "icon_book", "icon_egg_care",
                                                       "icon_gift",    "icon_shield", "icon_globe", "icon_key"};

}  // namespace

// ---- Creation

void Game::build() {
  // Every page number, selection and page count is set again here, so each opening of the panel
  // starts from the main page with nothing selected from before.
  depth = kProfundidad;
  const Globals& g = G();
  paso = kPrincipal;
  sel2 = 0;
  pagina3 = 0;
  maxP = 2;
  // Clearing both marks makes the Morvelary cache and the keepers' list count as not yet loaded in
  // this opening.
  cons = ccons = 0;
  lista.crias = 0;
  sel7 = paginaAA = 0;
  // The adventures page gets its second page once misiones_c passes 10, the same point at which
  // dragones_listados stops returning 0.
  maxPAA = g.progreso.misiones_c > 10 ? 2 : 1;
  sel8 = pagina8 = sel9 = 0;
  maxP8 = paginas_misiones(g.progreso.misiones_c, g.progreso.misiones_t);
  maxP84 = paginas_dragones(g.progreso.misiones_c, g.progreso.misiones_t);
  pagina = sel = pagina2 = sel3 = 0;
  // A non-finite value must not reach the cast to int, whose result would be undefined, so it
  // becomes -1, which stands for nothing seen.
  const int max_vistos = std::isfinite(g.ficha.maxVistos)
                             ? static_cast<int>(std::clamp(g.ficha.maxVistos, -1.0, monstruos - 1.0))
                             : -1;
  // With -1 this gives 0 / 4 + 1 = 1 page; with 2 it is still 1, and with 3 it is 4 / 4 + 1 = 2.
  maxPa = (max_vistos + 1) / 4 + 1;
  sel4 = pagina4 = 0;
  // An empty incubator still has one page, because -1 / 4 truncates to 0. Four eggs give 1 page
  // and five give 2.
  maxP4 = (std::clamp(g.huevera.huevera_n, 0, kMaxHuevos) - 1) / 4 + 1;
  sel6 = pagina6 = 0;
  maxP6 = 1;

  avisando_ = g.tutorial.new_tutorial_morvel == 2 ? 1 : 0;

  // The next run starts with nothing picked up.
  EstadoAventura& a = G().aventura;
  // This clears the shared adventure state as soon as the panel is built, not when an adventure is
  // launched.
  a.mon_ac = a.hue_ac = a.regalos = 0;
  a.pisoS = 0;
  a.tarjSenUsos = 0;

  totalVistasf = static_cast<int>(std::count_if(g.ficha.visto.begin(), g.ficha.visto.end(), [](double v) { return v != 0; }));
  misiones = carga_misiones(g);
  elemento_del_dia();
}

// The index comes from the world's seed and the local clock. The same index sets both the shared
// dungeon code and the icon number, so the two must stay derived from one call.
void PaginasAventuras::elemento_del_dia() {
  const int i = qm::elemento_del_dia(G().mundo.semilla, game().clock().local());
  G().jornada.dun_tipo = tipd[static_cast<std::size_t>(i)];
  elemento_hoy = get_element(tipd[static_cast<std::size_t>(i)]);
}

engine::InstanceId Game::own_button() const {
  const auto* b = engine().first<Bot_Game>();
  return b ? b->id() : engine::noone;
}

// The context counts missions from 1 and the table from 0, so mission 3 is row 2. Zero, negative
// and non-finite numbers fall to row 0, which keeps the result a valid index.
int PanelHub::fila_actual() const {
  const double m = G().mision.mision_actual;
  return std::isfinite(m) ? std::clamp(static_cast<int>(m) - 1, 0, TablaMisiones::filas - 1) : 0;
}

// ---- Timers and frames

void Game::on_timer(int n) {
  switch (n) {
    // The portrait is an instance of its own, so it is taken away before the template goes on with
    // its closing.
    case kTimerCierre:
      quitar_retrato();
      PlantillaPanel::on_timer(kTimerCierre);
      break;
    // The new screen is created before the panel destroys itself. The gate is left closed here for
    // the code screen to give back.
    case kTimerCodigos:
      abrir_glimmet_code(game());
      destroy();
      break;
    case kTimerCargaCuidadores:
      cargar_cuidadores();
      break;
    case kTimerCargaMorvelary:
      cargar_morvelary();
      break;
    case kTimerOnline:
      // The pointer is null until the wiring fills the game's table, so that must have happened
      // before this timer can fire.
      enlaces_hub(game()).abrir_online(game());
      destroy();
      break;
    default:
      PlantillaPanel::on_timer(n);
      break;
  }
}

void Game::on_step() {
  anim += 0.1;
  if (paso == kAventuras) vigilar_dia();
}

// Covers the hand-offs too, which destroy the panel without passing through kTimerCierre. A second
// call does nothing, since quitar_retrato resets the id.
void Game::on_destroy() { quitar_retrato(); }

// PanelHub is a virtual base, and C++ does not allow a static_cast down from one, hence the
// dynamic_cast. It would throw if the object were not a Game.
Game& PanelHub::hub() { return dynamic_cast<Game&>(*this); }
const Game& PanelHub::hub() const { return dynamic_cast<const Game&>(*this); }

// The new page is drawn from now on, but the gate stays closed until kTimerPuerta fires.
void PanelHub::ir(int paso_nuevo, int frames) {
  paso = paso_nuevo;
  close_gate();
  set_timer(kTimerPuerta, frames);
}

// Any earlier portrait goes first; otherwise its id would be overwritten and nothing could remove
// it.
void PanelHub::poner_retrato() {
  quitar_retrato();
  retrato = crear_retrato(game(), pantalla().avista, 144, hv - 72);
}

void PanelHub::quitar_retrato() {
  if (retrato != engine::noone) engine().destroy(retrato);
  retrato = engine::noone;
}

// ---- Input

Paginas* Game::familia() {
  // Game inherits Paginas once per family, so a direct conversion to Paginas* would be ambiguous.
  // Each cast names the family to go through. They all see the same paso because PanelHub is a
  // virtual base.
  std::array<Paginas*, 6> familias = {static_cast<PaginasAventuras*>(this), static_cast<PaginasMisiones*>(this),
                                      static_cast<PaginasMorvelary*>(this), static_cast<PaginasIncubadora*>(this),
                                      static_cast<PaginasCuidadores*>(this), static_cast<PaginasDar*>(this)};
  // The first family that claims the step wins, so two families must not claim the same one.
  for (Paginas* f : familias)
    if (f->tiene(paso)) return f;
  return nullptr;
}

void Game::handle_press() {
  if (paso == kPrincipal) pulsar_principal();
  else if (paso == kAvisoTransfer || paso == kAvisoCodigos) pulsar_aviso();
  else if (Paginas* f = familia()) f->pulsar(paso);
}

void Game::pulsar_principal() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    exit_panel();
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    aceptar_entrada();
    return;
  }
  Rejilla{pagina3, sel2, kEntradas, maxP}.pulsar(*this, kk);
}

void Game::aceptar_entrada() {
  EstadoPantalla& p = pantalla();
  // The same rule decides how the button is drawn in dibujar_principal, so an entry shown as
  // blocked also ignores the press.
  if (bloqueo_entrada(sel2, G().refugio, p.avista, game().device.network) != Bloqueo::Ninguno) return;
  switch (sel2) {
    case kEntAventura:
      sel7 = 0;
      paginaAA = 0;
      ir(kAventuras);
      play_FX(game(), sfx::kOpen);
      break;
    case kEntMorvelary:
      entrar_morvelary();
      break;
    case kEntIncubadora:
      entrar_incubadora();
      break;
    case kEntDarUSM:
      entrar_dar();
      break;
    case kEntCuidadores:
      entrar_cuidadores();
      break;
    case kEntTransfer:
    case kEntCodigos:
      // Read before accepting; nothing leads back from here.
      p.importante = 1;
      // The gate stays closed for kLectura frames instead of one, and dibujar_aviso shows the
      // button as inactive meanwhile.
      ir(sel2 == kEntTransfer ? kAvisoTransfer : kAvisoCodigos, kLectura);
      break;
    // kEntCompeticion never gets here, because bloqueo_entrada answers Pronto for it and the
    // method has already returned.
    default:
      break;
  }
}

void Game::pulsar_aviso() {
  if (!k().right_button().hit(*this)) return;
  // The timer must be chosen before paso becomes kEspera, since paso is what tells the two notices
  // apart.
  const int timer = paso == kAvisoTransfer ? kTimerOnline : kTimerCodigos;
  // No kTimerPuerta is armed here, so this method leaves the gate closed through the wait and a
  // second press cannot arm the hand-off again.
  close_gate();
  paso = kEspera;
  set_timer(timer, kAntesDeEntregar);
}

// ---- Drawing

void Game::on_draw(engine::Canvas& c) {
  if (paso == kPrincipal) dibujar_principal(c);
  else if (paso == kAvisoTransfer || paso == kAvisoCodigos || paso == kEspera) dibujar_aviso(c);
  else if (Paginas* f = familia()) f->dibujar(c, paso);
}

void Game::dibujar_principal(engine::Canvas& c) {
  const Controles kk = k();
  const data::EntradaHub& e = T().entradas[static_cast<std::size_t>(std::clamp(sel2, 0, kEntradas - 1))];
  dibujar_marco_panel(c, *this, t(e.nombre), t(T().salir));
  const Bloqueo b = bloqueo_entrada(sel2, G().refugio, pantalla().avista, game().device.network);
  // Only the adventure entry swaps its description when blocked; the others keep theirs and give
  // the reason on the button alone.
  const bool no_apta = sel2 == kEntAventura && b != Bloqueo::Ninguno;
  cuerpo(c, hv, no_apta ? t(T().desc_no_apta) : t(e.desc));

  const char* etiqueta = t(T().aceptar);
  switch (b) {
    case Bloqueo::Huevo: etiqueta = t(T().huevo); break;
    case Bloqueo::Fallecido: etiqueta = t(T().fallecido); break;
    case Bloqueo::NoPuede: etiqueta = t(T().no_puede); break;
    case Bloqueo::Unico: etiqueta = t(T().unico); break;
    case Bloqueo::Pronto: etiqueta = t(T().pronto); break;
    case Bloqueo::Conexion: etiqueta = t(T().conexion); break;
    case Bloqueo::Ninguno: break;
  }
  boton(c, *this, 150, hv - 48, etiqueta, b == Bloqueo::Ninguno);

  // Page 1, column 2 is entry 6. The icon is looked up without a range check, which relies on
  // kEntradas filling both pages of four exactly.
  for (int col = 0; col < 4; ++col) {
    const int entrada = pagina3 * 4 + col;
    const engine::SpriteId s = engine::sprite(kIconos[static_cast<std::size_t>(entrada)]);
    // The hint's opacity runs from a third at phase 0 to full at phase 1, so the dark icon never
    // vanishes.
    if (entrada == kEntAventura && avisando_ == 1)
      dibujar_en_celda(c, *this, s, 0, col, kk, true, (1 + 2.0 * fase_parpadeo(game())) / 3);
    else
      dibujar_en_celda(c, *this, s, 0, col, kk);
  }
  // An entry selected on the other page gives a column outside 0 to 3, and dibujar_cursor then
  // draws nothing: entry 5 is column 1 on page 1 but 5 on page 0.
  dibujar_cursor(c, *this, sel2 - pagina3 * 4, kk);
  dibujar_paginas(c, *this, pagina3, maxP, kk);
}

void Game::dibujar_aviso(engine::Canvas& c) {
  const bool transfer = paso == kAvisoTransfer;
  // The waiting page serves both hand-offs and has no button, so it returns before transfer, which
  // is false here in either case, is used.
  if (paso == kEspera) {
    dibujar_marco_panel(c, *this, t(T().espera_titulo), "");
    cuerpo(c, hv, t(T().espera_texto));
    return;
  }
  dibujar_marco_panel(c, *this, t(transfer ? T().aviso_titulo : T().info_titulo), "");
  cuerpo(c, hv, t(transfer ? T().aviso_texto : T().info_texto));
  // The gate closed by ir doubles as the reading time: until it opens, the label asks to read and
  // has no button face.
  const bool leido = gate_open();
  boton(c, *this, 150, hv + 12, leido ? t(T().ok) : t(T().lee), leido);
}

}  // namespace qm::hub
