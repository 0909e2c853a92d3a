// The keepers service in the hub: loading the boarded list, the list with its fees, boarding the acting creature
// and picking a boarded one up.
#include <algorithm>
#include <string>

#include "creature/care.hpp"
#include "creature/sprites.hpp"
#include "data/keepers_texts.hpp"
#include "engine/engine.hpp"
#include "hub/hub_drawing.hpp"
#include "hub/hub_panel.hpp"
#include "hub/hub_rules.hpp"
#include "hub/keepers.hpp"
#include "items/refuge_links.hpp"
#include "platform/checked_number.hpp"
#include "platform/save_area.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/paged_grid.hpp"
#include "shell/panel_frame.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm::hub {

namespace {

const data::TextosCuidadores& T() { return data::textos_cuidadores(); }

// The loading page is drawn before the file is read.
constexpr int kAntesDeCargar = 2;
const char* kGuardianes = "icon_shield";

// Keeps the count within the table, as the loops and the indexes below rely on it.
int crias(const ListaCrias& l) { return std::clamp(l.crias, 0, kMaxCrias); }

// A text with a name inside is stored as the part before and the part after it, so each language
// can place the name where its sentence needs it.
std::string envolver(const data::Envoltorio& e, int qlang, const std::string& v) {
  return std::string(e.antes.in(qlang)) + v + e.despues.in(qlang);
}

}  // namespace

// ---- The family's pages

bool PaginasCuidadores::tiene(int paso) const {
  switch (paso) {
    case kCuidadores:
    case kCargaCuidadores:
    case kExplicaCuidadores:
    case kConfirmaCuidadores:
    case kCustodiado:
    case kRecogido:
      return true;
    default:
      return false;
  }
}

void PaginasCuidadores::pulsar(int paso) {
  // The loading page takes no press.
  if (paso == kCuidadores) pulsar_cuidadores();
  else if (paso != kCargaCuidadores) pulsar_dialogo_cuidadores();
}

void PaginasCuidadores::dibujar(engine::Canvas& c, int paso) {
  if (paso == kCuidadores || paso == kCargaCuidadores) dibujar_cuidadores(c);
  else dibujar_dialogo_cuidadores(c);
}

// The list is read once: ccons stays 0 until cargar_cuidadores has run, and later visits go
// straight to the list held in memory. The first visit only shows the loading page and sets the
// timer.
void PaginasCuidadores::entrar_cuidadores() {
  play_FX(game(), sfx::kOpen);
  if (ccons == 0) {
    close_gate();
    // Stays set while the loading page is up; cargar_cuidadores clears it.
    pantalla().importante = 1;
    paso = kCargaCuidadores;
    set_timer(kTimerCargaCuidadores, kAntesDeCargar);
    return;
  }
  pagina6 = 0;
  sel6 = 0;
  ir(kCuidadores);
}

void PaginasCuidadores::cargar_cuidadores() {
  Globals& g = G();
  // The count is cleared before reading, so creatures from an earlier state can't be counted along
  // with those of the file.
  lista.crias = 0;
  Archivos a = archivos(game());
  cargar_crias(a, lista, hub().bd.album, g.ficha.IDR);
  // The fees, pictures and names must exist before the step changes to the list, since drawing it
  // reads them by index.
  recalcular_crias();
  pagina6 = 0;
  sel6 = 0;
  paso = kCuidadores;
  pantalla().ok = 1;
  pantalla().importante = 0;
  ccons = 1;
}

// Fills the arrays that run beside lista.cria: entry i of coste, bd_spc and ra_nombre belongs to
// boarded creature i. Each change to the list must be followed by this call, or the figures would
// belong to the wrong creature. The fee shown, tested and charged is the one stored here, so the
// three agree.
void PaginasCuidadores::recalcular_crias() {
  const double ahora = ahora_minutos(game().clock());
  const int n = crias(lista);
  for (int i = 0; i < n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const FichaCria& c = lista.cria[s];
    coste[s] = coste_cria(c.ctime, ahora);
    bd_spc[s] = carga(platform::to_int(c.cnivel), platform::to_int(c.ctipo)).sp;
    // The species is limited to the table's range, 0 to monstruos - 1, before its name is looked
    // up.
    const int tipo = platform::to_int(c.ctipo, 0, monstruos - 1);
    ra_nombre[s] = datos_especie(tipo).nombre_r;
  }
  // The keepers' own cell comes before the creatures, so there are n + 1 cells: 3 creatures fit on
  // one page, and 4 need two.
  maxP6 = n / 4 + 1;
}

// ---- Input

