// A run scenario: a headless game with one healthy creature on the run, parked until the test enters a run room;
// taps on the standard controls and on a dialog's buttons.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "creature/care.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "engine/engine.hpp"
#include "shell/refuge_fixture.hpp"
#include "shell/templates.hpp"
#include "shell/themes.hpp"
#include "support/game_harness.hpp"
#include "support/scene.hpp"

namespace test {

struct RunTest : ::testing::Test {
  std::unique_ptr<TestGame> t;
  Options opts;

  void SetUp() override { start(); }
  void start() {
    t = start_game(opts);
    t->enter_blank_room();
    auto& g = t->globals();
    g.jornada.pisoTimeRecord = 20240305;
    g.ordenes.statsSent = 20240305;
    g.refugio_estado.iniciado_sesion = 1;
    g.ficha.ultima_sesion = qm::ahora_minutos(t->clock());
    g.tiempo.hora_actual = g.ficha.ultima_sesion;
    g.ficha.rescatador = "TESTER";
    // Explanations already seen, the first-dungeon egg already given.
    g.tutorial.tutorial_dungeon = 1;
    g.tutorial.tutorial_misiones = 1;
    g.tutorial.tutorial_hinicial = 1;
    g.refugio.slot[0] = criatura(12, 2, "HERO");
    g.refugio.slot[0].maxHP = g.refugio.slot[0].HP = 60;
    g.refugio.mascotas = 1;
    g.pantalla.avista = 0;
    g.pantalla.vista = -1;
    // The theme behind a hidden map, as after the splash.
    qm::ob_fondo_burbujas(g.capas);
  }
  qm::Globals& g() { return t->globals(); }
  qm::EstadoPantalla& p() { return t->globals().pantalla; }
  void enter(const std::string& room, int frames = 6) {
    t->engine().goto_room(room);
    t->advance(frames);
  }
  qm::M_Dungeon& avatar() { return *t->find<qm::M_Dungeon>(); }
  /// A tap in the middle of an area, then `frames` frames.
  void pulsar(const qm::Area& a, int frames = 2) { test::pulsar(*t, a, frames); }
  /// A dialog's OK (its right button) and Cancel (its left button).
  void aceptar(const qm::Plantilla& d, int frames = 2) { pulsar(d.k().right_button(), frames); }
  void cancelar(const qm::Plantilla& d, int frames = 2) { pulsar(d.k().left_button(), frames); }
  /// With QM_RUN_SHOTS set to a folder, writes <folder>/<name>.png of the current frame.
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("QM_RUN_SHOTS")) {
      t->engine().draw();
      t->screenshot(std::string(dir) + "/" + name + ".png");
    }
  }
};

}  // namespace test
