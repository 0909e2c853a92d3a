// The paged grid.
#include "shell/paged_grid.hpp"

#include <algorithm>

#include "core/obj.hpp"
#include "engine/sprite.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {
// The width the dots may take under the cells.
constexpr double kAnchoPuntos = 216;
}  // namespace

// Can change the page and selection although const, because both are references to the screen's
// own numbers.
Rejilla::Toque Rejilla::tocar(const engine::Instance& self, const Controles& k) const {
  for (int c = 0; c < kPorPagina; ++c) {
    const int entrada = pagina * kPorPagina + c;
    // With nine entries, page 2 holds only entry 8; taps on its other three cells select nothing.
    if (entrada < entradas && k.cell(c).hit(self)) {
      sel = entrada;
      return Toque::Celda;
    }
  }
  if (k.next_arrow().hit(self) && siguiente()) return Toque::Pagina;
  if (k.previous_arrow().hit(self) && anterior()) return Toque::Pagina;
  return Toque::Nada;
}

Rejilla::Toque Rejilla::pulsar(Obj& self, const Controles& k) const {
  const Toque t = tocar(self, k);
  sonar(self, t);
  return t;
}

void Rejilla::sonar(Obj& self, Toque t) {
  if (t == Toque::Celda) play_FX(self.game(), sfx::kSelect);
  else if (t == Toque::Pagina) play_FX(self.game(), sfx::kPage);
}

bool Rejilla::siguiente() const {
  if (pagina >= paginas - 1) return false;
  ++pagina;
  sel = pagina * kPorPagina;
  return true;
}

bool Rejilla::anterior() const {
  if (pagina <= 0) return false;
  --pagina;
  // Going back from page 2 selects 7, the last cell of page 1; a page with another after it is
  // full.
  sel = pagina * kPorPagina + kPorPagina - 1;
  return true;
}

void dibujar_paginas(engine::Canvas& c, const engine::Instance& self, int pagina, int paginas, const Controles& k) {
  // An empty list still counts as one page, which shows one dot and avoids dividing by zero.
  const int n = std::max(1, paginas);
  if (pagina < n - 1) draw(c, self, engine::sprite("arrow_right"), 0, 259, k.hv2 - 49);
  if (pagina > 0) draw(c, self, engine::sprite("arrow_left"), 0, 4, k.hv2 - 49);
  // Up to 13 pages keep the 16 px step; 27 pages close up to 8 px.
  const double paso = std::min(16.0, kAnchoPuntos / n);
  for (int i = 0; i < n; ++i)
    draw(c, self, engine::sprite("page_dot"), i == pagina ? 1 : 0, 253 - (n - i) * paso, k.hv2);
}

}  // namespace qm
