// The hub's incubator page: the stored eggs, newest first, and the move of one into a free refuge slot.
#include <algorithm>
#include <string>

#include "creature/care.hpp"
#include "data/incubator_texts.hpp"
#include "engine/engine.hpp"
#include "hub/hub_drawing.hpp"
#include "hub/hub_panel.hpp"
#include "hub/incubator_move.hpp"
#include "items/refuge_links.hpp"
#include "platform/save_area.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "shell/paged_grid.hpp"
#include "shell/panel_frame.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm::hub {

namespace {

const data::TextosIncubadora& T() { return data::textos_incubadora(); }

const char* kHuevo = "creature_egg";
// The panel closes once the refuge holds the moved egg.
constexpr int kAntesDeCerrar = 2;

// The stored count is forced into 0 to kMaxHuevos, so a bad count in the data can't send the
// drawing or the paging past the egg table.
int huevos(const Globals& g) { return std::clamp(g.huevera.huevera_n, 0, kMaxHuevos); }
// Two limits apply: the refuge's own maxMascotas and the size of the slot array. With max_slots
// creatures there is no index left to write to, whatever maxMascotas says.
bool hay_sitio(const Refugio& r) { return r.mascotas < r.maxMascotas && r.mascotas < Refugio::max_slots; }

}  // namespace

// ---- The family's pages

bool PaginasIncubadora::tiene(int paso) const { return paso == kIncubadora; }
// The step is ignored because tiene() accepts a single one.
void PaginasIncubadora::pulsar(int) { pulsar_incubadora(); }
void PaginasIncubadora::dibujar(engine::Canvas& c, int) { dibujar_incubadora(c); }

void PaginasIncubadora::entrar_incubadora() {
  pagina4 = 0;
  sel4 = 0;
  // Four eggs fill a page: 4 eggs give 3 / 4 + 1 = 1 page and 5 give 2. With no eggs, -1 / 4
  // truncates to 0, so one empty page remains.
  maxP4 = (huevos(G()) - 1) / 4 + 1;
  ir(kIncubadora);
  play_FX(game(), sfx::kOpen);
}

void PaginasIncubadora::pulsar_incubadora() {
  const Controles kk = k();
  Globals& g = G();
  const int n = huevos(g);
  if (kk.panel_left_button().hit(*this)) {
    paso = kPrincipal;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // The drawn button may be greyed, but a press still arrives here, so the egg and the free slot
    // are tested again before anything changes.
    if (slot_de_lista(n, sel4) < 0 || !hay_sitio(g.refugio)) return;
    close_gate();
    set_timer(kTimerCierre, kAntesDeCerrar);
    mover_huevo(g, sel4, ahora_minutos(game().clock()));
    // Counted again, as n dates from before the move.
    const int quedan = huevos(g);
    // Moving the last egg in the list leaves the selection past the end. With 5 eggs and sel4 at
    // 4, 4 remain, so sel4 becomes 3 and the page 0. When none remain sel4 becomes -1, which the
    // drawing takes as the empty page.
    if (sel4 > quedan - 1) {
      sel4 = quedan - 1;
      pagina4 = std::max(sel4, 0) / 4;
    }
    maxP4 = (quedan - 1) / 4 + 1;
    play_FX(game(), sfx::kOpen);
    {
      // The egg leaves the incubator's file and joins the game data's: both land, or neither.
      platform::SaveArea::Transaction tx(game().save);
      Archivos a = archivos(game());
      guardar_huevos(a, g.huevera, g.ficha.IDR);
      guardar_datos(game());
    }
    pedir_carrusel(game());
    return;
  }
  Rejilla{pagina4, sel4, n, maxP4}.pulsar(*this, kk);
}

void PaginasIncubadora::dibujar_incubadora(engine::Canvas& c) {
  const Controles kk = k();
  const Globals& g = G();
  const int n = huevos(g);
  if (n < 1 || sel4 < 0) {
    dibujar_marco_panel(c, *this, t(T().vacio), t(T().atras));
    cuerpo(c, hv, t(T().vacio_texto));
  } else {
    // The list runs newest first but the title numbers eggs from the oldest: of 5 eggs, position 0
    // is titled 5 and position 4 is titled 1.
    dibujar_marco_panel(c, *this, t(T().huevo) + std::to_string(n - sel4), t(T().atras));
    const int e = slot_de_lista(n, sel4);
    if (e >= 0) cuerpo(c, hv, origen_huevo(g.huevera.huevos[static_cast<std::size_t>(e)], qlang()));
    const bool sitio = hay_sitio(g.refugio);
    boton(c, *this, 150, hv - 48, sitio ? t(T().calentar) : t(T().lleno), sitio);
  }
  for (int col = 0; col < 4; ++col) {
    if (pagina4 * 4 + col >= n) break;
    dibujar_en_celda(c, *this, engine::sprite(kHuevo), 0, col, kk);
  }
  // The cursor takes a column, so the eggs of the earlier pages are subtracted: sel4 5 on page 1
  // is column 1.
  if (n > 0) dibujar_cursor(c, *this, sel4 - pagina4 * 4, kk);
  dibujar_paginas(c, *this, pagina4, maxP4, kk);
}

}  // namespace qm::hub
