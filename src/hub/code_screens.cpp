// The code screens.
#include "hub/code_screens.hpp"

#include <algorithm>

#include "data/code_screen_texts.hpp"
#include "engine/engine.hpp"
#include "items/refuge_links.hpp"
#include "shell/creature_figures.hpp"
#include "shell/panel_frame.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosPantallaCodigo& T() { return data::code_screen_texts(); }

constexpr int kPorPagina = 4;
constexpr double kSeparacion = 16;
// Over the refuge and under the portrait of a new creature.
constexpr int kProfundidad = -40;
// The cancel sound goes out whatever the effects setting, at the effects' priority.
constexpr int kPrioridadEfecto = 2;

// One character of a text: an ASCII byte, or a whole multi-byte sequence.
std::vector<std::string> caracteres(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string mayusculas(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

}  // namespace

std::string EntradaCodigo::codigo() const {
  std::string s;
  for (const auto& l : c) s += l;
  return s;
}

void EntradaCodigo::build() {
  depth = kProfundidad;
  pantalla().importante = 1;
  // The gate opens on the next frame (timer 1 of the template).
  close_gate();
  tabla = cargar_tabla();
  crias.crias = 0;
  Archivos a = archivos(game());
  cargar_crias(a, crias, album, G().ficha.IDR);
  paso = kEntrada;
  c.fill("_");
  len = 0;
  pagina = 0;
  sel = 0;
}

void EntradaCodigo::handle_press() {
  if (paso == kEntrada) {
    pulsar_entrada();
  } else if ((paso == kResultado || paso == kError) && k().right_button().hit(*this)) {
    play_FX(game(), sfx::kOpen);
    quitar_retrato();
    close_gate();
    set_timer(0, 1);
  }
}

void EntradaCodigo::pulsar_entrada() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    if (len > 0) {
      len -= 1;
      c[static_cast<std::size_t>(len)].assign(1, '_');
      play_FX(game(), sfx::kClose);
    } else {
      close_gate();
      set_timer(0, 1);
      game().audio().play(sfx::kClose, false, kPrioridadEfecto);
    }
  } else if (kk.panel_right_button().hit(*this)) {
    if (len == mlen) aceptar();
    else stpl = game().dialog.open(tr(T().pega_el_codigo), "");
  } else if (pagina < maxP - 1 && kk.next_arrow().hit(*this)) {
    pagina += 1;
    sel = pagina * kPorPagina;
    play_FX(game(), sfx::kPage);
  } else if (pagina > 0 && kk.previous_arrow().hit(*this)) {
    pagina -= 1;
    sel = pagina * kPorPagina + kPorPagina - 1;
    play_FX(game(), sfx::kPage);
  } else {
    for (int i = 0; i < kPorPagina; ++i) {
      const int letra = pagina * kPorPagina + i;
      if (letra >= kLetras || !kk.cell(i).hit(*this)) continue;
      sel = letra;
      if (len < mlen) {
        c[static_cast<std::size_t>(len)] = std::string(1, static_cast<char>('A' + letra));
        len += 1;
      }
      play_FX(game(), sfx::kSelect);
      break;
    }
  }
}

void EntradaCodigo::aceptar() {
  close_gate();
  play_FX(game(), sfx::kOpen);
  const std::string texto = codigo();
  G().codigo_publico.batalla_public = texto;
  // The reward, the flag and the save are done now; the waiting page only shows for a moment.
  resultado = comprobar(texto);
  paso = kComprobando;
  set_timer(5, kEspera);
}

void EntradaCodigo::on_dialog(const platform::DialogEvent& e) {
  if (e.id != stpl || !e.ok || e.text.empty() || !gate_open() || paso != kEntrada) return;
  const auto letras = caracteres(mayusculas(e.text));
  if (letras.size() != static_cast<std::size_t>(mlen)) return;
  std::copy(letras.begin(), letras.end(), c.begin());
  len = mlen;
}

