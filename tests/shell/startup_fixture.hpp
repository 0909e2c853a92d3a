// Start-up scenarios: a headless game run through the start-up chain, with the taps of the first run.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "shell/first_run.hpp"
#include "shell/naming_pads.hpp"
#include "support/game_harness.hpp"

namespace test {

inline double hv_de(TestGame& t) { return std::round(t.engine().view_h() / 2.0) + 54; }

/// With QM_STARTUP_SHOTS set to a folder, the first run's screen of the current step is saved there.
inline void foto(TestGame& t) {
  const char* dir = std::getenv("QM_STARTUP_SHOTS");
  auto* c = t.find<qm::Config_In>();
  if (dir && c) t.screenshot(std::string(dir) + "/first_run_" + std::to_string(c->paso) + ".png");
}

/// The standard buttons, pressed and released in one frame that has not run yet.
inline void tocar_derecho(TestGame& t) { t.tap(195, hv_de(t) + 28); }
inline void tocar_izquierdo(TestGame& t) { t.tap(95, hv_de(t) + 28); }
/// The panel's buttons above a pad's keys: the name pad's OK, the transfer pad's way back.
inline void tocar_derecho_panel(TestGame& t) { t.tap(195, hv_de(t) - 32); }
inline void tocar_izquierdo_panel(TestGame& t) { t.tap(95, hv_de(t) - 32); }
/// A letter key of the name pad's page shown, by its column.
inline void tocar_tecla(TestGame& t, int columna) { t.tap(72 + 48.0 * columna, hv_de(t) + 24); }

/// The standard buttons, pressed and released, and the frame that reopens the gate.
inline void boton_derecho(TestGame& t) {
  tocar_derecho(t);
  t.advance(2);
  foto(t);
}
inline void boton_izquierdo(TestGame& t) {
  tocar_izquierdo(t);
  t.advance(2);
  foto(t);
}

/// Runs frames until the room is entered; the frames it took, or -1 after `max`.
inline int hasta_sala(TestGame& t, const std::string& sala, int max = 1000) {
  for (int n = 0; n < max; ++n) {
    if (t.engine().room_is(sala)) return n;
    t.advance(1);
  }
  return t.engine().room_is(sala) ? max : -1;
}

/// From the start of the chain to the first run's choice page.
inline qm::Config_In* hasta_eleccion(TestGame& t) {
  if (hasta_sala(t, qm::sala::kPrimeraVez) < 0) return nullptr;
  auto* c = t.find<qm::Config_In>();
  t.advance(1);
  foto(t);
  for (int n = 0; c && c->paso != qm::Config_In::kEleccion && n < 400; ++n) t.advance(1);
  foto(t);
  return c;
}

/// The player's name typed on the pad the choice page's New opens, then OK; back at the greeting.
inline void nombrar(TestGame& t, const std::string& nombre) {
  auto* pad = t.find<qm::NombreUsuario>();
  ASSERT_NE(pad, nullptr);
  const double hv2 = std::round(t.engine().view_h() / 2.0) + 116;
  for (char letra : nombre) {
    const int tecla = letra - 'A';
    const int pagina = tecla / qm::PadLetras::kPorPagina;
    while (pad->pagina != pagina) {
      t.tap(pad->pagina < pagina ? 270 : 17, hv2 - 33);
      t.advance(1);
    }
    tocar_tecla(t, tecla % qm::PadLetras::kPorPagina);
    t.advance(1);
  }
  foto(t);
  tocar_derecho_panel(t);
  // The pad closes two frames later and the first run reopens its gate on the next.
  t.advance(4);
}

/// The three answers: false the left-hand one, true the right-hand one.
using Respuestas = std::array<bool, 3>;

/// From the greeting page to the last page's Next, with the answers given.
inline void historia(TestGame& t, Respuestas r = {false, false, false}) {
  using C = qm::Config_In;
  const int fps = t.engine().room_speed();
  for (int p = C::kSaludo; p < C::kInterludioHistoria; ++p) boton_derecho(t);  // the greeting, the story pages
  t.advance(2 * fps);
  foto(t);
  boton_derecho(t);  // kTresAreas
  boton_derecho(t);  // kAsignacion: to the first question
  for (bool derecha : r) derecha ? boton_derecho(t) : boton_izquierdo(t);
  t.advance(3 * fps);
  foto(t);
  boton_derecho(t);  // kAreaAsignada
  boton_derecho(t);  // kHabitat
  boton_derecho(t);  // kEjemplo: to the last interlude
  t.advance(2 * fps);
  foto(t);
  boton_derecho(t);  // kUltima
}

/// A whole new game from the start of the chain, ending in the refuge.
inline void partida_nueva(TestGame& t, const std::string& nombre, Respuestas r = {false, false, false}) {
  ASSERT_NE(hasta_eleccion(t), nullptr);
  boton_derecho(t);  // New
  nombrar(t, nombre);
  historia(t, r);
  ASSERT_GE(hasta_sala(t, qm::sala::kRefugio, 5), 0);
}

}  // namespace test
