// The player's avatar M_Dungeon, which walks the grid by arrows or touch and drives the floor, and the map
// monsters Enemigo, which take a step of their own with each of its steps.
#pragma once
#include "dungeon/map_pieces.hpp"

namespace qm {

/// Directions of the avatar, the monsters and the traps: 0 right, 1 up, 2 left, 3 down.
int paso_x(int dir);
int paso_y(int dir);

class M_Dungeon final : public PiezaMapa {
 public:
  /// The direction of the current step.
  int dir = 3;
  /// 1 at rest (a step may begin), 0 while a step runs.
  int move = 1;
  /// 1 once a step has been begun; lets a held touch carry the walk on.
  int prepul = 0;
  /// 1 once a press began while the avatar could move; a held touch steers only while it is 1.
  int enabled_click = 0;
  /// Half the view height: the anchor of the touch zones.
  double hv = 0;

  ClasePieza clase() const override { return ClasePieza::M_Dungeon; }
  void on_create() override;
  void on_step() override;
  /// An arrow begins a step when the avatar is at rest within the next few frames (keys come as presses).
  void on_key(const engine::KeyEvent& k) override;
  void on_global_press() override;
  void on_global_held() override;
  void on_global_release() override;
  void on_draw(engine::Canvas& c) override;

  /// The direction whose touch zone holds the point (view coordinates) for the pad layout, or -1.
  int zona(double px, double py) const;
  /// The walking frame; 0 at rest.
  double animacion() const { return anim_; }

 private:
  bool puede_andar() const;
  void empezar(int d);
  void sub_paso();
  void llegar();
  void parar();
  void tocar();

  int flecha_ = -1;
  int vida_flecha_ = 0;
  int zona_ = -1;
  int sub_ = 0;
  double anim_ = 0;
};

class Enemigo final : public PiezaMapa {
 public:
  enum Timer : int { kTimerAspecto = 0 };
  /// The enemy kind 0-84, set by the creator.
  double tipo = 0;
  /// The fixed level outside the daily dungeon.
  double nv = 0;
  /// The preferred direction, kept from step to step.
  int i = 0;
  /// The direction of the current step, or -1 while it stays.
  int dir = -1;
  /// 1 once this step's direction is chosen.
  int comp = 0;
  /// 1 for the decoy eggs (kinds 33-38), which never move.
  int estatico = 0;
  /// A decoy egg shows the marked look while the decoy card works.
  int marcado = 0;

  ClasePieza clase() const override { return ClasePieza::Enemigo; }
  bool senuelo() const override { return estatico == 1; }
  void desenmascarar() override { marcado = 1; }
  void on_create() override;
  /// kTimerAspecto settles the look one frame after creation.
  void on_timer(int n) override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  /// The avatar began a step: this one takes its own.
  void empezar_paso() { pendiente_ = true; }

 private:
  bool bloqueado(int d) const;
  void elegir();

  double x0_ = 0, y0_ = 0;
  bool pendiente_ = false;
  int sub_ = 0;
  double anim_ = 0;
};

/// A decoy egg's kind.
inline bool es_senuelo(double tipo) { return tipo >= 33 && tipo <= 38; }

}  // namespace qm
