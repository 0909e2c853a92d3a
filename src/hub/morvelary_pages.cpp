// The Morvelary's pages in the hub: the loading page, the list of kinds up to the highest seen with each kind's
// figures, and a kind's forms.
#include <algorithm>
#include <cmath>
#include <string>

#include "creature/elements.hpp"
#include "data/morvelary_texts.hpp"
#include "engine/engine.hpp"
#include "hub/hub_drawing.hpp"
#include "hub/hub_panel.hpp"
#include "shell/paged_grid.hpp"
#include "shell/panel_frame.hpp"
#include "shell/resizer.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm::hub {

namespace {

// Handles presses and drawing for the loading step, the list of kinds and one kind's forms.
// Entering goes straight to the list or, while cons is 0, through the loading step, and
// cargar_morvelary then fills bd and sets cons. The list and the forms page share sel, which
// counts positions: 0 is the summary and position p stands for kind p - 1. A press the grid
// accepts refreshes welem and sioque through elegir_especie, and drawing only reads them.
const data::TextosMorvelary& T() { return data::textos_morvelary(); }

// The loading page is drawn before the cache is built.
constexpr int kAntesDeCargar = 4;

const char* kResumen = "icon_book";
const char* kDesconocida = "creature_icon_unknown";

/// Positions 0 (the summary) to the highest kind seen plus one.
int posiciones(const Globals& g) {
  // A value that is not finite counts as nothing seen, because casting NaN or infinity to int is
  // undefined. The clamp keeps the kinds inside the tables.
  const double m = std::isfinite(g.ficha.maxVistos) ? std::clamp(g.ficha.maxVistos, -1.0, monstruos - 1.0) : -1;
  // With -1 only the summary remains (1 position); with 4 as the highest kind there are 6: the
  // summary and kinds 0 to 4.
  return static_cast<int>(m) + 2;
}

// The range test comes before the indexing, so callers may pass sel - 1 even on the summary, where
// it is -1 and gives false.
bool visto(const Globals& g, int k) { return k >= 0 && k < monstruos && g.ficha.visto[static_cast<std::size_t>(k)] != 0; }

// One bar per point: 7 gives seven bars. Negative figures give an empty string and anything above
// 40 stops at 40, so the cast to size_t cannot wrap.
std::string barras(int n) { return std::string(static_cast<std::size_t>(std::clamp(n, 0, 40)), '|'); }

}  // namespace

// ---- The family's pages

bool PaginasMorvelary::tiene(int paso) const {
  return paso == kMorvelary || paso == kCargaMorvelary || paso == kFormas;
}

void PaginasMorvelary::pulsar(int paso) {
  // The loading page takes no press.
  if (paso == kMorvelary) pulsar_morvelary();
  else if (paso == kFormas) pulsar_formas();
}

void PaginasMorvelary::dibujar(engine::Canvas& c, int paso) {
  // The loading step comes here too; dibujar_morvelary tells it from the list by the member paso,
  // not by this argument.
  if (paso == kFormas) dibujar_formas(c);
  else dibujar_morvelary(c);
}

void PaginasMorvelary::entrar_morvelary() {
  pagina = 0;
  sel = 0;
  welem.clear();
  sioque = 0;
  play_FX(game(), sfx::kOpen);
  if (cons == 0) {
    close_gate();
    pantalla().importante = 1;
    paso = kCargaMorvelary;
    set_timer(kTimerCargaMorvelary, kAntesDeCargar);
  } else {
    ir(kMorvelary);
  }
}

void PaginasMorvelary::cargar_morvelary() {
  // The cache must be complete before cons and paso change, since the list page reads bd as soon
  // as paso is kMorvelary.
  Archivos a = archivos(game());
  construir_cache(bd, a);
  cons = 1;
  paso = kMorvelary;
  pantalla().ok = 1;
  pantalla().importante = 0;
}

void PaginasMorvelary::elegir_especie() {
  // Both are cleared first, so a kind with neither a sighting nor a hint does not keep the element
  // of the one chosen before.
  welem.clear();
  sioque = 0;
  if (sel < 1) return;
  const int k = sel - 1;
  const Globals& g = G();
  const std::string& codigo = bd.bd_tipo[static_cast<std::size_t>(k)];
  if (visto(g, k)) {
    welem = get_type(codigo, qlang());
  } else if (pista_elemento(k, g.ficha.visto, g.ficha.qzone)) {
    sioque = 1;
    welem = get_type(codigo, qlang());
  }
}

// ---- Input

void PaginasMorvelary::pulsar_morvelary() {
  const Controles kk = k();
  const Globals& g = G();
  const int n = posiciones(g);
  if (kk.panel_left_button().hit(*this)) {
    paso = kPrincipal;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    clean(game());
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    const int k = sel - 1;
    // visto also rejects the summary (k is -1), so alguna is never indexed with it.
    // dibujar_morvelary shows the button under the same two conditions.
    if (!visto(g, k) || bd.album.alguna[static_cast<std::size_t>(k)] == 0) return;
    pagina2 = 0;
    sel3 = 0;
    // Pages of four, rounded up: 4 forms give 3 / 4 + 1 = 1 page and 5 give 4 / 4 + 1 = 2. The
    // lower bound of 1 keeps one page even for a count of 0.
    maxPa2 = (std::clamp(bd.album.bd_max[static_cast<std::size_t>(k)], 1, kMaxFormas) - 1) / 4 + 1;
    ir(kFormas);
    play_FX(game(), sfx::kOpen);
    return;
  }
  const Rejilla::Toque toque = Rejilla{pagina, sel, n, maxPa}.tocar(*this, kk);
  if (toque == Rejilla::Toque::Nada) return;
  // Runs after the grid has handled the press, because it works from the new sel.
  elegir_especie();
  Rejilla::sonar(*this, toque);
}