void PaginasCuidadores::pulsar_cuidadores() {
  const Controles kk = k();
  Globals& g = G();
  const int n = crias(lista);
  if (kk.panel_left_button().hit(*this)) {
    paso = kPrincipal;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // Position 0 is the keepers' own cell, which offers boarding. Position s above it is boarded
    // creature s - 1.
    if (sel6 == 0) {
      if (puede_custodiar(g.refugio, pantalla().avista, n) != Custodia::Posible) return;
      ir(kExplicaCuidadores);
      play_FX(game(), sfx::kOpen);
    } else if (sel6 - 1 < n) {
      const int k = sel6 - 1;
      // The same rule greys the button in the drawing. recoger_cria tests nothing itself, so this
      // check is what guarantees the free slot and the coins.
      if (puede_recoger(g.ficha.monedero, coste[static_cast<std::size_t>(k)], g.refugio) != Recogida::Posible) return;
      recoger_cria(k);
    }
    return;
  }
  // The keepers' own cell first, then the keepers.
  Rejilla{pagina6, sel6, n + 1, maxP6}.pulsar(*this, kk);
}

void PaginasCuidadores::pulsar_dialogo_cuidadores() {
  const Controles kk = k();
  EstadoPantalla& p = pantalla();
  const bool izquierda = kk.left_button().hit(*this), derecha = kk.right_button().hit(*this);
  switch (paso) {
    // Nothing has changed yet on the explanation page, so going back only needs the step.
    case kExplicaCuidadores:
      if (izquierda) {
        ir(kCuidadores);
        play_FX(game(), sfx::kClose);
      } else if (derecha) {
        ir(kConfirmaCuidadores);
        poner_retrato();
        // Set from here until the dialog ends: cancelling, a refused boarding and accepting the
        // boarded page all clear it.
        p.importante = 1;
        play_FX(game(), sfx::kOpen);
      }
      break;
    case kConfirmaCuidadores:
      if (izquierda) {
        // Cancelling undoes what opening this page did, the portrait and the importante mark.
        ir(kCuidadores);
        p.importante = 0;
        quitar_retrato();
        play_FX(game(), sfx::kClose);
      } else if (derecha) {
        custodiar_activa();
        play_FX(game(), sfx::kOpen);
      }
      break;
    // Boarding is already done and saved by now, so there is only a button to accept.
    case kCustodiado:
      if (derecha) {
        ir(kCuidadores);
        p.importante = 0;
        play_FX(game(), sfx::kOpen);
      }
      break;
    case kRecogido:
      if (derecha) {
        p.importante = 0;
        quitar_retrato();
        close_gate();
        // After a pickup the panel is left through the closing timer rather than by returning to
        // the list.
        set_timer(kTimerCierre, 1);
        play_FX(game(), sfx::kOpen);
      }
      break;
    default:
      break;
  }
}

void PaginasCuidadores::custodiar_activa() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  // The portrait was put up for the confirmation, so it goes whether or not the boarding succeeds.
  quitar_retrato();
  // The refuge may have changed under the dialog (a death in the care tick).
  if (puede_custodiar(g.refugio, p.avista, crias(lista)) != Custodia::Posible) {
    ir(kCuidadores);
    p.importante = 0;
    return;
  }
  close_gate();
  paso = kCustodiado;
  // A reference into the refuge slot, not a copy: the name and the record must both be taken
  // before eliminar_mascota removes the creature.
  const FichaMascota& m = g.refugio.slot[static_cast<std::size_t>(p.avista)];
  // Kept apart because the next page names a creature the refuge no longer holds.
  kien = m.mas_nombre;
  const int n = crias(lista);
  // Index n is within the table, since puede_custodiar has just refused a list of kMaxCrias.
  lista.cria[static_cast<std::size_t>(n)] = custodiar(m, ahora_minutos(game().clock()));
  lista.crias = n + 1;
  // The new entry gets its fee here, close to the base 5000 as its time has only just begun.
  recalcular_crias();
  eliminar_mascota(g);
  actualizar(game(), 0);
  {
    // The creature joins the keepers' file and leaves the game data's: both land, or neither.
    platform::SaveArea::Transaction tx(game().save);
    Archivos a = archivos(game());
    guardar_crias(a, lista, g.ficha.IDR);
    guardar_datos(game());
  }
  pedir_carrusel(game());
  set_timer(kTimerPuerta, 1);
}

// Expects k to be a boarded creature and puede_recoger to have passed. The order matters: the
// record is copied out and the fee taken while index s still means this creature, then the list
// closes up and its figures are worked out again.
void PaginasCuidadores::recoger_cria(int k) {
  Globals& g = G();
  Refugio& r = g.refugio;
  close_gate();
  const auto s = static_cast<std::size_t>(k);
  // The count is also the index of the first free slot, so it is raised only after the write.
  r.slot[static_cast<std::size_t>(r.mascotas)] = recoger(lista.cria[s]);
  r.mascotas += 1;
  // Must come before recalcular_crias, after which coste[s] belongs to the creature that moved
  // down.
  g.ficha.monedero -= coste[s];
  play_FX(game(), sfx::kCoins);
  quitar_cria(lista, k);
  paso = kRecogido;
  recalcular_crias();
  actualizar(game(), 0);
  {
    // The creature leaves the keepers' file and joins the game data's: both land, or neither.
    platform::SaveArea::Transaction tx(game().save);
    Archivos a = archivos(game());
    guardar_crias(a, lista, g.ficha.IDR);
    guardar_datos(game());
  }
  // The returned creature was added at the end. It becomes the one in view before the portrait is
  // put up, and the page's title takes its name from the active creature.
  pantalla().avista = r.mascotas - 1;
  poner_retrato();
  pantalla().importante = 1;
  pedir_carrusel(game());
  set_timer(kTimerPuerta, 1);
  play_FX(game(), sfx::kOpen);
}

