// The moving traps.
#include "dungeon/mission_traps.hpp"

#include <cmath>

#include "dungeon/avatar.hpp"
#include "dungeon/map_drawing.hpp"

namespace qm {

void Trap::on_create() {
  // Four equally likely values, 0 to 3, give 0, 90, 180 or 270 degrees.
  depth = 80;
  dire = 90.0 * static_cast<double>(game().random().whole(3));
}

void Trap::on_step() { anim_ += 0.2; }

void Trap::on_user(int n) {
  if (n != kEventoSubPaso) return;
  if (comp == 0) {
    dir = -1;
    // Tries the present heading first, then adds 90 degrees for each blocked one: 270 blocked
    // becomes fmod(360, 360) = 0. After four refusals the heading is back where it began.
    for (int k = 0; k < 4; ++k) {
      const int d = static_cast<int>(std::lround(dire / 90)) % 4;
      const double cx = x + paso_x(d) * kCelda + kCelda / 2.0, cy = y + paso_y(d) * kCelda + kCelda / 2.0;
      if (!bloquea_paso(engine(), cx, cy)) {
        dir = d;
        break;
      }
      dire = std::fmod(dire + 90, 360);
    }
    // Boxed in: it stays and tries again at the next sub-step.
    if (dir < 0) return;
    comp = 1;
    sub_ = 0;
  }
  x += 6 * paso_x(dir);
  y += 6 * paso_y(dir);
  // The direction chosen holds for four sub-steps, 24 pixels in all; clearing comp makes the next
  // sub-step choose again.
  if (++sub_ >= 4) {
    sub_ = 0;
    comp = 0;
  }
}

void Trap::on_draw(engine::Canvas& c) {
  if (mapa_visible() && en_ventana()) dibujar_trampa(c, sx(), sy(), anim_);
}

Trap& poner_trampa(engine::Engine& e, double x, double y, double dire) {
  Trap& t = e.create<Trap>(x, y);
  t.dire = dire;
  return t;
}

}  // namespace qm
