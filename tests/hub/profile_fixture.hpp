// A profile-panel scenario: the refuge with two creatures, the bar's profile button, taps on the panel's standard
// controls, and screenshots on request.
#pragma once
#include <cstdlib>
#include <string>

#include "hub/profile_panel.hpp"
#include "save/album_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/bar_fixture.hpp"
#include "shell/signals.hpp"
#include "support/scene.hpp"

namespace test {

struct ProfileTest : BarTest {
  void SetUp() override {
    BarTest::SetUp();
    g().config.qlang = 1;
    put(0, criatura(0, 1, "ALBA"));
    put(1, criatura(1, 1, "BRUNO"));
    p().vista = 1;
  }
  /// Enters the refuge and opens the panel with its gate open.
  qm::Perfil& abrir() {
    if (!t->engine().room_is("room0")) enter();
    tap_bar(perfil, 2);
    EXPECT_NE(t->find<qm::Perfil>(), nullptr);
    return *t->find<qm::Perfil>();
  }
  qm::Game& game() { return t->game(); }
  qm::Perfil* perfil_abierto() { return t->find<qm::Perfil>(); }
  qm::Perfil& perfil_() { return *t->find<qm::Perfil>(); }
  qm::Controles k() { return qm::Controles(perfil_().hv, perfil_().hv2); }
  void pulsar(const qm::Area& a, int frames = 1) { test::pulsar(*t, a, frames); }
  /// A tap, then the frame that reopens the gate.
  void paso(const qm::Area& a) { pulsar(a, 2); }
  /// From the main page: select entry e and accept.
  void entrar(int e) {
    paso(k().cell(e));
    paso(k().panel_right_button());
  }
  /// An album file with the first n forms marked.
  void album_con(int n) {
    qm::Album al;
    qm::construir_bbdd(al, g().guardado);
    int marcadas = 0;
    for (int kind = 0; kind < qm::monstruos && marcadas < n; ++kind)
      for (int f = 0; f < al.bd_max[static_cast<std::size_t>(kind)] && marcadas < n; ++f)
        if (qm::marcar_forma(al, g().guardado, kind, f)) ++marcadas;
    qm::Archivos a = qm::archivos(t->game());
    qm::guardar_bbdd(a, al);
  }
  /// With QM_SHOTS set to a folder, writes <folder>/<name>.png of the current frame.
  void foto(const std::string& name) {
    if (const char* dir = std::getenv("QM_SHOTS")) t->screenshot(std::string(dir) + "/" + name + ".png");
  }
};

}  // namespace test
