// The refuge's touch and key input (carousel moves, the info panel, rubbing eggs, petting, quitting) and what the
// controller draws for it (slot dots, arrows, the egg hint, the info panel).
#include <cmath>

#include "data/refuge_texts.hpp"
#include "engine/engine.hpp"
#include "save/backups.hpp"
#include "shell/creature_figures.hpp"
#include "shell/info_panel.hpp"
#include "shell/refuge_controller.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/refuge_tick.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

int signo(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The left edge of slot i's dot, counted from the right so that the last creature's dot is always
// at 237. Three creatures have theirs at 205, 221 and 237, the places on_draw gives them.
double x_punto(int mascotas, int i) { return 253 - (mascotas - i) * 16.0; }

}  // namespace

void CTRL_Mascotas::on_global_press() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  const int n = g.refugio.mascotas;
  const double px = engine().pointer_x(), py = engine().pointer_y();
  entran = 0;
  const bool derecha = dentro(*this, 255, hv - 55, 289, hv - 11) == 1;
  const bool izquierda = dentro(*this, 0, hv - 55, 34, hv - 11) == 1;
  // With the figures put in place, the slide's pending timer finds nothing left to move and opens
  // the gate. Only the arrow of the slide's own direction does this, and only with the info panel
  // closed.
  if (p.ok != 1) {
    // A press on the arrow of a running slide lands it at once.
    if (deslizando() && g.pantalla.desplazamiento == 0 && ((direc_m == 1 && derecha) || (direc_m == 0 && izquierda)))
      colocar_figuras();
    return;
  }
  if (p.vista <= -1) return;
  const bool panel_cerrado = g.pantalla.desplazamiento == 0;
  // The creature's area is tested before the arrows and dots. The press only notes where it began;
  // whether it is a tap or a stroke is settled while it is held and when it is released.
  if (dentro(*this, 60, hv - 200, 228, hv - 40)) {
    touch = 1;
    entran = 1;
    touch_x = px;
    touch_y = py;
  } else if (derecha && p.vista < n - 1) {
    quitar_corazones();
    play_FX(game(), sfx::kPage);
    g.refugio_estado.rascando = 0;
    // With the panel closed the move is a slide behind a closed gate. With the panel open the
    // figures jump one whole place, 288, and the gate stays open.
    if (panel_cerrado) {
      p.ok = 0;
      // The view changes before the timer runs, because deslizar takes the new view's place as its
      // destination.
      p.vista += 1;
      direc_m = 1;
      set_timer(kTimerCarruselSiguiente, 1);
    } else {
      p.vista += 1;
      mover_figuras(-288);
    }
  } else if (izquierda && p.vista > 0) {
    quitar_corazones();
    play_FX(game(), sfx::kPage);
    g.refugio_estado.rascando = 0;
    if (panel_cerrado) {
      p.ok = 0;
      p.vista -= 1;
      direc_m = 0;
      set_timer(kTimerCarruselAnterior, 1);
    } else {
      p.vista -= 1;
      mover_figuras(288);
    }
  } else {
    for (int i = 0; i < n; ++i) {
      const double xd = x_punto(n, i);
      // Each hit box is 16 wide, the distance between dots, so neighbouring boxes meet without a
      // gap. The viewed slot's own dot does nothing.
      if (i != p.vista && dentro(*this, xd - 2, hv - 2, xd + 14, hv + 14)) {
        p.vista = i;
        play_FX(game(), sfx::kPage);
        colocar_figuras();
        break;
      }
    }
  }
}

void CTRL_Mascotas::on_global_release() {
  EstadoPantalla& p = pantalla();
  // A tap must begin and end in the creature's area. on_global_held clears `touch` once the
  // pointer moves over 10, so a stroke ends here without moving the panel.
  if (p.ok == 1 && entran == 1 && touch == 1 && p.vista > -1 && dentro(*this, 60, hv - 200, 228, hv - 40)) {
    // A tap on the creature slides the info panel out or back.
    quitar_corazones();
    p.ok = 0;
    if (G().pantalla.desplazamiento == 0) {
      play_FX(game(), sfx::kOpen);
      set_timer(kTimerPanelAbre, 2);
    } else {
      play_FX(game(), sfx::kClose);
      set_timer(kTimerPanelCierra, 2);
    }
  }
  // Cleared on every release, even with the gate closed, so no half-made gesture reaches the next
  // press.
  touch = 0;
  touch2 = 0;
  entran = 0;
}

