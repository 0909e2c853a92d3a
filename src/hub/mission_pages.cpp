// The hub's mission list, dragon list, their information pages, the Final Rescue page and the reward rule page;
// starting a mission fills the mission context and leads to the launch page.
#include <algorithm>
#include <string>

#include "data/mission_page_texts.hpp"
#include "engine/engine.hpp"
#include "hub/hub_drawing.hpp"
#include "hub/hub_panel.hpp"
#include "hub/hub_rules.hpp"
#include "shell/paged_grid.hpp"
#include "shell/panel_frame.hpp"
#include "shell/prewarm.hpp"
#include "shell/sound.hpp"

namespace qm::hub {

namespace {

const data::TextosMisiones& T() { return data::textos_misiones(); }

// The moves towards a launch keep the gate shut a frame longer.
constexpr int kEsperaMision = 2;
// The dragons follow the Final Rescue's row.
constexpr int kPrimerDragon = TablaMisiones::fila_final + 1;
// The position selected on the adventures page when the player comes back from the dragon list.
constexpr int kAventuraDragones = 4;

// Turns a position in either list into a row of the mission table. Mission positions are rows
// already; dragon 0 is the row right after the Final Rescue's.
int fila_lista(bool dragones, int indice) { return dragones ? kPrimerDragon + indice : indice; }

/// Each list position has its own picture; the dragons share the first nine.
engine::SpriteId icono_mision(int indice) { return engine::sprite("icon_mission_" + std::to_string(indice + 1)); }
// Pictures for cells 1 to 3 of the information page; cell 0 shows the mission's own, so cell c
// uses entry c - 1.
constexpr std::array<const char*, 3> kIconosInfo = {"icon_gift", "icon_silver", "icon_gold"};

}  // namespace

// ---- The family's pages

bool PaginasMisiones::tiene(int paso) const {
  // The launch steps set by comenzar_mision are not among these, so the family gives up the page
  // once a mission starts.
  switch (paso) {
    case kMisiones:
    case kDragones:
    case kInfoMision:
    case kInfoDragon:
    case kReglaMision:
    case kReglaDragon:
    case kFinal:
      return true;
    default:
      return false;
  }
}

// Missions and dragons share their handlers, and the flag passed on tells which of the two lists
// is open.
void PaginasMisiones::pulsar(int p) {
  switch (p) {
    case kMisiones:
    case kDragones:
      pulsar_lista_misiones(p == kDragones);
      break;
    case kInfoMision:
    case kInfoDragon:
      pulsar_info_mision(p == kInfoDragon);
      break;
    case kReglaMision:
    case kReglaDragon:
      if (k().left_button().hit(*this)) {
        // Goes back to the information page it was opened from. sel9 is untouched, so the same
        // cell is still selected there.
        paso = p == kReglaMision ? kInfoMision : kInfoDragon;
        play_FX(game(), sfx::kClose);
      }
      break;
    default:
      // Of the steps tiene() accepts, only the Final Rescue is left at this point.
      pulsar_final();
      break;
  }
}

void PaginasMisiones::dibujar(engine::Canvas& c, int p) {
  switch (p) {
    case kMisiones:
    case kDragones:
      dibujar_lista_misiones(c, p == kDragones);
      break;
    case kInfoMision:
    case kInfoDragon:
      dibujar_info_mision(c, p == kInfoDragon);
      break;
    case kReglaMision:
    case kReglaDragon:
      dibujar_regla(c);
      break;
    default:
      dibujar_final(c);
      break;
  }
}

// The single way from these pages to a launch, used by missions, dragons and the Final Rescue. It
// copies what the run needs into the mission context, so the callers only choose the row and the
// launch step, and must have checked that the active creature is fit.
void PaginasMisiones::comenzar_mision(int fila, int paso_lanza) {
  close_gate();
  poner_retrato();
  ContextoMision& m = G().mision;
  // The row is brought inside the table before it indexes the reward columns.
  const auto r = static_cast<std::size_t>(std::clamp(fila, 0, TablaMisiones::filas - 1));
  // Missions are numbered from 1 in the context: row 0 is mission 1.
  m.mision_actual = static_cast<double>(r) + 1;
  // The row's three rewards, each with its number, type and amount, go over together, replacing
  // those of the mission before.
  for (std::size_t t = 0; t < 3; ++t) {
    m.reco[t] = misiones.rec_n[r][t];
    m.reco_tipo[t] = misiones.rec_tipo[r][t];
    m.reco_cantidad[t] = misiones.rec_cantidad[r][t];
  }
  paso = paso_lanza;
  // The mission room's backgrounds go by the mission's number.
  preparar_run(game(), std::to_string(r + 1));
  set_timer(kTimerPuerta, kEsperaMision);
  play_FX(game(), sfx::kOpen);
}

// ---- Lists

void PaginasMisiones::pulsar_lista_misiones(bool dragones) {
  const Controles kk = k();
  const Globals& g = G();
  // The length of each list follows the player's progress, so it is worked out at each press and
  // each drawing rather than stored.
  const int cuenta = dragones ? dragones_listados(g.progreso.misiones_c) : misiones_listadas(g.progreso.misiones_c);
  // Both lists share pagina8 and sel8, but each has its own number of pages.
  const int paginas = dragones ? maxP84 : maxP8;
  if (kk.panel_left_button().hit(*this)) {
    paso = kAventuras;
    // The dragons are reached from the second adventures page and the missions from the first, so
    // going back opens the right one.
    hub().paginaAA = dragones ? 1 : 0;
    if (dragones) hub().sel7 = kAventuraDragones;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // The button shows only whether the creature is fit. The position is checked as well, so a
    // selection outside the listed rows opens nothing.
    if (!activa_apta(g) || sel8 < 0 || sel8 >= cuenta) return;
    // The information page opens on the mission's own cell, the one whose button starts it.
    sel9 = 0;
    ir(dragones ? kInfoDragon : kInfoMision, kEsperaMision);
    play_FX(game(), sfx::kOpen);
    return;
  }
  Rejilla{pagina8, sel8, cuenta, paginas}.pulsar(*this, kk);
}

void PaginasMisiones::dibujar_lista_misiones(engine::Canvas& c, bool dragones) {
  const Controles kk = k();
  const Globals& g = G();
  const int cuenta = dragones ? dragones_listados(g.progreso.misiones_c) : misiones_listadas(g.progreso.misiones_c);
  const int fila = fila_lista(dragones, std::clamp(sel8, 0, TablaMisiones::filas - 1 - kPrimerDragon));
  // Positions are shown from 1 within their own list, so the first dragon is number 1 whatever its
  // row in the table.
  const std::string titulo = std::string(t(dragones ? T().dragon : T().mision)) + std::to_string(sel8 + 1);
  dibujar_marco_panel(c, *this, titulo, t(T().atras));
  cuerpo(c, hv, misiones.descmi[static_cast<std::size_t>(fila)]);
  linea(c, 244, hv - 82, t(T().nv) + std::to_string(misiones.nvmin[static_cast<std::size_t>(fila)]),
        engine::HAlign::Right);
  const bool apta = activa_apta(g);
  boton(c, *this, 150, hv - 48, apta ? t(T().aceptar) : t(T().no_puede), apta);
  for (int col = 0; col < 4; ++col) {
    const int i = pagina8 * 4 + col;
    // The last page may be partly filled: with 6 missions, page 1 draws positions 4 and 5 and
    // stops.
    if (i >= cuenta) break;
    dibujar_en_celda(c, *this, icono_mision(i), 0, col, kk);
    numero_en_celda(c, col, kk, i + 1);
  }
  dibujar_cursor(c, *this, sel8 - pagina8 * 4, kk);
  dibujar_paginas(c, *this, pagina8, dragones ? maxP84 : maxP8, kk);
}

// ---- Information pages

void PaginasMisiones::pulsar_info_mision(bool dragones) {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    paso = dragones ? kDragones : kMisiones;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // The right button depends on the selected cell. On cell 0 it starts the mission; on the
    // rewards and the two medal cells it opens the rule page.
    if (sel9 == 0) {
      // Fitness is tested again here, because comenzar_mision doesn't test it.
      if (!activa_apta(G())) return;
      comenzar_mision(fila_lista(dragones, sel8), dragones ? kLanzaDragon : kLanzaMision);
    } else {
      paso = dragones ? kReglaDragon : kReglaMision;
      play_FX(game(), sfx::kOpen);
    }
    return;
  }
  // Unlike the lists, this page has four fixed cells and no paging, so the cells are tested
  // directly.
  for (int c = 0; c < 4; ++c)
    if (kk.cell(c).hit(*this)) {
      sel9 = c;
      play_FX(game(), sfx::kSelect);
      return;
    }
}

