// The pause menus of a run, opened and closed by the run button of the bar: GoHome (the daily dungeon), GoHomeT
// (the tower) and GoHomeM (the missions). For now they offer going on and going home; the creature's page and
// the run items come with their own pages.
#pragma once
#include "shell/templates.hpp"

namespace qm {

/// What the three menus share: no modal flag of their own (the run button must still close them), and a close
/// that shows the map again and hands the gate back through the run controller.
class MenuRun : public PlantillaAviso {
 public:
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  explicit MenuRun(bool limpia_importante) : PlantillaAviso(Cierre::Propio, false), limpia_importante_(limpia_importante) {}
  void handle_press() override;
  void close_own() override;
  /// Leaves the run for the refuge.
  virtual void a_casa();

 private:
  bool limpia_importante_;
};

class GoHome final : public MenuRun {
 public:
  GoHome() : MenuRun(false) {}

 protected:
  /// Pays the run's coins and keeps the floor for the next visit.
  void a_casa() override;
};

class GoHomeT final : public MenuRun {
 public:
  GoHomeT() : MenuRun(true) {}
};

class GoHomeM final : public MenuRun {
 public:
  GoHomeM() : MenuRun(true) {}
};

}  // namespace qm
