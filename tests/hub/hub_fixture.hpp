// A hub scenario: the refuge with three creatures, the hub opened through the bar's Game button, and taps on the
// hub's standard controls.
#pragma once
#include <string>

#include "hub/hub_panel.hpp"
#include "shell/bar_fixture.hpp"
#include "shell/item_table.hpp"

namespace test {

struct HubTest : BarTest {
  /// Three named creatures, the second on view; filled before enter().
  void SetUp() override {
    BarTest::SetUp();
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    put(0, criatura(0, 1, "ALBA"));
    put(1, criatura(1, 1, "BRUNO"));
    put(2, criatura(2, 1, "CIRO"));
    g().refugio.maxMascotas = 4;
    p().vista = 1;
  }

  qm::hub::Game* hub() { return t->find<qm::hub::Game>(); }
  double hv() { return qm::anchor_hv(t->engine().view_h()); }
  double hv2() { return qm::anchor_hv2(t->engine().view_h()); }

  /// Enters the refuge (when not yet there) and presses the Game button; the gate is open afterwards.
  qm::hub::Game& open_hub() {
    if (!t->engine().room_is("room0")) enter();
    tap_bar(hub_button, 2);
    EXPECT_NE(hub(), nullptr);
    return *hub();
  }
  static constexpr Boton hub_button = BarTest::hub;

  void tap_at(double x, double y, int frames) {
    t->tap(x, y);
    t->advance(frames);
  }
  void tap_cell(int c, int frames = 2) { tap_at(72 + 48.0 * c, hv() + 24, frames); }
  void tap_back(int frames = 2) { tap_at(95, hv() - 32, frames); }
  void tap_accept(int frames = 2) { tap_at(195, hv() - 32, frames); }
  void tap_left(int frames = 2) { tap_at(95, hv() + 28, frames); }
  void tap_right(int frames = 2) { tap_at(195, hv() + 28, frames); }
  void tap_next(int frames = 2) { tap_at(272, hv2() - 33, frames); }
  void tap_previous(int frames = 2) { tap_at(17, hv2() - 33, frames); }

  /// The main page's entry e (turning to its page when needed), then its accept.
  void choose_entry(int e, int frames = 2) {
    if (e >= 4 && hub()->pagina3 == 0) tap_next();
    if (e < 4 && hub()->pagina3 == 1) tap_previous();
    tap_cell(e % 4);
    tap_accept(frames);
  }

  /// With QM_HUB_SHOTS set to a folder, writes <folder>/<name>.png of the current frame.
  void hub_shot(const std::string& name) {
    if (const char* dir = std::getenv("QM_HUB_SHOTS")) {
      t->advance(1);
      t->screenshot(std::string(dir) + "/" + name + ".png");
    }
  }
};

}  // namespace test
