// The code pad of the online screens.
#include "online/code_pad.hpp"

#include <algorithm>

#include "engine/sprite.hpp"

namespace qm {

namespace {
// The positions row: one character every 16 px, centred on the screen.
constexpr double kSeparacion = 16;
}  // namespace

// The text goes back to eight underscores, not to an empty string, because dibujar reads all eight
// positions whatever len says.
void TecladoCodigo::vaciar() {
  c.assign(mlen, '_');
  len = 0;
  pagina = 0;
  sel = 0;
}

// A longer text is cut at eight and a shorter one padded, with len counting the real characters:
// "ABCDE" gives "ABCDE___" and len 5. The page and the highlight stay where they were.
void TecladoCodigo::poner(std::string_view ocho) {
  c.assign(ocho.substr(0, mlen));
  c.resize(mlen, '_');
  len = static_cast<int>(std::min<std::size_t>(ocho.size(), mlen));
}

TecladoCodigo::Toque TecladoCodigo::pulsar(const engine::Instance& self, const Controles& k) {
  const int n = static_cast<int>(simbolos.size());
  for (int col = 0; col < kPorPagina; ++col) {
    // On the last page of the letters, page 6, t runs from 24 to 27: Y and Z exist, and the two
    // columns past them are skipped.
    const int t = pagina * kPorPagina + col;
    if (t >= n || !k.cell(col).hit(self)) continue;
    sel = t;
    // With all eight positions taken the tap still moves the highlight and returns Tecla, so the
    // result does not tell the caller that a character was written.
    if (len < mlen) c[static_cast<std::size_t>(len++)] = simbolos[static_cast<std::size_t>(t)];
    return Toque::Tecla;
  }
  if (k.next_arrow().hit(self) && siguiente()) return Toque::Pagina;
  if (k.previous_arrow().hit(self) && anterior()) return Toque::Pagina;
  return Toque::Nada;
}

bool TecladoCodigo::siguiente() {
  if (pagina >= maxP() - 1) return false;
  ++pagina;
  sel = pagina * kPorPagina;
  return true;
}

bool TecladoCodigo::anterior() {
  if (pagina <= 0) return false;
  --pagina;
  sel = std::min(static_cast<int>(simbolos.size()) - 1, pagina * kPorPagina + kPorPagina - 1);
  return true;
}

bool TecladoCodigo::borrar() {
  if (len <= 0) return false;
  c[static_cast<std::size_t>(--len)] = '_';
  return true;
}

void TecladoCodigo::dibujar(engine::Canvas& cv, const engine::Instance& self, const Controles& k, double y) const {
  const auto keep = cv.halign();
  cv.set_font(engine::Font::font2);
  cv.set_halign(engine::HAlign::Center);
  // Half the span of the seven gaps is 56 px, so the row runs from x = 88 to x = 200 around 144.
  const double x0 = 144 - (mlen - 1) * kSeparacion / 2;
  for (int i = 0; i < mlen; ++i) drawText(cv, x0 + i * kSeparacion, y, std::string(1, c[static_cast<std::size_t>(i)]), -1);

  const int n = static_cast<int>(simbolos.size());
  for (int col = 0; col < kPorPagina; ++col) {
    const int t = pagina * kPorPagina + col;
    if (t >= n) break;
    const double x = 48 + 48.0 * col;
    draw_card(cv, x + 3, k.hv + 3, x + 45, k.hv + 46);
    cv.set_font(engine::Font::font2);
    cv.set_halign(engine::HAlign::Center);
    drawText(cv, x + 24, k.hv + 15, std::string(1, simbolos[static_cast<std::size_t>(t)]), -1);
    if (t == sel) draw(cv, self, engine::sprite("cursor"), -1, x, k.hv);
  }
  PagedList paginas;
  paginas.count = n;
  paginas.pagina = pagina;
  draw_pages(cv, self, paginas, k);
  cv.set_halign(keep);
}

}  // namespace qm
