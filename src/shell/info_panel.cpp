// The info panel's contents and drawing.
#include "shell/info_panel.hpp"

#include <cmath>

#include "creature/creature_record.hpp"
#include "data/egg_warmth_table.hpp"
#include "data/refuge_texts.hpp"
#include "engine/canvas.hpp"
#include "platform/checked_number.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

constexpr double kAbierto = 72;
constexpr double kAncho = 136;
// Where the panel's left edge stands when it is fully out; it comes in from off the left edge.
constexpr double kIzquierdaAbierto = 44;
constexpr double kFila = 20;
// A value keeps this far from the panel's right edge.
constexpr double kMargenDerecho = 4;

std::string numero(double v) {
  return std::to_string(platform::to_int64(std::round(v)));
}

// Characters, not bytes: "Müller" is six.
bool mas_de_seis(const std::string& s) {
  int n = 0;
  for (char b : s)
    if ((static_cast<unsigned char>(b) & 0xC0) != 0x80 && ++n > 6) return true;
  return false;
}

}  // namespace

ContenidoInfo contenido_panel_info(const FichaMascota& m, const std::string& nom, const std::string& tip, int qlang) {
  const auto& t = data::refuge_texts();
  ContenidoInfo out;
  auto fila = [&](const Texto& e, std::string v) { out.filas.push_back({e.in(qlang), std::move(v), false}); };
  const FilaInfo idr{t.idr.in(qlang), m.mas_idr, mas_de_seis(m.mas_idr)};
  if (m.nivel < 0) {
    const std::string oculto = t.oculto.in(qlang);
    fila(t.esp, oculto);
    fila(t.elm, oculto);
    out.filas.push_back(idr);
    fila(t.atq, oculto);
    fila(t.def, oculto);
    fila(t.vel, oculto);
    out.linea = data::calor_huevo(m.frot).in(qlang);
    return out;
  }
  fila(t.esp, nom);
  fila(t.elm, tip);
  out.filas.push_back(idr);
  fila(t.mhp, numero(m.maxHP));
  fila(t.atq, numero(m.ataque));
  fila(t.def, numero(m.defensa));
  if (m.muerto != 0) {
    out.linea = std::string(t.murio.in(qlang)) + numero(m.nv);
    return out;
  }
  fila(t.vel, numero(m.velocidad));
  fila(t.exp, m.nv >= 100 ? t.sin_exp.in(qlang) : numero(m.expe));
  return out;
}

void dibujar_panel_info(engine::Canvas& c, const engine::Instance& self, double desplazamiento, double cima,
                        const ContenidoInfo& info) {
  if (desplazamiento <= 0) return;
  // Fully out at 72, just off the left edge at 0.
  const double izq = kIzquierdaAbierto + (desplazamiento - kAbierto) * ((kIzquierdaAbierto + kAncho) / kAbierto);
  draw(c, self, engine::sprite("info_panel"), 0, izq, cima);
  if (desplazamiento != kAbierto) return;
  const auto keep = c.halign();
  c.set_font(engine::Font::small);
  c.set_halign(engine::HAlign::Left);
  double y = cima + 12;
  for (const auto& f : info.filas) {
    drawText(c, izq + 10, y, f.etiqueta, -1);
    const double dx = f.a_la_izquierda ? 49 : 56;
    drawText(c, izq + dx, y, nombre_ajustado(c, f.valor, kAncho - dx - kMargenDerecho), -1);
    y += kFila;
  }
  if (!info.linea.empty()) drawText(c, izq + 10, y + 4, info.linea, kAncho - 20);
  c.set_halign(keep);
}

}  // namespace qm