// ---- Drawing

void PaginasCuidadores::dibujar_cuidadores(engine::Canvas& c) {
  // While loading there is no list to show, so neither cells nor cursor are drawn.
  if (paso == kCargaCuidadores) {
    dibujar_marco_panel(c, *this, t(T().cargando), "");
    cuerpo(c, hv, t(T().cargando_texto));
    return;
  }
  const Controles kk = k();
  const Globals& g = G();
  const int n = crias(lista);
  if (sel6 == 0) {
    dibujar_marco_panel(c, *this, t(T().custodiar), t(T().atras));
    cuerpo(c, hv, t(T().custodiar_texto));
    // The same test that pulsar_cuidadores makes, so the label gives the reason a press would be
    // refused.
    const Custodia cu = puede_custodiar(g.refugio, pantalla().avista, n);
    const char* e = cu == Custodia::Posible ? t(T().contratar) : cu == Custodia::Lleno ? t(T().lleno) : t(T().no_puedes);
    boton(c, *this, 150, hv - 48, e, cu == Custodia::Posible);
  } else if (sel6 - 1 < n) {
    const auto s = static_cast<std::size_t>(sel6 - 1);
    const FichaCria& cr = lista.cria[s];
    dibujar_marco_panel(c, *this, nombre_en_texto(c, cr.cmas_nombre, engine::Font::font2), t(T().atras));
    cuerpo(c, hv, std::string(t(T().especie)) + ra_nombre[s] + t(T().nivel) + qx_texto(cr.cnv) + t(T().coste) +
                      qx_texto(coste[s]) + t(T().monedas));
    const Recogida re = puede_recoger(g.ficha.monedero, coste[s], g.refugio);
    const char* e = re == Recogida::Posible   ? t(T().recoger)
                    : re == Recogida::Monedero ? t(T().monedero)
                                               : t(T().r_lleno);
    boton(c, *this, 150, hv - 48, e, re == Recogida::Posible);
  }
  for (int col = 0; col < 4; ++col) {
    const int p = pagina6 * 4 + col;
    // Greater than n, not equal to it, because the keepers' cell makes n + 1 positions. With 4
    // creatures the second page draws position 4, the last one, and stops at 5.
    if (p > n) break;
    dibujar_en_celda(c, *this, p == 0 ? engine::sprite(kGuardianes) : bd_spc[static_cast<std::size_t>(p - 1)], 0, col,
                     kk);
  }
  dibujar_cursor(c, *this, sel6 - pagina6 * 4, kk);
  dibujar_paginas(c, *this, pagina6, maxP6, kk);
}

void PaginasCuidadores::dibujar_dialogo_cuidadores(engine::Canvas& c) {
  const int q = qlang();
  // There may be no active creature; the titles then carry an empty name.
  const FichaMascota* m = criatura_activa(G());
  // In the titles.
  const std::string nombre = m ? nombre_en_texto(c, m->mas_nombre, engine::Font::font2) : std::string();
  switch (paso) {
    case kExplicaCuidadores:
      dibujar_marco_panel(c, *this, t(T().custodiar), "");
      cuerpo(c, hv, t(T().explicacion));
      boton(c, *this, 48, hv + 12, t(T().explicacion_atras), true);
      boton(c, *this, 150, hv + 12, t(T().contratar), true);
      break;
    case kConfirmaCuidadores:
      dibujar_marco_panel(c, *this, envolver(T().pregunta, q, nombre), "");
      boton(c, *this, 48, hv + 12, t(T().cancelar), true);
      boton(c, *this, 150, hv + 12, t(T().contratar), true);
      break;
    case kCustodiado:
      dibujar_marco_panel(c, *this, t(T().custodiar), "");
      // Uses the name saved in kien, measured in the body's font and not the title's.
      cuerpo(c, hv, envolver(T().custodiado, q, nombre_en_texto(c, kien, engine::Font::font1)));
      boton(c, *this, 150, hv + 12, t(T().aceptar), true);
      break;
    case kRecogido:
      dibujar_marco_panel(c, *this, envolver(T().vuelto, q, nombre), "");
      boton(c, *this, 150, hv + 12, t(T().aceptar), true);
      break;
    default:
      break;
  }
}

}  // namespace qm::hub
