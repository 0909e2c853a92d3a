// The pieces a run room shows its map through: walls, barriers, stairs and exits, coins, eggs, items and the
// frame. Each draws itself at its map position plus the view's scroll, and only while the map is shown.
#pragma once
#include "dungeon/floor_grid.hpp"
#include "dungeon/map_hooks.hpp"

namespace qm {

/// A wall or barrier block, stretched over xscale × yscale cells.
class Muro : public PiezaMapa {
 public:
  double ancho() const override { return kCelda * xscale; }
  double alto() const override { return kCelda * yscale; }
  /// It also stops the avatar (every block stops monsters and traps).
  virtual bool para_avatar() const { return true; }
  /// Anywhere on screen.
  bool en_pantalla() const;
  /// The floor's frame draws it with every other wall in one kept picture.
  bool en_capa = false;
};

/// A wall rectangle of a generated floor.
class Bloque final : public Muro {
 public:
  ClasePieza clase() const override { return ClasePieza::Bloque; }
  void on_create() override { depth = 200; }
  void on_draw(engine::Canvas& c) override;
};

/// A wall of a mission room.
class BloqueM final : public Muro {
 public:
  ClasePieza clase() const override { return ClasePieza::BloqueM; }
  void on_create() override { depth = 200; }
  void on_draw(engine::Canvas& c) override;
};

/// A barrier of a mission room; all of them go together when a battle opens the way.
class Bloqueo final : public Muro {
 public:
  ClasePieza clase() const override { return ClasePieza::Bloqueo; }
  void on_create() override { depth = 190; }
  void on_draw(engine::Canvas& c) override;
};

/// A barrier that stops only monsters and traps.
class BloqueoE final : public Muro {
 public:
  ClasePieza clase() const override { return ClasePieza::BloqueoE; }
  void on_create() override { depth = 190; }
  void on_draw(engine::Canvas& c) override;
  bool para_avatar() const override { return false; }
};

/// The stairs of the daily dungeon, or a mission room's exit. In the daily dungeon they blink once the day
/// they were entered on is over.
class Puerta : public PiezaMapa {
 public:
  enum Timer : int {
    kTimerDia = 0,       // the day watched, every second
    kTimerParpadeo = 1,  // the blink toggled, once the day is over
  };
  int ver = 1;
  ClasePieza clase() const override { return ClasePieza::Puerta; }
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;

 protected:
  virtual bool se_ve() const { return true; }
};

/// The tower's stairs: invisible and unusable until the tower controller enables them.
class PuertaT final : public Puerta {
 public:
  int enable = 0;

 protected:
  bool se_ve() const override { return enable == 1; }
};

class Moneda final : public PiezaMapa {
 public:
  /// The coin's value (not rounded; the avatar rounds on taking it).
  double valor = 0;
  ClasePieza clase() const override { return ClasePieza::Moneda; }
  void on_create() override { depth = 90; }
  void on_step() override;
  void on_draw(engine::Canvas& c) override;

 private:
  double anim_ = 0;
};

class HuevoM final : public PiezaMapa {
 public:
  /// The creature kind inside; every egg looks the same.
  double tipo = 0;
  ClasePieza clase() const override { return ClasePieza::HuevoM; }
  void on_create() override { depth = 90; }
  void on_step() override;
  void on_draw(engine::Canvas& c) override;

 private:
  double anim_ = 0;
};

/// An item lying hidden on the floor: it draws nothing, and the item-seeker tells whether one is left.
class Objeto final : public PiezaMapa {
 public:
  /// The item id.
  double tipo = 0;
  ClasePieza clase() const override { return ClasePieza::Objeto; }
  void on_draw(engine::Canvas&) override {}
};

/// The opaque frame around the 33 × 33 cells of a generated floor.
class Border final : public PiezaMapa {
 public:
  ClasePieza clase() const override { return ClasePieza::Border; }
  void on_create() override;
  /// Draws the floor's walls too, with itself, in one kept picture.
  void on_draw(engine::Canvas& c) override;
};

/// Batch drawers of every Bloque (BloqueDrawerM: every BloqueM) at their unscrolled positions.
class BloqueDrawer final : public Obj {
 public:
  double desX = 0, desY = 0;
  void on_draw(engine::Canvas& c) override;
};

class BloqueDrawerM final : public Obj {
 public:
  double desX = 0, desY = 0;
  void on_draw(engine::Canvas& c) override;
};

/// The first piece of type T whose box holds the point, or null.
template <class T>
T* pieza_en(const engine::Engine& e, double px, double py);

/// A wall or barrier that stops the avatar holds the point.
bool bloquea_avatar(const engine::Engine& e, double px, double py);
/// A wall, any barrier or stairs hold the point: what stops a monster or a trap.
bool bloquea_paso(const engine::Engine& e, double px, double py);

}  // namespace qm

#include "engine/engine.hpp"

namespace qm {

template <class T>
T* pieza_en(const engine::Engine& e, double px, double py) {
  for (T* p : e.all<T>())
    if (p->contiene(px, py)) return p;
  return nullptr;
}

}  // namespace qm