void EntradaCodigo::on_timer(int n) {
  if (n == 0) {
    cerrar();
  } else if (n == 5) {
    if (resultado.error == 0) {
      paso = kResultado;
      if (resultado.t_recompensa == 0)
        retrato = crear_retrato(game(), G().refugio.mascotas - 1, 144, hv - 80);
    } else {
      paso = kError;
    }
    pantalla().ok = 1;
  } else {
    PlantillaPanel::on_timer(n);
  }
}

void EntradaCodigo::cerrar() {
  quitar_retrato();
  EstadoPantalla& p = pantalla();
  p.ok = 1;
  destroy();
  p.vista = p.avista;
  p.sel = engine::noone;
  p.importante = 0;
}

void EntradaCodigo::quitar_retrato() {
  if (retrato != engine::noone) engine().destroy(retrato);
  retrato = engine::noone;
}

void EntradaCodigo::on_destroy() { quitar_retrato(); }

// ---- Drawing

void EntradaCodigo::on_draw(engine::Canvas& cv) {
  const auto& t = T();
  switch (paso) {
    case kEntrada:
      dibujar_entrada(cv);
      break;
    case kComprobando: {
      dibujar_marco_panel(cv, *this, tr(t.activando), "");
      draw_title_body(cv, hv, "", tr(t.activando_codigo));
      const engine::SpriteId espera = engine::sprite("icon_clock");
      draw(cv, *this, espera, 0, 128, hv - 80);
      break;
    }
    case kResultado:
      dibujar_marco_panel(cv, *this, resultado.cabib, "");
      if (resultado.showing == 1) draw(cv, *this, resultado.ico, 0, 128, hv - 96);
      else if (resultado.showing == 2) draw(cv, *this, engine::sprite("icon_coin"), 0, 128, hv - 96);
      draw_button(cv, *this, 150, hv + 12, tr(t.aceptar));
      break;
    case kError:
      dibujar_marco_panel(cv, *this, tr(t.error), "");
      draw_title_body(cv, hv, "", resultado.errori);
      draw_button(cv, *this, 150, hv + 12, tr(t.aceptar));
      break;
    default:
      break;
  }
}

void EntradaCodigo::dibujar_entrada(engine::Canvas& cv) {
  const auto& t = T();
  const auto keep = cv.halign();
  dibujar_marco_panel(cv, *this, tr(t.codigo), "");
  cv.set_font(engine::Font::font2);
  cv.set_halign(engine::HAlign::Center);
  const double x0 = 144 - (mlen - 1) * kSeparacion / 2;
  for (int i = 0; i < mlen; ++i) drawText(cv, x0 + i * kSeparacion, hv - 100, c[static_cast<std::size_t>(i)], -1);

  for (int i = 0; i < kPorPagina; ++i) {
    const int letra = pagina * kPorPagina + i;
    if (letra >= kLetras) break;
    const double x = 48 + 48.0 * i;
    draw_card(cv, x + 3, hv + 3, x + 45, hv + 46);
    cv.set_font(engine::Font::font2);
    cv.set_halign(engine::HAlign::Center);
    drawText(cv, x + 24, hv + 15, std::string(1, static_cast<char>('A' + letra)), -1);
    if (letra == sel) draw(cv, *this, engine::sprite("cursor"), -1, x, hv);
  }
  PagedList paginas;
  paginas.count = kLetras;
  paginas.pagina = pagina;
  draw_pages(cv, *this, paginas, k());

  draw_button(cv, *this, 48, hv - 48, tr(len > 0 ? t.borrar : t.atras));
  draw_button(cv, *this, 150, hv - 48, tr(len == mlen ? t.aceptar : t.pegar));
  cv.set_halign(keep);
}

// ---- The two tables

PantallaCodigos GlimmetCode::cargar_tabla() const { return carga_glimmets(G().codigos); }
ResultadoCodigo GlimmetCode::comprobar(const std::string& texto) { return comprobar_glimmet(game(), tabla, texto); }

PantallaCodigos Gifts::cargar_tabla() const { return carga_regalos(G().codigos); }
ResultadoCodigo Gifts::comprobar(const std::string& texto) { return comprobar_code(game(), tabla, texto); }

void abrir_glimmet_code(Game& game) { game.engine().create<GlimmetCode>(0, 0); }

}  // namespace qm