// Follows the same cell order as texto_info_mision: the mission, its rewards, silver, gold. A
// change to one needs the same change in the other.
std::string PaginasMisiones::titulo_info_mision(bool dragones) const {
  switch (sel9) {
    case 1: return t(T().recompensas);
    case 2: return t(T().requisito_plata);
    case 3: return t(T().requisito_oro);
    default: return std::string(t(dragones ? T().dragon : T().mision)) + std::to_string(sel8 + 1);
  }
}

std::string PaginasMisiones::texto_info_mision(bool dragones) const {
  const Globals& g = G();
  const int fila = fila_lista(dragones, std::clamp(sel8, 0, TablaMisiones::filas - 1 - kPrimerDragon));
  const auto r = static_cast<std::size_t>(fila);
  const char* no_disponible = t(dragones ? T().no_disponible_dragon : T().no_disponible);
  switch (sel9) {
    case 1: return misiones.recompensas[r];
    // The silver hint opens with progress: with misiones_c at 3, rows 0, 1 and 2 show theirs and
    // row 3 says it is not available. A dragon is compared by its table row, not by its position
    // in the list.
    case 2: return fila < g.progreso.misiones_c ? misiones.pista1[r] : no_disponible;
    // The gold hint has its own condition, the row's mark in segunda, and doesn't look at
    // misiones_c.
    case 3: return g.progreso.segunda[r] == 1 ? misiones.pista2[r] : no_disponible;
    default: return t(T().pista_iconos);
  }
}

