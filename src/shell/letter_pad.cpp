// The letter pad.
#include "shell/letter_pad.hpp"

#include <algorithm>

#include "core/obj.hpp"
#include "engine/sprite.hpp"
#include "shell/sound.hpp"

namespace qm {

// Keeps a typed name as a row of separate characters, so that deleting or replacing one never
// splits a multi-byte letter. caracteres cuts text by each lead byte (0xC3 takes two bytes), and
// poner fills the row from it. pulsar and borrar then move `len`, the boundary between entered
// characters and "_" fillers, and dibujar shows the row with the current page of keys.
std::vector<std::string> caracteres(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string mayusculas(std::string s) {
  // Bytes of multi-byte characters are all 0x80 or above, so this range never touches them.
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

std::string Teclado::texto() const {
  std::string s;
  for (int i = 0; i < len; ++i) s += c[static_cast<std::size_t>(i)];
  return s;
}

std::string Teclado::fila() const {
  std::string s;
  for (const auto& p : c) s += p;
  return s;
}

void Teclado::vaciar() {
  c.assign(mlen, "_");
  len = 0;
  pagina = 0;
  sel = 0;
}

void Teclado::poner(std::string_view texto) {
  // A short text is padded to eight positions; a longer one keeps its full length, and pulsar then
  // writes nothing until enough is deleted.
  c = caracteres(texto);
  len = static_cast<int>(c.size());
  if (c.size() < static_cast<std::size_t>(mlen)) c.resize(mlen, "_");
}

void Teclado::pulsar(Obj& self, const Controles& k) {
  const int n = static_cast<int>(simbolos.size());
  for (int col = 0; col < kPorPagina; ++col) {
    const int t = pagina * kPorPagina + col;
    // The last page may be partly empty: 26 letters leave only keys 24 and 25 on page 6.
    if (t >= n || !k.cell(col).hit(self)) continue;
    sel = t;
    // `len` is both the count and the next free index, so it is raised after the write.
    if (len < mlen) c[static_cast<std::size_t>(len++)] = std::string(1, simbolos[static_cast<std::size_t>(t)]);
    play_FX(self.game(), sfx::kSelect);
    return;
  }
  // The hit test comes first, so a page turns only under its own arrow, and the sound plays only
  // if it turned.
  if ((k.next_arrow().hit(self) && siguiente()) || (k.previous_arrow().hit(self) && anterior()))
    play_FX(self.game(), sfx::kPage);
}

bool Teclado::siguiente() {
  if (pagina >= maxP() - 1) return false;
  ++pagina;
  sel = pagina * kPorPagina;
  return true;
}

bool Teclado::anterior() {
  if (pagina <= 0) return false;
  --pagina;
  sel = std::min(static_cast<int>(simbolos.size()) - 1, pagina * kPorPagina + kPorPagina - 1);
  return true;
}

bool Teclado::borrar(Obj& self) {
  if (len <= 0) return false;
  // An older name's characters beyond the eighth go; the eight positions stay.
  if (c.size() > static_cast<std::size_t>(mlen)) c.pop_back();
  else c[static_cast<std::size_t>(len - 1)].assign(1, '_');
  --len;
  play_FX(self.game(), sfx::kClose);
  return true;
}

void Teclado::dibujar(engine::Canvas& cv, const engine::Instance& self, const Controles& k, double x0,
                      double y) const {
  const auto keep = cv.halign();
  cv.set_font(engine::Font::font2);
  cv.set_halign(engine::HAlign::Center);
  // Only the first eight positions are drawn, even when an older name holds more.
  for (int i = 0; i < mlen; ++i) drawText(cv, x0 + i * kSeparacion, y, c[static_cast<std::size_t>(i)], -1);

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