// Turns a held press into strokes. The first call only sets `touch2`; after that a move of more
// than 10 from the start makes it a drag and notes its direction. From then on each change of
// direction counts as one stroke.
void CTRL_Mascotas::on_global_held() {
  const EstadoPantalla& p = pantalla();
  if (p.ok != 1 || p.vista <= -1 || G().pantalla.desplazamiento != 0) return;
  if (!dentro(*this, 60, hv - 200, 228, hv - 40)) return;
  const double px = engine().pointer_x(), py = engine().pointer_y();
  if (touch == 1) {
    if (touch2 == 0) {
      touch2 = 1;
      return;
    }
    if (std::fabs(px - touch_x) > 10 || std::fabs(py - touch_y) > 10) {
      touch = 0;
      signo_x = signo(px - touch_x);
      signo_y = signo(py - touch_y);
      touch_x = px;
      touch_y = py;
    }
    return;
  }
  if (touch2 != 1) return;
  const double ddx = px - touch_x, ddy = py - touch_y;
  // The start point follows the pointer on every call, even when the move is too small to count,
  // so the limits below apply to the movement between two calls and not to the whole drag.
  touch_x = px;
  touch_y = py;
  // Up and down moves count from just over 0.5, sideways ones only from over 10. After a drag to
  // the right, a call that moves down by 1 changes the direction from (1, 0) to (0, 1) and is a
  // stroke.
  if (!(std::fabs(ddx) > 10 || std::fabs(ddy) > 0.5)) return;
  if (signo(ddx) == signo_x && signo(ddy) == signo_y) return;
  signo_x = signo(ddx);
  signo_y = signo(ddy);
  trazo();
}

// One stroke reversal on the viewed slot: a rub for an egg, a pet for a hatched creature.
void CTRL_Mascotas::trazo() {
  Globals& g = G();
  const int v = g.pantalla.vista;
  if (v < 0 || v >= g.refugio.mascotas) return;
  FichaMascota& m = g.refugio.slot[static_cast<std::size_t>(v)];
  Mascota* f = figura(v);
  // `frot` is the number of rubs the egg still needs. Each stroke takes one off, even while the
  // animation and its sound are held back.
  if (m.frot > 0) {
    m.frot -= 1;
    if (anim_frot == 1) {
      if (f) f->frotar();
      play_FX(game(), sfx::kRub);
      anim_frot = 0;
      // At 60 steps a second the rub animation may start again after ceil(0.15 * 60) = 9 steps.
      set_timer(kTimerFrotar, static_cast<int>(std::ceil(0.15 * engine().room_speed())));
    }
    // The last rub runs check() at once instead of leaving it to the next care tick, up to 5
    // seconds away.
    if (m.frot < 1) {
      if (f) f->primer_cuadro();
      check(game(), campos, *this);
    }
    return;
  }
  // Dead creatures, those with health of 25 or less and unhatched ones do not respond to petting.
  if (m.muerto != 0 || m.salud <= 25 || m.nivel <= -1) return;
  int& rascando = g.refugio_estado.rascando;
  // Every 40th stroke brings the count back to 0 and earns a heart. The arrow presses also set it
  // to 0, so strokes given before such a move are lost.
  rascando = (rascando + 1) % 40;
  if (rascando != 0 || !f) return;
  Corazon& h = engine().create<Corazon>(0, f->y - 6);
  const engine::SpriteInfo si = engine().canvas().info(f->sprite);
  const engine::SpriteInfo hi = engine().canvas().info(h.sprite);
  // The heart goes 1 past the sprite's right edge when `dx` is 0 or less, otherwise it ends at the
  // left edge, its own width taken off.
  if (f->dx <= 0) h.x = f->x_dibujada() + (si.width - si.xorigin) + 1;
  else h.x = f->x_dibujada() - si.xorigin + 1 - hi.width;
  // A heart adds 0.2 happiness, or 0.32 with `aura` at 1, up to 100.
  m.felicidad = std::min(100.0, m.felicidad + 0.2 + (g.equipo.aura == 1 ? 0.12 : 0));
}

