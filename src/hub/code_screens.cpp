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

// Runs one code entry from typing to reward. A complete code goes to the subclass's comprobar,
// which settles everything at once; the result waits in resultado while a timed page shows, and
// on_timer then turns to the reward or the refusal. Closing also goes through a timer, which ends
// in cerrar. The two subclasses differ only in the table they load and check.
const data::TextosPantallaCodigo& T() { return data::code_screen_texts(); }

// Over the refuge and under the portrait of a new creature.
constexpr int kProfundidad = -40;
// The cancel sound goes out whatever the effects setting, at the effects' priority.
constexpr int kPrioridadEfecto = 2;

}  // namespace

void EntradaCodigo::build() {
  depth = kProfundidad;
  pantalla().importante = 1;
  // The gate opens on the next frame (the template's kTimerPuerta).
  close_gate();
  tabla = cargar_tabla();
  crias.crias = 0;
  Archivos a = archivos(game());
  cargar_crias(a, crias, album, G().ficha.IDR);
  paso = kEntrada;
  vaciar();
}

// The waiting page matches neither branch, so presses during it do nothing.
void EntradaCodigo::handle_press() {
  if (paso == kEntrada) {
    pulsar_entrada();
  } else if ((paso == kResultado || paso == kError) && k().right_button().hit(*this)) {
    play_FX(game(), sfx::kOpen);
    quitar_retrato();
    close_gate();
    set_timer(kTimerCierre, 1);
  }
}

void EntradaCodigo::pulsar_entrada() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    // The left button erases while there is something to erase; when borrar returns false it
    // leaves the screen instead.
    if (!borrar(*this)) {
      close_gate();
      set_timer(kTimerCierre, 1);
      game().audio().play(sfx::kClose, false, kPrioridadEfecto);
    }
  } else if (kk.panel_right_button().hit(*this)) {
    if (len == mlen) aceptar();
    else stpl = game().dialog.open(tr(T().pega_el_codigo), "");
  } else {
    pulsar(*this, kk);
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
  set_timer(kTimerDesenlace, kEspera);
}

void EntradaCodigo::on_dialog(const platform::DialogEvent& e) {
  // The answer arrives later, when the player may have accepted a code or begun to leave, so the
  // gate and the page are checked again.
  if (e.id != stpl || !e.ok || e.text.empty() || !gate_open() || paso != kEntrada) return;
  const std::string texto = mayusculas(e.text);
  // The length is counted in characters, not bytes, and a text of any other length is dropped
  // whole, leaving the typed letters as they were.
  if (caracteres(texto).size() != static_cast<std::size_t>(mlen)) return;
  poner(texto);
}

void EntradaCodigo::on_timer(int n) {
  if (n == kTimerCierre) {
    cerrar();
  } else if (n == kTimerDesenlace) {
    if (resultado.error == 0) {
      paso = kResultado;
      if (resultado.t_recompensa == 0)
        retrato = crear_retrato(game(), G().refugio.mascotas - 1, 144, hv - 80);
    } else {
      paso = kError;
    }
    pantalla().ok = 1;
  } else {
    // The template's own timers, among them the one that opens the gate, must still reach it.
    PlantillaPanel::on_timer(n);
  }
}

void EntradaCodigo::cerrar() {
  quitar_retrato();
  EstadoPantalla& p = pantalla();
  p.ok = 1;
  // From here on the code works only through p, taken before the instance was destroyed.
  destroy();
  p.vista = p.avista;
  p.sel = engine::noone;
  p.importante = 0;
}

// Resetting to noone makes repeated calls harmless: the closing press, cerrar and on_destroy each
// come through here.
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
      // A creature or an egg leaves showing at 0 and gets no icon, as its portrait fills that
      // place.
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
  dibujar(cv, *this, k(), x_centrada(), hv - 100);
  // The labels follow the same len tests as pulsar_entrada; change them together.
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
