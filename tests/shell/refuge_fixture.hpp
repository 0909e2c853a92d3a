// A refuge scenario: a headless game parked in an empty room while the test fills the slots, then the refuge.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "creature/care.hpp"
#include "creature/creature_record.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "shell/creature_figures.hpp"
#include "shell/refuge_controller.hpp"
#include "shell/templates.hpp"
#include "shell/ui.hpp"
#include "support/game_harness.hpp"
#include "support/sample_game.hpp"
#include "support/scene.hpp"

namespace test {

/// An egg with rubs left.
inline qm::FichaMascota huevo(int kind, double frot) {
  qm::FichaMascota m = criatura(kind, -1, " ");
  m.hambre = 80;
  m.frot = frot;
  m.maxFrot = frot;
  return m;
}

/// A notice's right button.
inline void tap_notice_right(TestGame& t, const qm::PlantillaAviso& a) { t.tap(190, a.hv + 20); }

struct RefugeTest : ::testing::Test {
  std::unique_ptr<TestGame> t;
  Options opts;

  void SetUp() override { start(); }
  void start() {
    t = start_game(opts);
    t->enter_blank_room();
    auto& g = t->globals();
    // What the loader leaves: today's stamps, the last update now.
    g.jornada.pisoTimeRecord = 20240305;
    g.ordenes.statsSent = 20240305;
    g.refugio_estado.iniciado_sesion = 1;
    g.ficha.ultima_sesion = qm::ahora_minutos(t->clock());
    g.ficha.rescatador = "TESTER";
  }
  qm::Globals& g() { return t->globals(); }
  qm::EstadoPantalla& p() { return t->globals().pantalla; }
  qm::FichaMascota& slot(int i) { return g().refugio.slot[static_cast<std::size_t>(i)]; }
  void put(int i, const qm::FichaMascota& m) {
    slot(i) = m;
    g().refugio.mascotas = std::max(g().refugio.mascotas, i + 1);
  }
  /// Enters the refuge and runs `frames` frames (the entry runs in the first).
  void enter(int frames = 2) {
    t->engine().goto_room(qm::sala::kRefugio);
    t->advance(frames);
  }
  qm::CTRL_Mascotas& ctrl() { return *t->find<qm::CTRL_Mascotas>(); }
  qm::Mascota* figura(int i) { return ctrl().figura(i); }
  double hv() { return ctrl().hv; }
  /// A notice's buttons, and the frame that takes the tap.
  void tap_right(const qm::PlantillaAviso& a) {
    tap_notice_right(*t, a);
    t->advance(1);
  }
  void tap_left(const qm::PlantillaAviso& a) {
    t->tap(95, a.hv + 20);
    t->advance(1);
  }
  /// The carousel's arrow to the next creature, and the frame that takes the tap.
  void tap_next_arrow() {
    t->tap(270, hv() - 30);
    t->advance(1);
  }
};

}  // namespace test