void CTRL_Mascotas::on_key(const engine::KeyEvent& k) {
  EstadoPantalla& p = pantalla();
  const int n = G().refugio.mascotas;
  switch (k.key) {
    case engine::Key::Right:
      if (p.ok == 1 && p.vista > -1 && p.vista < n - 1) {
        p.ok = 0;
        p.vista += 1;
        set_timer(kTimerCarruselSiguiente, 1);
      }
      break;
    case engine::Key::Left:
      if (p.ok == 1 && p.vista > 0) {
        p.ok = 0;
        p.vista -= 1;
        set_timer(kTimerCarruselAnterior, 1);
      }
      break;
    case engine::Key::Back:
    // On a desktop the escape key asks the same question as the back key rather than leaving unsaved.
    case engine::Key::Escape:
      pedir_salir();
      break;
    default:
      break;
  }
}

// The view is kept in `avista` and hidden, and `importante` holds back the notice queue. The tests
// at the top also stop a second press of the key from opening a second question.
void CTRL_Mascotas::pedir_salir() {
  EstadoPantalla& p = pantalla();
  if (p.vista <= -1 || p.ok != 1 || p.importante != 0) return;
  p.avista = p.vista;
  p.vista = -1;
  p.ok = 0;
  p.importante = 1;
  abrir_aviso_cerrar(game());
  tomar_permiso(game());
}

void CTRL_Mascotas::on_draw(engine::Canvas& c) {
  const Globals& g = G();
  const EstadoPantalla& p = g.pantalla;
  const int n = g.refugio.mascotas;
  const int v = p.vista;
  if (v <= -1 || v >= n) return;
  const auto sv = static_cast<std::size_t>(v);
  const FichaMascota& m = g.refugio.slot[sv];
  const double off = g.pantalla.desplazamiento;
  // Any offset above 0 draws the panel, so it also shows while it slides in or out.
  if (off > 0) dibujar_panel_info(c, *this, off, cima, contenido_panel_info(m, nom[sv], tip_m[sv], nqlang_));

  const engine::SpriteId punto = engine::sprite("slot_dot");
  const int cap = g.refugio.maxMascotas;
  for (int j = 0; j < cap; ++j) {
    // There is a dot for each place the refuge has, the free ones on the left. With room for 5 and
    // 3 creatures, the first two get slots -2 and -1 and frame 0; the rest are slots 0 to 2, with
    // frame 2 for the viewed one and 1 for the others.
    const int slot = j - (cap - n);
    const int cuadro = slot < 0 ? 0 : slot == v ? 2 : 1;
    draw(c, *this, punto, cuadro, 237 - (cap - 1 - j) * 16.0, hv);
  }
  if (v < n - 1) draw(c, *this, engine::sprite("arrow_right"), 0, 259, hv - 49);
  if (v > 0) draw(c, *this, engine::sprite("arrow_left"), 0, 4, hv - 49);

  // The hint is for a living egg only, and not while the panel is out or the gate is closed.
  if (m.nivel < 0 && m.muerto == 0 && off == 0 && p.ok == 1) {
    const Mascota* f = figura(v);
    if (!f) return;
    const auto& t = data::refuge_texts();
    const auto keep = c.halign();
    c.set_font(engine::Font::font1);
    c.set_halign(engine::HAlign::Center);
    // Once a press has become a drag, `touch` is 0 and `entran` still 1, and the text to keep
    // going shows steadily. Otherwise the text that asks for rubbing follows the blink phase `a`.
    if (touch == 0 && entran == 1) drawText(c, f->x_dibujada(), f->y - 108, t.sigue.in(nqlang_), -1);
    else drawTextA(c, f->x_dibujada(), f->y - 108, t.frota.in(nqlang_), -1, a);
    c.set_halign(keep);
  }
}

}  // namespace qm