void PaginasMorvelary::pulsar_formas() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    paso = kMorvelary;
    hold_gate_one_frame();
    play_FX(game(), sfx::kClose);
    return;
  }
  const int k = std::clamp(sel - 1, 0, monstruos - 1);
  const int formas = std::clamp(bd.album.bd_max[static_cast<std::size_t>(k)], 0, kMaxFormas);
  Rejilla{pagina2, sel3, formas, maxPa2}.pulsar(*this, kk);
}

// ---- Drawing

void PaginasMorvelary::dibujar_morvelary(engine::Canvas& c) {
  // Returns before anything below touches bd, which is not filled yet during loading.
  if (paso == kCargaMorvelary) {
    dibujar_marco_panel(c, *this, t(T().cargando), "");
    cuerpo(c, hv, t(T().cargando_texto));
    return;
  }
  const Controles kk = k();
  const Globals& g = G();
  const int n = posiciones(g);
  const int k = sel - 1;
  std::string titulo;
  if (sel == 0) titulo = t(T().actuales);
  else if (visto(g, k)) titulo = bd.bd_nom[static_cast<std::size_t>(k)];
  else titulo = t(T().desconocido);
  dibujar_marco_panel(c, *this, titulo, t(T().atras));

  if (sel == 0) {
    cuerpo(c, hv, std::string(t(T().especies)) + std::to_string(totalVistasf) + t(T().formas) +
                      std::to_string(G().guardado.totalFormas));
  } else {
    const auto i = static_cast<std::size_t>(k);
    const bool si = visto(g, k);
    auto fila = [&](double x, double y, const Texto& etiqueta, int valor) {
      linea(c, x, y, std::string(t(etiqueta)) + " " + (si ? barras(valor) : std::string(t(T().desconocida_cifra))));
    };
    const double y = hv - 140;
    fila(44, y, T().hp, bd.bd_hp[i]);
    fila(150, y, T().ve, bd.bd_vel[i]);
    fila(44, y + 20, T().at, bd.bd_at[i]);
    fila(150, y + 20, T().df, bd.bd_def[i]);
    // Rarity is drawn at double length: 3 shows six bars.
    fila(44, y + 40, T().ra, 2 * bd.bd_raro[i]);
    fila(150, y + 40, T().su, bd.bd_suerte[i]);
    // A seen kind shows its element. An unseen one shows it only when elegir_especie found a hint
    // (sioque is 1), under a different label.
    if (si) linea(c, 44, y + 60, std::string(t(T().el)) + " " + welem);
    else linea(c, 44, y + 60, std::string(t(T().maz)) + " " + (sioque == 1 ? welem : std::string(t(T().desconocida_cifra))));
    linea(c, 244, y + 60, std::string(t(T().numero)) + std::to_string(sel), engine::HAlign::Right);
    if (si && bd.album.alguna[i] != 0) boton(c, *this, 150, hv - 48, t(T().ver), true);
  }

  for (int col = 0; col < 4; ++col) {
    // Page 1 covers positions 4 to 7, which are kinds 3 to 6.
    const int p = pagina * 4 + col;
    if (p >= n) break;
    engine::SpriteId s = engine::sprite(kDesconocida);
    if (p == 0) {
      s = engine::sprite(kResumen);
    } else if (visto(g, p - 1)) {
      const auto i = static_cast<std::size_t>(p - 1);
      // A seen kind with no form in the album falls back to its bd_spt sprite.
      s = bd.album.alguna[i] != 0 ? bd.bd_sp[i][0] : bd.bd_spt[i];
    }
    dibujar_en_celda(c, *this, s, 0, col, kk);
  }
  dibujar_cursor(c, *this, sel - pagina * 4, kk);
  dibujar_paginas(c, *this, pagina, maxPa, kk);
}

void PaginasMorvelary::dibujar_formas(engine::Canvas& c) {
  const Controles kk = k();
  const auto i = static_cast<std::size_t>(std::clamp(sel - 1, 0, monstruos - 1));
  dibujar_marco_panel(c, *this, bd.bd_nom[i], t(T().atras));
  linea(c, 144, hv - 140, std::string(t(T().etapa)) + std::to_string(sel3 + 1), engine::HAlign::Center);
  const int formas = std::clamp(bd.album.bd_max[i], 0, kMaxFormas);
  auto imagen = [&](int f) {
    // A form whose album flag is 0 keeps its cell but shows the unknown icon.
    return bd.album.bd_[i][static_cast<std::size_t>(f)] != 0 ? bd.bd_sp[i][static_cast<std::size_t>(f)]
                                                           : engine::sprite(kDesconocida);
  };
  for (int col = 0; col < 4; ++col) {
    const int f = pagina2 * 4 + col;
    if (f >= formas) break;
    dibujar_en_celda(c, *this, imagen(f), 0, col, kk);
  }
  // With no forms, or a selection past the last one, no large picture is drawn and the arrays are
  // not read.
  if (sel3 >= 0 && sel3 < formas) draw(c, *this, imagen(sel3), 0, 144, hv - 100);
  dibujar_cursor(c, *this, sel3 - pagina2 * 4, kk);
  dibujar_paginas(c, *this, pagina2, maxPa2, kk);
}

}  // namespace qm::hub
