// The back layers of a screen: BG (the theme's background, or in a run the map or battle background) and Super1
// (the theme's lower layer and its header strip).
#pragma once
#include "core/obj.hpp"
#include "core/theme_record.hpp"

namespace qm {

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
