// The back layers of a screen: BG (the theme's background, or in a run the map or battle background) and Super1
// (the theme's lower layer and its header strip).
#pragma once
#include "engine/sprite.hpp"
#include "shell/obj.hpp"

namespace qm {

/// The pictures the theme and run-background routines put in place.
struct CapasFondo {
  engine::SpriteId tema_fondo_b = engine::no_sprite;   // background
  engine::SpriteId tema_fondo = engine::no_sprite;     // lower layer, at the view's middle
  engine::SpriteId tema_cabecera = engine::no_sprite;  // header strip, at the top left corner
  engine::SpriteId sp_bg_mazmorra = engine::no_sprite;
  engine::SpriteId sp_bg_batalla = engine::no_sprite;
};

/// The layers as they stand now.
CapasFondo capas_fondo(const Game& game);

/// Which background BG shows in a room.
enum class FondoBG { tema, batalla, mazmorra };
FondoBG fondo_bg(const engine::Engine& e, const Globals& g);

class BG final : public Obj {
 public:
  void on_create() override { depth = 10000; }
  void on_draw(engine::Canvas& c) override;
};

class Super1 final : public Obj {
 public:
  void on_create() override { depth = 9000; }
  void on_draw(engine::Canvas& c) override;
};

}  // namespace qm
