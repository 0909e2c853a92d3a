// The hub's adventure page (the daily dungeon, the tower, the missions, the Final Rescue, the dragons), its watch
// for a new day, and the launch page that saves and moves to the run's room.
#include <algorithm>
#include <cmath>
#include <string>

#include "creature/care.hpp"
#include "data/adventure_texts.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "hub/hub_drawing.hpp"
#include "hub/hub_panel.hpp"
#include "hub/hub_rules.hpp"
#include "platform/checked_number.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/panel_frame.hpp"
#include "shell/prewarm.hpp"
#include "shell/sound.hpp"

namespace qm::hub {

namespace {

// Draws and handles the menu of five adventures and the confirmation page that stands before a
// run. A press on the menu picks an entry by its cell, and the accept button either opens a
// further list or prepares a run and moves to a launch step. The launch steps share one page, told
// apart by paso, whose right button ends in lanzar: it saves, picks the destination room and goes
// there. What can be chosen depends on the progress counters in G(), which both the input and the
// drawing code consult, so the two must apply the same conditions.
const data::TextosAventura& T() { return data::textos_aventura(); }

constexpr int kAventurasTotal = 5;
constexpr int kExplorador = 0, kTorre = 1, kMisionesE = 2, kFinalE = 3, kDragonesE = 4;
// The tower is done once its next floor is past the last.
constexpr double kTorreHecha = 51;
// From 40 eggs the launch page shows a still egg icon; from 48 the icon is animated.
constexpr int kMaxHuevosAviso = 48, kMuchosHuevos = 40;

constexpr std::array<const char*, kAventurasTotal> kIconos = {"icon_map", "icon_clock", "icon_sword", "icon_star",
                                                             "icon_dragon"};

std::string numero(double v) { return qx_texto(v); }

}  // namespace

// ---- The family's pages

bool PaginasAventuras::tiene(int paso) const {
  switch (paso) {
    case kAventuras:
    case kLanzaMazmorra:
    case kLanzaTorre:
    case kLanzaMision:
    case kLanzaFinal:
    case kLanzaDragon:
      return true;
    default:
      return false;
  }
}

// Any step other than kAventuras is taken for a launch step, so callers should ask tiene first.
void PaginasAventuras::pulsar(int paso) {
  if (paso == kAventuras) pulsar_aventuras();
  else pulsar_lanzamiento();
}

void PaginasAventuras::dibujar(engine::Canvas& c, int paso) {
  if (paso == kAventuras) dibujar_aventuras(c);
  else dibujar_lanzamiento(c);
}

// misiones_c is one running count: at 10 the final appears, at 11 the dragons too. The first three
// entries are always visible, and an index outside the five is refused, which covers the unused
// cells of the second page.
bool PaginasAventuras::aventura_visible(int e) const {
  const double c = G().progreso.misiones_c;
  if (e == kFinalE) return c > 9;
  if (e == kDragonesE) return c > 10;
  return e >= 0 && e < kAventurasTotal;
}

// ---- The day watch

void PaginasAventuras::vigilar_dia() {
  JornadaMazmorra& j = G().jornada;
  // The stamp is left for the dungeon or the refuge to renew; before they do, no floor of today has been played.
  if (j.lastf != fecha_hoy(game().clock())) {
    // As lastf keeps its old value, this block runs again on each call until the stamp is renewed.
    // It may therefore only do things that bear repeating.
    j.piso = 0;
    j.record_hoy = 0;
    elemento_del_dia();
  }
}

// ---- Input

void PaginasAventuras::pulsar_aventuras() {
  const Controles kk = k();
  const Globals& g = G();
  if (kk.panel_left_button().hit(*this)) {
    paso = kPrincipal;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // Each refusal here returns before the opening sound at the end, so that sound is heard only
    // when a page really changes.
    if (!activa_apta(g)) return;
    switch (sel7) {
      case kExplorador:
        poner_retrato();
        preparar_run(game(), g.jornada.dun_tipo);
        ir(kLanzaMazmorra);
        break;
      case kTorre:
        // Repeats the condition that greys the button in dibujar_aventuras; a greyed button still
        // receives presses.
        if (g.progreso.piso_torre >= kTorreHecha) return;
        poner_retrato();
        preparar_run(game(), "TOR");
        ir(kLanzaTorre);
        break;
      case kMisionesE:
        hub().sel8 = hub().pagina8 = 0;
        ir(kMisiones);
        break;
      case kFinalE:
        if (!aventura_visible(kFinalE)) return;
        hub().sel9 = 0;
        ir(kFinal);
        break;
      case kDragonesE:
        if (!aventura_visible(kDragonesE)) return;
        hub().sel8 = hub().pagina8 = 0;
        ir(kDragones);
        break;
      default:
        return;
    }
    play_FX(game(), sfx::kOpen);
    return;
  }
  for (int c = 0; c < 4; ++c)
    if (kk.cell(c).hit(*this)) {
      // Four entries to a page: cell 0 of page 1 is entry 4, the dragons, and its cells 1 to 3
      // give 5 to 7, which aventura_visible rejects.
      const int e = paginaAA * 4 + c;
      if (aventura_visible(e)) {
        sel7 = e;
        play_FX(game(), sfx::kSelect);
      }
      // A press on a cell ends here even when its entry is hidden, so it can't also count as a
      // press on an arrow.
      return;
    }
  // The second page holds the dragons alone, so it stays out of reach until they are visible.
  if (paginaAA == 0 && maxPAA > 1 && aventura_visible(kDragonesE) && kk.next_arrow().hit(*this)) {
    paginaAA = 1;
    sel7 = kDragonesE;
    play_FX(game(), sfx::kPage);
  } else if (paginaAA == 1 && kk.previous_arrow().hit(*this)) {
    paginaAA = 0;
    sel7 = kExplorador;
    play_FX(game(), sfx::kPage);
  }
}

void PaginasAventuras::pulsar_lanzamiento() {
  const Controles kk = k();
  if (kk.left_button().hit(*this)) {
    quitar_retrato();
    switch (paso) {
      case kLanzaMision: paso = kInfoMision; break;
      case kLanzaFinal: paso = kFinal; break;
      case kLanzaDragon: paso = kInfoDragon; break;
      default:
        // The dungeon and the tower both come back to the menu, on the page that holds them.
        paso = kAventuras;
        paginaAA = 0;
        break;
    }
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
  } else if (kk.right_button().hit(*this)) {
    lanzar();
  }
}

// The save must come before the room change, and actualizar before the save. paso still tells
// which kind of run was confirmed, so it must not change on the way.
void PaginasAventuras::lanzar() {
  close_gate();
  actualizar(game(), 0);
  play_FX(game(), sfx::kOpen);
  guardar_datos(game());
  std::string destino;
  if (paso == kLanzaMazmorra) {
    G().aventura.tarjSenUsos = 0;
    destino = sala::kMazmorra;
  } else if (paso == kLanzaTorre) {
    destino = sala::kTorre;
  } else {
    ContextoMision& m = G().mision;
    // Missions, the final and the dragons share this context, so the counters and the starting
    // minute left by the previous run are replaced here. The room then comes from the row that
    // fila_actual gives for the current step.
    m.b_usados = 0;
    m.p_usadas = 0;
    m.inicio_mision = ahora_minutos(game().clock());
    destino = hub().misiones.rmision[static_cast<std::size_t>(fila_actual())];
  }
  // A room the game lacks would leave the gate shut for good.
  if (engine().has_room(destino)) engine().goto_room(destino);
  else set_timer(kTimerPuerta, 1);
}

// ---- Drawing

void PaginasAventuras::dibujar_aventuras(engine::Canvas& c) {
  const Controles kk = k();
  const Globals& g = G();
  const data::EntradaHub& e = T().entradas[static_cast<std::size_t>(std::clamp(sel7, 0, kAventurasTotal - 1))];
  dibujar_marco_panel(c, *this, t(e.nombre), t(T().atras));
  cuerpo(c, hv, t(e.desc));

  const bool torre_hecha = g.progreso.piso_torre >= kTorreHecha;
  const bool activo = activa_apta(g) && !(sel7 == kTorre && torre_hecha);
  // A finished tower says so even when the active creature couldn't go; the "can't" text is left
  // for the other cases.
  const char* etiqueta = activo ? t(T().aceptar) : (sel7 == kTorre && torre_hecha) ? t(T().hecho) : t(T().no_puede);
  boton(c, *this, 150, hv - 48, etiqueta, activo);

  // The information line.
  const double y = hv - 82;
  switch (sel7) {
    case kExplorador: {
      draw(c, *this, engine::sprite("element"), elemento_hoy, 44, y - 4);
      const JornadaMazmorra& j = g.jornada;
      // With piso 7 and record_hoy 9 the line gives floor 7, then floor 9 in brackets. A record of
      // 0 means no floor was reached today, and the entrance text stands instead.
      const std::string s = j.record_hoy > 0 ? t(T().piso_antes) + numero(j.piso) + t(T().piso_despues) + " (" +
                                                   t(T().piso_antes) + numero(j.record_hoy) + t(T().piso_despues) + ")"
                                             : std::string(t(T().en_la_entrada));
      linea(c, 244, y, s, engine::HAlign::Right);
      break;
    }
    case kTorre:
      if (!torre_hecha) {
        // The level shown is twice the floor: floor 12 reads 24, beside 12 of 50.
        linea(c, 44, y, t(T().nv) + numero(2 * g.progreso.piso_torre));
        linea(c, 244, y, t(T().piso) + numero(g.progreso.piso_torre) + t(T().de_50), engine::HAlign::Right);
      }
      break;
    case kMisionesE:
      // The count runs on past the ten missions, so it is capped here: 13 shows as 10.
      linea(c, 44, y, t(T().completadas) + numero(std::min(g.progreso.misiones_c, 10.0)));
      break;
    case kDragonesE:
      // The dragons begin counting at 11, so 13 shows as 2, and 11, the lowest count that reveals
      // this entry, as 0.
      linea(c, 44, y, t(T().completadas) + numero(g.progreso.misiones_c - 11));
      break;
    default:
      break;
  }

  for (int col = 0; col < 4; ++col) {
    const int a = paginaAA * 4 + col;
    if (!aventura_visible(a)) continue;
    const engine::SpriteId s = engine::sprite(kIconos[static_cast<std::size_t>(a)]);
    // The factor follows hqver, from a third at 0 up to 1 at 1, so the icon pulses without
    // vanishing.
    if (a == kExplorador && hub().avisando_ == 1)
      dibujar_en_celda(c, *this, s, 0, col, kk, true, (1 + 2.0 * G().cabecera.hqver) / 3);
    else
      dibujar_en_celda(c, *this, s, 0, col, kk);
  }
  dibujar_cursor(c, *this, sel7 - paginaAA * 4, kk);
  dibujar_paginas(c, *this, paginaAA, maxPAA, kk);
}

void PaginasAventuras::dibujar_lanzamiento(engine::Canvas& c) {
  const Globals& g = G();
  const FichaMascota* m = criatura_activa(g);
  nomi = t(T().ir_con_antes) + (m ? nombre_en_texto(c, m->mas_nombre, engine::Font::font2) : std::string()) +
         t(T().ir_con_despues);
  dibujar_marco_panel(c, *this, nomi, "");
  if (m) {
    linea(c, 28, hv - 138, t(T().etiqueta_nv) + std::string(" ") + numero(m->nv));
    linea(c, 28, hv - 118, t(T().etiqueta_hp) + std::string(" ") + numero(m->HP));
    // The gauge empties from the top with the HP missing.
    const double gx = 34, gy = hv - 94;
    draw(c, *this, engine::sprite("gauge"), 0, gx, gy);
    // The cover takes the missing share of 54 rows: with 30 left of 40, 54 * 0.25 = 13.5, cut to
    // 13. A maxHP of 0 leaves the gauge uncovered instead of dividing by zero.
    const int vacio = m->maxHP > 0 ? platform::to_int(std::floor(54 * std::clamp((m->maxHP - m->HP) / m->maxHP, 0.0, 1.0)), 0, 54)
                                   : 0;
    if (vacio > 0) drawCut(c, *this, engine::sprite("gauge_cover"), 0, gx, gy + 2, 0, 0, 24, vacio);

    // The test on nivel also keeps the divisor of lleno, 100 * (nivel + 1), above zero.
    if (m->nivel > -1 && m->muerto == 0) {
      const int imagen = static_cast<int>(anim);
      double y = hv - 140;
      // Each icon drawn moves the next one down 34, so the warnings that apply stack without gaps.
      auto icono = [&](const char* nombre, int f) {
        draw(c, *this, engine::sprite(nombre), f, 226, y);
        y += 34;
      };
      // The full mark grows with nivel: at nivel 2 it is 300, so a hambre of 90 gives 0.3 and the
      // very hungry icon. A low value means hunger.
      const double lleno = m->hambre / (100 * (m->nivel + 1));
      if (lleno < 0.35) icono("icon_very_hungry", imagen);
      else if (lleno < 0.9555) icono("icon_hungry", imagen);
      if (m->salud < 25) icono("icon_very_sick", imagen);
      else if (m->salud < 50) icono("icon_sick", imagen);
      if (m->cansancio > 80) icono("icon_tired", imagen);
      const int huevos = g.huevera.huevera_n;
      if (huevos >= kMaxHuevosAviso) icono("icon_egg", imagen);
      else if (huevos >= kMuchosHuevos) icono("icon_egg", 0);
    }
  }
  boton(c, *this, 48, hv + 12, t(T().cancelar), true);
  boton(c, *this, 150, hv + 12, t(T().vamos), true);
}

}  // namespace qm::hub
