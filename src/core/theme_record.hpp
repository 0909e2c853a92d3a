// CapasTema, the theme layers the refuge draws and the two run backgrounds.
#pragma once
#include "engine/sprite.hpp"

namespace qm {

/// A picture slot: the image in it (named by its file name without ".png") and the point of the image placed at
/// the slot's position.
struct CapaTema {
  engine::SpriteId sp = engine::no_sprite;
  double xorig = 0, yorig = 0;
};

/// The three theme layers, and the two run backgrounds a run room shows behind its map or battle.
struct CapasTema {
  CapaTema tema_fondo_b;   // background layer, behind everything
  CapaTema tema_fondo;     // lower layer, at the view's middle
  CapaTema tema_cabecera;  // header, at the top-left corner
  CapaTema sp_bg_mazmorra;
  CapaTema sp_bg_batalla;
};

}  // namespace qm
