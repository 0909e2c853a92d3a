// A refuge scenario with the bar and the header: taps on the bar buttons and the header, and what was heard.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "shell/bottom_bar.hpp"
#include "shell/header_clock.hpp"
#include "shell/refuge_fixture.hpp"
#include "shell/themes.hpp"

namespace test {

/// A tap on the header, where it toggles the inbox.
inline void tap_header(TestGame& t) { t.tap(240, 20); }
/// A tap on a refuge bar button, by its place from the left (BarTest::Boton).
inline void tap_bar(TestGame& t, int boton) {
  t.tap(qm::x_boton_refugio(boton) + 24, t.engine().view_h() - qm::BotonBarra::kAlto + 20);
}

struct BarTest : RefugeTest {
  enum Boton { inventario, hub, tienda, perfil };

  /// The refuge wears the Bubbles theme, as after the splash.
  void SetUp() override {
    RefugeTest::SetUp();
    qm::ob_fondo_burbujas(g().capas);
  }

  double bar_y() { return t->engine().view_h() - qm::BotonBarra::kAlto + 20; }
  void tap_bar(Boton b, int frames = 1) {
    test::tap_bar(*t, b);
    t->advance(frames);
  }
  void tap_header(int frames = 1) {
    test::tap_header(*t);
    t->advance(frames);
  }
  void clear_sounds() { t->game().audio().clear_log(); }
  bool heard(int sound) {
    const auto& log = t->game().audio().log();
    return std::find(log.begin(), log.end(), "play " + std::to_string(sound)) != log.end();
  }
  bool anything_heard() { return !t->game().audio().log().empty(); }
  qm::Reloj& reloj() { return *t->find<qm::Reloj>(); }
  /// With QM_BAR_SHOTS set to a folder, writes <folder>/<name>.png of the current frame.
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("QM_BAR_SHOTS")) t->screenshot(std::string(dir) + "/" + name + ".png");
  }
};

}  // namespace test
