// Two presses that reach the game in one frame: a tap with a secondary press, or two fast taps.
#pragma once
#include <ostream>

#include "shell/ui.hpp"
#include "support/game_harness.hpp"

namespace test {

enum class DosPulsaciones {
  /// A tap (press and release), then a secondary press at the same place.
  ToqueYSecundaria,
  /// Press, release, press, release.
  DosToques,
};

inline std::ostream& operator<<(std::ostream& os, DosPulsaciones d) {
  return os << (d == DosPulsaciones::DosToques ? "DosToques" : "ToqueYSecundaria");
}

/// Both presses at (x, y), queued before one frame, and that frame run.
inline void pulsar_dos_veces(TestGame& t, double x, double y, DosPulsaciones d) {
  t.press(x, y);
  t.release(x, y);
  if (d == DosPulsaciones::ToqueYSecundaria) {
    t.secondary(x, y);
  } else {
    t.press(x, y);
    t.release(x, y);
  }
  t.advance(1);
}

/// Both presses in the middle of an area.
inline void pulsar_dos_veces(TestGame& t, const qm::Area& a, DosPulsaciones d) {
  pulsar_dos_veces(t, (a.left + a.right) / 2, (a.top + a.bottom) / 2, d);
}

}  // namespace test
