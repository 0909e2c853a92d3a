// What the panel, item and online scenarios share: a backdrop for screenshots, the panels' creature, taps in the
// middle of the standard controls, the ink of a one-line notice, the sounds played, the bag's contents and an item
// used from it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/creature_record.hpp"
#include "core/inventory_record.hpp"
#include "core/obj.hpp"
#include "items/item_actions.hpp"
#include "shell/ui.hpp"
#include "support/game_harness.hpp"
#include "support/presses.hpp"

namespace test {

/// A light backdrop where the refuge would be, so screenshots read.
class Fondo final : public qm::Obj {
 public:
  void on_create() override { depth = 1000; }
  void on_draw(engine::Canvas& c) override;
};

/// KIRA alone in the refuge and acting, none on view: a hatched creature at stage 1 and level 3, with 40 HP, health
/// 90, happiness 50, hunger 60 and no food held, the rest of its record empty.
qm::FichaMascota& kira(qm::Globals& g);
/// The dark pixels, as the canvas last drew them, in the band where a panel writes its one-line notice: between the
/// text above and the buttons below its anchor `hv`.
int tinta_del_aviso(TestGame& t, double hv);
/// A tap in the middle of an area; the frames that take it are not run.
void tocar(TestGame& t, const qm::Area& a);
/// A tap in the middle of an area, then `frames` frames.
void pulsar(TestGame& t, const qm::Area& a, int frames);
/// The standard controls of the game's view.
qm::Controles controles(TestGame& t);
/// With QM_SHOTS set to a folder, draws the frame and writes <folder>/<name>.png.
void foto(TestGame& t, const std::string& nombre);
/// The audio log holds "play n" (an effect or a music number).
bool sono(qm::Game& game, int n);
/// The bag holding exactly these slots, in order.
void poner_mochila(qm::Globals& g, const std::vector<qm::RanuraMochila>& slots);
/// The bag holding `bolsa`; then, with the audio log cleared, the action of slot 0's item on that slot.
qm::UsoObjeto usar_objeto(qm::Game& game, const std::vector<qm::RanuraMochila>& bolsa);

/// A scenario over one game: its view's anchors and standard controls, taps on them, sounds and screenshots.
struct Escena : ::testing::Test {
  /// `toque`: the frames a tap runs unless told; `prefijo`: the screenshots' file names begin with it.
  explicit Escena(std::unique_ptr<TestGame> game, int toque = 2, std::string prefijo = "")
      : t(std::move(game)), toque_(toque), prefijo_(std::move(prefijo)) {}

  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  qm::EstadoPantalla& p() { return g().pantalla; }
  double hv() { return qm::anchor_hv(t->engine().view_h()); }
  double hv2() { return qm::anchor_hv2(t->engine().view_h()); }
  qm::Controles k() { return controles(*t); }
  /// A tap in the middle of an area, then `frames` frames (the scene's own count when negative).
  void pulsar(const qm::Area& a, int frames = -1) { test::pulsar(*t, a, frames < 0 ? toque_ : frames); }
  bool sono(int n) { return test::sono(game(), n); }
  void poner(const std::vector<qm::RanuraMochila>& slots) { poner_mochila(g(), slots); }
  /// With QM_SHOTS set to a folder, writes <folder>/<prefix><name>.png of the current state over the backdrop.
  void foto(const std::string& nombre);

  std::unique_ptr<TestGame> t;

 private:
  int toque_;
  std::string prefijo_;
};

}  // namespace test