void PaginasMisiones::dibujar_info_mision(engine::Canvas& c, bool dragones) {
  const Controles kk = k();
  const Globals& g = G();
  const std::string titulo = titulo_info_mision(dragones), texto = texto_info_mision(dragones);
  dibujar_marco_panel(c, *this, titulo, t(T().atras));
  cuerpo(c, hv, texto);
  if (sel9 == 0) {
    const bool apta = activa_apta(g);
    boton(c, *this, 150, hv - 48, apta ? t(T().comenzar) : t(T().no_puede), apta);
  } else {
    boton(c, *this, 150, hv - 48, t(T().info), true);
  }
  // The English mission page shows the medals' second pictures.
  const int medalla = !dragones && qlang() != 0 ? 1 : 0;
  dibujar_en_celda(c, *this, icono_mision(sel8), 0, 0, kk);
  numero_en_celda(c, 0, kk, sel8 + 1);
  // Only the two medals, cells 2 and 3, take the second picture; the gift in cell 1 keeps its
  // first.
  for (int col = 1; col < 4; ++col)
    dibujar_en_celda(c, *this, engine::sprite(kIconosInfo[static_cast<std::size_t>(col - 1)]), col >= 2 ? medalla : 0,
                     col, kk);
  dibujar_cursor(c, *this, sel9, kk);
  dibujar_paginas(c, *this, 0, 1, kk);
}

void PaginasMisiones::dibujar_regla(engine::Canvas& c) {
  dibujar_marco_panel(c, *this, t(T().informacion), "");
  cuerpo(c, hv, t(T().regla));
  // The only button here, matching pulsar(), which tests just the left one on the rule steps.
  boton(c, *this, 48, hv + 12, t(T().atras), true);
}

// ---- The Final Rescue

void PaginasMisiones::pulsar_final() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    paso = kAventuras;
    hub().paginaAA = 0;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // Only cell 0 starts the rescue. The rewards cell draws no button, so a press there does
    // nothing.
    if (sel9 != 0 || !activa_apta(G())) return;
    // The Final Rescue has no list: its row is fixed and sel8 plays no part.
    comenzar_mision(TablaMisiones::fila_final, kLanzaFinal);
    return;
  }
  // Just two cells exist here, the rescue and its rewards.
  for (int c = 0; c < 2; ++c)
    if (kk.cell(c).hit(*this)) {
      sel9 = c;
      play_FX(game(), sfx::kSelect);
      return;
    }
}

void PaginasMisiones::dibujar_final(engine::Canvas& c) {
  const Controles kk = k();
  const bool mision = sel9 == 0;
  dibujar_marco_panel(c, *this, t(mision ? T().rescate_final : T().recompensas), t(T().atras));
  cuerpo(c, hv, mision ? std::string(t(T().pista_iconos)) : misiones.recompensas[TablaMisiones::fila_final]);
  if (mision) {
    const bool apta = activa_apta(G());
    boton(c, *this, 150, hv - 48, apta ? t(T().comenzar) : t(T().no_puede), apta);
  }
  dibujar_en_celda(c, *this, engine::sprite("icon_star"), 0, 0, kk);
  dibujar_en_celda(c, *this, engine::sprite("icon_gift"), 0, 1, kk);
  // sel9 is shared with the information pages, where it goes up to 3. Here such a value puts the
  // cursor on the rewards cell, which agrees with the text shown.
  dibujar_cursor(c, *this, std::clamp(sel9, 0, 1), kk);
}

}  // namespace qm::hub
